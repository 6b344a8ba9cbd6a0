#pragma once

#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

class TransitionOverlayManager;

/// Replaces the loaded scenes with another, behind the transition overlay.
class SceneLoader final : public Service {
public:
    void Inject(Injector& inject) override;

    void Load(std::string name);
    void Restart() { Load(currSceneName); }

    std::string currSceneName;

private:
    Ref<SignalHub> projectHub;
    Ref<TransitionOverlayManager> transitionOverlayManager;
};

}
