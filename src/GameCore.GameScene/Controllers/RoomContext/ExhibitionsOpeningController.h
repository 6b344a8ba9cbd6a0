/*
 * Adapts the generic any-order opening controller to the exhibitions of a single room: the room's
 * id forms the save key, while the units opened by default and the price offset are read from the
 * unit collection.
 */
#pragma once

#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"
#include "GameCore.GameScene/Models/CollectionsModel.h"
#include "KorvaltCore.Game/Controllers/InitializeInOrderController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/InconsistentOpeningUnitsController.h"

namespace GameCore::GameScene {

class ExhibitionStage;

/// Sells the exhibitions of one room, in any order.
class ExhibitionsOpeningController final
    : public InconsistentOpeningUnitsController<ExhibitionUnitView, ExhibitionUnitViews> {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    Room* room() const { return _room; }

protected:
    // The id keeps the rooms' records apart: a room with the id "Hall" saves under
    // "HallExhibitions". Changing an id cuts the room off from what was saved under the old one.
    std::string saveKey() const override { return _room->id() + "Exhibitions"; }
    std::vector<int> defaultPayedIndexes() const override { return units->defaultPayedIndexes(); }
    int priceOffset() const override { return units->priceOffset(); }
    bool applyIndexToPrice() const override { return false; }

private:
    void Start();
    void OnStageUpgradeComplete(ExhibitionStage* previous, ExhibitionStage* current);

    Ref<CollectionsModel> collectionsModel;
    Ref<Room> _room;
    Ref<InitializeInOrderController> initializeInOrderController;
};

}
