/*
 * Declares the installers for a group of visitors and for an upgrade spot, both set up through the
 * fields they describe.
 */
#pragma once

#include "Injection/Context.h"
#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class UpgradeSpotView;
class VisitorTemplatesDataConfig;

/// Binds one group of visitors.
class VisitorsInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings() override;

private:
    Ref<VisitorTemplatesDataConfig> visitorTemplatesConfig;
    // The three flags are independent and off by default: a group then has its collection and
    // spawning, but no controller for entering, leaving or waiting at the start.
    bool _enableEnter = false;
    bool _enableLeave = false;
    bool _enableWaiting = false;
};

class UpgradeSpotInstaller final : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings() override;

private:
    Ref<UpgradeSpotView> _view;
    Ref<UpgradePropertyDataConfig> _upgradeConfig;
};

}
