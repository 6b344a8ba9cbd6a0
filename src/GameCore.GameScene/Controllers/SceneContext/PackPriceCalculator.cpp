#include "GameCore.GameScene/Controllers/SceneContext/PackPriceCalculator.h"

#include "GameCore.GameScene/Settings/GameplaySettings.h"

namespace GameCore::GameScene {

int PackPriceCalculator::GetPrice(const ExhibitionSlotUnitModel* slotModel) const {
    const int level = slotModel->roomIndex * LevelsPerRoom + slotModel->stageIndex + 1;
    // A falling formula sells for nothing at worst, never for less.
    return std::max(0, GameplaySettings::def()->packPriceConfig->valueConfig.CalculateToInt(level));
}

}
