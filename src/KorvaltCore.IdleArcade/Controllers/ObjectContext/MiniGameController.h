/*
 * Turns the phase signals of a mini-game into two flags and the visibility of an exit button.
 * Construct subscribes the virtual handlers, so a subclass changes a phase by overriding its
 * handler, and must call the base version to keep the flags and the button right. A click on the
 * button goes to the run controller, not to the game itself.
 */
#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Controllers/VfxStack.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/MiniGameRunController.h"
#include "KorvaltCore.IdleArcade/UI/MiniGameControls.h"

namespace KorvaltCore::IdleArcade {

/// The service behind one mini-game: it follows the game's phases, and offers the exit button while it plays.
template <class T>
class MiniGameController : public CoreController {
public:
    void Inject(Injector& inject) override {
        inject(runController);
        inject(buttonExit);
        inject(vfxStack);
        inject(miniGame);
    }
    void Construct() override {
        miniGame->onPrepare.On(this, &MiniGameController::OnPrepare);
        miniGame->onPlay.On(this, &MiniGameController::OnPlay);
        miniGame->onStop.On(this, &MiniGameController::OnStop);
        miniGame->onComplete.On(this, &MiniGameController::OnComplete);
    }

    bool isPreparing() const { return _isPreparing; }
    bool isPlaying() const { return _isPlaying; }

protected:
    virtual void OnPrepare() { _isPreparing = true; }

    virtual void OnPlay() {
        _isPlaying = true;
        _isPreparing = false;
        buttonExit->onClick.Once(runController, &MiniGameRunController::StopActive);
        buttonExit->Show();
    }

    virtual void OnStop() {
        _isPlaying = false;
        // If the game stops without a click, the one-shot subscription is still waiting. Left
        // there, it would add to the one that the next OnPlay makes.
        buttonExit->onClick.Off(runController, &MiniGameRunController::StopActive);
        buttonExit->Hide();
    }

    virtual void OnComplete() {}

    Ref<MiniGameRunController> runController;
    Ref<ButtonExitMiniGame> buttonExit;
    Ref<VfxStack> vfxStack;
    Ref<T> miniGame;

private:
    bool _isPreparing = false;
    bool _isPlaying = false;
};

}
