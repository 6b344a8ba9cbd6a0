#pragma once

#include "GameCore.GameScene/Module.h"
#include "Injection/Context.h"
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradeSpotView.h"

namespace GameCore::GameScene {

/// Fills the container of a sector of crate storages.
class StorageInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings() override;

private:
    /// Its storages' upgrade spot, which shows once the sector's rooms have grown; none for a sector without one.
    Ref<UpgradeSpotView> _upgradeSpotView;
};

/// The sector of the living room and the bedroom.
class Storage1Installer final : public StorageInstaller {
public:
    void InstallBindings() override;
};

/// The sector of the kids' room and the office.
class Storage2Installer final : public StorageInstaller {
public:
    void InstallBindings() override;
};

}
