/*
 * Looks a slot view up among the models already in the scene's collection, and builds and lists a
 * new model only when none refers to that view.
 */
#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotModelCreator.h"

#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"

namespace GameCore::GameScene {

void ExhibitionSlotModelCreator::Inject(Injector& inject) {
    CoreController::Inject(inject);
    inject(collections);
    inject(rooms);
}

ExhibitionSlotModelPtr ExhibitionSlotModelCreator::GetModel(ExhibitionSlotUnitView* view) {
    auto& models = collections->exhibitionSlotModels;
    if (const auto found = std::ranges::find(models, view, [](const auto& model) { return model->view.get(); });
        found != models.end()) {
        return *found;
    }
    auto model = std::make_shared<ExhibitionSlotUnitModel>(view);
    // Room and tier indexes are set here once; a later request returns the listed model without
    // working them out again.
    model->roomIndex = rooms->IndexOf(view->room);
    const ExhibitionStage* stage = view->stage();
    // -1 marks a slot that has no tier, or whose tier belongs to no list.
    model->stageIndex = stage && stage->stages() ? stage->stages()->IndexOf(stage) : -1;
    models.push_back(model);
    return model;
}

}
