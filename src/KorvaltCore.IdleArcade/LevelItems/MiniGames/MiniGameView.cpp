/*
 * Turns play and stop calls on a mini-game into signals that go out just when its playing state
 * changes. An interaction does not call Play itself: it announces the mini-game on the hub and
 * leaves the start to the listeners.
 */
#include "KorvaltCore.IdleArcade/LevelItems/MiniGames/MiniGameView.h"

#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(MiniGameView);
CONTENT_TYPE(InteractMiniGame);
CONTENT_TYPE(ProductMiniGameView);

void MiniGameView::Describe(Fields& fields) {
    fields("_vCam", _vCam);
    fields("_hideCharacterAtPlay", _hideCharacterAtPlay);
}

void ProductMiniGameView::Describe(Fields& fields) {
    MiniGameView::Describe(fields);
    fields("_dataConfig", _dataConfig);
    fields("_txtMax", _txtMax);
}

void MiniGameView::Play() {
    // The flag changes before the signal goes out, so a listener that calls Play again finds it
    // set and causes no second signal.
    if (!std::exchange(_playing, true)) {
        onPlay.Dispatch();
    }
}

void MiniGameView::Stop() {
    if (std::exchange(_playing, false)) {
        onStop.Dispatch();
    }
}

void InteractMiniGame::Interact(InteractorCharacterModel*) {
    Ref(miniGame())->hub->Get<IASgnl::MiniGameSignals::Interact>().Dispatch(miniGame());
}

}
