#pragma once

#include "KorvaltCore.Game/Controllers/StepProgressDisplayBuilder.h"
#include "KorvaltCore.Game/Models/LevelProgressModel.h"
#include "KorvaltCore.Game/Presenters/Presenter.h"
#include "KorvaltCore.Game/Views/UI/LevelDisplays.h"

namespace KorvaltCore::Game {

class SeasonsController;

/// Shows the season's progress on a story level.
class SeasonsPresenter final : public Implements<ControllerInternal, IInitializable> {
public:
    void Inject(Injector& inject) override;
    void Initialize() override;

private:
    Ref<SeasonsController> seasonsController;
    Ref<SeasonsProgressDisplay> seasonProgressDisplay;
    Ref<StepProgressDisplayBuilder<SeasonsProgressDisplay>> builder;
};

/// Hands the level's own steps to a level step display.
class LevelStepDisplayPresenter final : public Implements<ControllerInternal, IInitializable> {
public:
    void Inject(Injector& inject) override;
    void Initialize() override;

private:
    Ref<LevelStepDisplay> levelStepDisplay;
};

/// Keeps the level progress display on the model's value.
class LevelProgressPresenter final : public PresenterMV<LevelProgressModel, LevelProgressDisplay> {
public:
    void Construct() override;

private:
    void Show();
};

}
