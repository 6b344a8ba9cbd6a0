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
    /// For a game with a fever meter; the framework itself does not call it.
    virtual void BindFeverController();
    virtual void BindSoftCurrency();
    virtual void BindSeasons();
    /// The builder of the seasons display.
    virtual void BindSeasonStepProgressDisplayBuilder() = 0;
    /// The win and fail screens opened on the level's end; the framework itself does not call it. A game with bonus
    /// levels calls it, since they end through those screens.
    virtual void BindLevelWindowController();
    virtual void BindThemeController();
    virtual void BindJoystick();
    virtual void BindSlideControl();
    virtual void BindVirtualCameraShake();
    virtual void BindUserSettings();
    virtual void BindLevelProgress();
    virtual void BindFlyingBunchIconsAnimation();
    virtual void BindBonusLevels();
    virtual bool IsSeasonsProgressEnable() const;

    Ref<SignalHub> projectHub;

    Ref<Camera> _mainCamera;
    Ref<CameraBrain> _cameraRigBrain;
    CameraBrain::UpdateMethod _cameraRigBrainUpdateMethod = CameraBrain::UpdateMethod::LateUpdate;
    Ref<WindowContainer> _windowContainer;

private:
    void BindEventCatchers();
    void BindPopUps();
    void BindGameComplexityTuner();
};

}
