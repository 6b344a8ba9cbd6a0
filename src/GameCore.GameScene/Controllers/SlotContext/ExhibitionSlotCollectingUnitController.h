#pragma once

#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "KorvaltCore.Game/Controllers/VfxStack.h"
#include "KorvaltCore.IdleArcade/Controllers/ObjectContext/CollectingUnitController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GridGraphsController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductSpawnController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitItems.h"

namespace GameCore::GameScene {

class ExhibitionSlotsFillingController;
class ExhibitionStage;
class ExhibitionStagesUpgradeController;
class PackProduct;

/// Takes exactly one crate into an empty slot, marks the slot filled, and unpacks the crate into the furniture.
class ExhibitionSlotCollectingUnitController final : public CollectingUnitController<ExhibitionSlotUnitView> {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    /// Brings the item, the crate marker and the carriers in line with the saved filling.
    void Validate();
    /// A pack from the pool under the slot, or null if the slot's product is no pack.
    PackProduct* SpawnPackProduct();

private:
    static constexpr float UnpackDelay = 0.5f;
    static constexpr float PoofScale = 2.0f;

    void OnUpgradeStart(ExhibitionStage* previous, ExhibitionStage* current);
    void OnPackCollectStart(ProductView* product);
    void OnPackCollectComplete(ProductView* product);
    void OnCrateOpening(Ref<PackProduct> pack);
    void OnCrateOpened(Ref<PackProduct> pack);

    Ref<VfxStack> vfxStack;
    Ref<ExhibitionSlotUnitView> slotUnitView;
    Ref<ExhibitionSlotsFillingController> slotsFillingController;
    Ref<ProductSpawnController> productSpawnController;
    Ref<GridGraphsController> gridGraphsController;
    Ref<ExhibitionStagesUpgradeController> stagesUpgradeController;
};

/// Standing on a slot's crate spot hands the slot's collecting controller the interaction.
class ExhibitionSlotCollectingModuleInteractItem final
    : public CollectingModuleInteractItem<ExhibitionSlotUnitView, ExhibitionSlotCollectingUnitController> {};

}
