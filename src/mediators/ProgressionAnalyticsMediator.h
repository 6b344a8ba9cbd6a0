#pragma once

#include "Injection/Context.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "mediators/Module.h"

namespace KorvaltCore::ProgressionAnalyticsMediator {

/// Opens the progression analytics for the app run: their object, kept across scene loads, and their initialisation.
class PAMProjectInstaller final : public Installer {
public:
    void InstallBindings() override;
};

class PAMSceneInstaller final : public Installer {
public:
    void InstallBindings() override;
};

/// One progression record for each level run: started when the scene is set up, then completed on the first win
/// and failed on the first failure, under the name "level<n>".
class ProgressionAnalyticsMediator final : public Implements<ControllerInternal, IInitializable> {
public:
    void Initialize() override;

private:
    void Send(std::string_view status) const;

    std::string _progression;
};

}
