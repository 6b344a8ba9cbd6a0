/*
 * Play and StopActive each work in two halves: one at once, the other when the camera has blended
 * over. `onCameraSwitch` repeats the camera brain's activation signal, and ListenVCamBlendComplete
 * turns its next firing into a delayed callback. `_active` is the lock between them: it is set at
 * the start of Play and cleared only after the closing blend, so a Play during that blend is
 * refused.
 */
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/MiniGameRunController.h"

#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/MiniGames/MiniGameView.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

void MiniGameRunController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(interactorCharactersCollection);
    inject(virtualCameraController);
    inject(cameraRigBrain);
}

void MiniGameRunController::Construct() {
    hub->Get<IASgnl::MiniGameSignals::Interact>().On(this, &MiniGameRunController::Play);
    cameraRigBrain->onCameraActivated.Add(&onCameraSwitch, &TheSignal<>::Dispatch);
}

MainCharacterView* MiniGameRunController::mainCharacter() const {
    return interactorCharactersCollection->mainCharacterView();
}

void MiniGameRunController::Play(MiniGameView* miniGame) {
    if (_active) {
        Log::Error("Mini game: {} is active. Can't activate another!", _active->name());
        return;
    }
    _active = miniGame;
    miniGame->Prepare();
    const Ref<MainCharacterView> player = mainCharacter();
    // The listener is added before the camera is changed, so that a switch raised within SetActive
    // is not missed. The player is scaled to zero only after the blend, and so stays visible while
    // the camera moves in.
    ListenVCamBlendComplete({miniGame, [miniGame, player] {
                                 miniGame->Play();
                                 if (miniGame->hideCharacterAtPlay() && player) {
                                     player->transform()->SetLocalScale(0);
                                 }
                             }});
    virtualCameraController->SetActive(miniGame->vCam());
    hub->Get<IASgnl::MiniGameSignals::Play>().Dispatch(miniGame);
}

void MiniGameRunController::StopActive() {
    if (!_active) {
        Log::Error("There is not active mini game.");
        return;
    }
    const Ref<MiniGameView> miniGame = _active;
    miniGame->Stop();
    ListenVCamBlendComplete({this, [this, miniGame] {
                                 miniGame->Complete();
                                 _active = nullptr;
                             }});
    // The scale comes back at once, not after the blend, so the player is in view as the camera
    // returns.
    if (MainCharacterView* player = mainCharacter()) {
        player->transform()->SetLocalScale(1);
    }
    virtualCameraController->SetActiveMain();
    hub->Get<IASgnl::MiniGameSignals::Stop>().Dispatch(miniGame);
}

void MiniGameRunController::ListenVCamBlendComplete(Callback<> callback) {
    // The blend duration is read when the switch fires, not when the listener is added, because it
    // belongs to the blend that is active then.
    onCameraSwitch.Once(
        this, [this, callback] { Tween::DelayedCall(cameraRigBrain->activeBlendDuration(), callback).Link(level); });
}

}
