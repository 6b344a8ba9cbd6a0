#pragma once

#include "Injection/Context.h"
#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "Scene/AuthoredEvent.h"
#include "mediators/Module.h"

namespace KorvaltSDK::Modules::QuessaMediator {

/// What the runners share. The network initialises itself, so starting asks nothing of it.
class QSProjectMediator final : public Implements<CoreController, IAdsStarter> {
public:
    void Start() override {}
    void Log(std::string_view) const {}
};

/// Sends the level, tutorial and rewarded-video events of its scene: each stage the level reaches closes the one
/// before and opens the next.
class QSSceneMediator final : public Implements<ControllerInternal, ITutorialAnalytics, IRvAnalytics> {
public:
    void Construct() override;

    void TutorialStepStarted(const std::string& tutorialStep) override;
    void TutorialStepCompleted(const std::string& tutorialStep) override;
    void RvSuggested(const std::string& placementName) override;

private:
    void OnReady(Level* level);
    void OnReachedStage(Level* level);
    void SendLevelStarted(const Level& level);
};

/// Runs the authored reactions once the advertising network has initialised.
class QuessaInitializeCallback final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnDisable() override;
    void OnInitialized();

    bool _destroyAfterInitialize = true;
    AuthoredEvent _onInitialize;
    Subscription _subscription;
};

/// Binds the project mediator and the runners that the settings enable, on phones only.
class QuessaMediatorProjectInstaller final : public Installer {
public:
    void InstallBindings() override;
};

class QuessaSceneMediatorInstaller final : public Installer {
public:
    void InstallBindings() override;
};

}
