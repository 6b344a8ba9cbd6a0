/*
 * Stores the slot's view, which the model later hands to its installed callbacks.
 */
#include "GameCore.GameScene/Models/ExhibitionSlotUnitModel.h"

#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"

namespace GameCore::GameScene {

ExhibitionSlotUnitModel::ExhibitionSlotUnitModel(ExhibitionSlotUnitView* view) : view(view) {}

}
