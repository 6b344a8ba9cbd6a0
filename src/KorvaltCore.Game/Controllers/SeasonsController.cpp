/*
 * Finds the current level by asset path among the levels of its season, and publishes its position
 * and the season's size as a step model.
 */
#include "KorvaltCore.Game/Controllers/SeasonsController.h"

#include "KorvaltCore.Game/LevelSystem/LevelManager.h"

namespace KorvaltCore::Game {

void SeasonsController::Inject(Injector& inject) {
    Implements::Inject(inject);
    inject(levelManager);
}

void SeasonsController::Initialize() {
    const auto* collection = dynamic_cast<const StoryLevelsCollectionWithSeasons*>(levelManager->collection());
    if (!collection) {
        Log::Error("Use LevelsCollectionWithSeasons or disable seasons feature.");
        return;
    }
    const int index = levelManager->actualLevelIndex();
    const auto seasonRefs = collection->GetLevelRefsBySeason(collection->GetSeasonForLevelIndex(index));
    const AssetReference& current = levelManager->levelsRef().at(index);
    const auto found =
        std::ranges::find_if(seasonRefs, [&](const AssetReference& ref) { return ref.path() == current.path(); });
    _stepModel = std::make_shared<StepModel>();
    // Steps count from zero: the third of five levels gives step 2 and total 5. A step of -1 means
    // that the season's list lacks the level's path.
    _stepModel->step.SetValue(found == seasonRefs.end() ? -1 : static_cast<int>(found - seasonRefs.begin()));
    _stepModel->total.SetValue(static_cast<int>(seasonRefs.size()));
}

}
