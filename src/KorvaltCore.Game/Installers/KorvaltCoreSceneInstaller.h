#pragma once

#include "Cameras/CameraBrain.h"
#include "Injection/Context.h"
#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

class WindowContainer;

/// Binds the framework's services that live as long as a scene, as the settings' flags choose. A game derives its own.
class KorvaltCoreSceneInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void InstallBindings() override;

protected:
    virtual std::string_view currSceneName() const = 0;
    virtual void BindJoystick();
    virtual void BindVirtualCameraShake();
    virtual void BindUserSettings();
    virtual void BindSoftCurrency();
    virtual void BindFlyingBunchIconsAnimation();
    /// For a game with a fever meter; the framework itself does not call it.
    virtual void BindFever();
    /// The win and fail screens opened on the level's end. Bonus levels need it, and bind it with themselves.
    virtual void BindLevelEndWindowController();
    /// The builder of the seasons display; a game may bind one of its own.
    virtual void BindSeasonStepProgressDisplayBuilder();

    Ref<SignalHub> projectHub;

    Ref<Camera> _mainCamera;
    Ref<CameraBrain> _cameraRigBrain;
    CameraBrain::UpdateMethod _cameraRigBrainUpdateMethod = CameraBrain::UpdateMethod::LateUpdate;
    Ref<WindowContainer> _windowContainer;

private:
    void BindEventCatchers();
    void BindPopUps();
    void BindGameComplexityTuner();
    void BindLevelPresentation();
};

}
