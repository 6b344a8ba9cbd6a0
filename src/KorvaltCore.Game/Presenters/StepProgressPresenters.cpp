/*
 * Connects progress displays to their models. The season and level-step presenters hand over a
 * step model once, in Initialize, while the level progress presenter listens and shows the value
 * again after each change.
 */
#include "KorvaltCore.Game/Presenters/StepProgressPresenters.h"

#include "KorvaltCore.Game/Controllers/SeasonsController.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"

namespace KorvaltCore::Game {

void SeasonsPresenter::Inject(Injector& inject) {
    Implements::Inject(inject);
    inject(seasonsController);
    inject(seasonProgressDisplay);
    inject(builder);
}

void SeasonsPresenter::Initialize() {
    if (!level->storyLevel() || !seasonsController->stepModel()) {
        return;
    }
    seasonProgressDisplay->sceneObject()->SetActive(true);
    // Comes before Build, so that the builder is given a display that already has its step model.
    seasonProgressDisplay->Construct(seasonsController->stepModel());
    builder->Build(*seasonProgressDisplay);
}

void LevelStepDisplayPresenter::Inject(Injector& inject) {
    Implements::Inject(inject);
    inject(levelStepDisplay);
}

void LevelStepDisplayPresenter::Initialize() {
    levelStepDisplay->Construct(level->stepModel());
}

void LevelProgressPresenter::Construct() {
    // Shows the current value at once, since the signal reports later changes only.
    Show();
    model->onChange.On(this, &LevelProgressPresenter::Show);
}

void LevelProgressPresenter::Show() {
    // Until the display is gone.
    if (view) {
        view->SetProgress(model->progress());
    }
}

}
