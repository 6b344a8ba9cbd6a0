#pragma once

#include "Cameras/CameraBrain.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/VirtualCameraController.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class InteractorCharactersCollection;
class MainCharacterView;
class MiniGameView;

/// Runs one mini-game at a time: switches to its camera and back, and hides the player meanwhile.
class MiniGameRunController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    void Play(MiniGameView* miniGame);
    void StopActive();
    /// Calls back when the next camera switch has blended in.
    void ListenVCamBlendComplete(Callback<> callback);

    TheSignal<> onCameraSwitch;

private:
    /// The player lives in a container of its own, so it is found through the scene's collection of characters.
    MainCharacterView* mainCharacter() const;

    Ref<InteractorCharactersCollection> interactorCharactersCollection;
    Ref<VirtualCameraController> virtualCameraController;
    Ref<CameraBrain> cameraRigBrain;

    Ref<MiniGameView> _active;
};

}
