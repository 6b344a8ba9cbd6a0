/*
 * Carries one slot from empty to furnished. The start of a collection closes the slot and records
 * it as filled, its completion starts the unpacking, and the two unpacking callbacks first grow
 * the furniture in and then clear the crate away. Validate rebuilds the same visible state from
 * the saved filling, without animation, whenever the slot is activated or its stage begins.
 */
#include "GameCore.GameScene/Controllers/SlotContext/ExhibitionSlotCollectingUnitController.h"

#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionSlotsFillingController.h"
#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionStagesUpgradeController.h"
#include "GameCore.GameScene/LevelItems/Products/PackProduct.h"
#include "GameCore.GameScene/Misc/GCStr.h"
#include "KorvaltCore.IdleArcade/LevelItems/Navigation/GraphUpdateBounds.h"
#include "Tweening/Tween.h"

namespace GameCore::GameScene {

CONTENT_TYPE(ExhibitionSlotCollectingModuleInteractItem);

void ExhibitionSlotCollectingUnitController::Inject(Injector& inject) {
    CollectingUnitController::Inject(inject);
    inject(vfxStack);
    inject(slotUnitView);
    inject(slotsFillingController);
    inject(productSpawnController);
    inject(gridGraphsController);
    inject(stagesUpgradeController);
}

void ExhibitionSlotCollectingUnitController::Construct() {
    OnCreate(slotUnitView);
    // Has to come before anything that calls Validate, which walks the carriers of this module.
    SetModule(slotUnitView->GetComponent<CollectingUnitModule>());
    OnInitialize();
    stagesUpgradeController->onUpgradeStart.On(this, &ExhibitionSlotCollectingUnitController::OnUpgradeStart);
    slotUnitView->onActivate.On(this, &ExhibitionSlotCollectingUnitController::Validate);
    onCollectProductStart.On(this, &ExhibitionSlotCollectingUnitController::OnPackCollectStart);
    onCollectProductComplete.On(this, &ExhibitionSlotCollectingUnitController::OnPackCollectComplete);
}

void ExhibitionSlotCollectingUnitController::OnUpgradeStart(ExhibitionStage* /*previous*/, ExhibitionStage* current) {
    // The signal concerns the whole exhibition, so slots that belong to other stages ignore it.
    if (current == slotUnitView->stage()) {
        Validate();
    }
}

// Filled and empty are exact opposites here: a filled slot shows its item, hides the marker and
// carriers and refuses crates, while an empty one does the reverse.
void ExhibitionSlotCollectingUnitController::Validate() {
    const bool filled = slotsFillingController->IsSlotFilled(slotUnitView);
    allowToCollect = !filled;
    if (ExhibitionSlotItem* item = slotUnitView->item()) {
        item->sceneObject()->SetActive(filled);
    }
    if (ProductHintSpot* spot = slotUnitView->spot()) {
        spot->sceneObject()->SetActive(!filled);
    }
    for (ProductsCarrier* carrier : module()->productsCarriers()) {
        carrier->sceneObject()->SetActive(!filled);
    }
}

void ExhibitionSlotCollectingUnitController::OnPackCollectStart(ProductView* product) {
    auto* pack = dynamic_cast<PackProduct*>(product);
    if (!pack) {
        return;
    }
    // Closed at the start of the jump and not at its end, so that a second crate cannot be
    // accepted while the first is in the air.
    allowToCollect = false;
    pack->PrepareToUnpacking();
    // Saved before the crate lands, so that a restart mid-jump keeps the furniture.
    slotsFillingController->SetSlotFilled(slotUnitView, true);
}

void ExhibitionSlotCollectingUnitController::OnPackCollectComplete(ProductView* product) {
    auto* pack = dynamic_cast<PackProduct*>(product);
    if (!pack) {
        return;
    }
    if (ProductHintSpot* spot = slotUnitView->spot()) {
        spot->sceneObject()->SetActive(false);
    }
    // The callbacks run later, so each keeps its own Ref to the pack instead of the raw pointer.
    pack->Unpack(UnpackDelay, {this, [this, pack = Ref(pack)] { OnCrateOpening(pack); }},
                 {this, [this, pack = Ref(pack)] { OnCrateOpened(pack); }});
}

void ExhibitionSlotCollectingUnitController::OnCrateOpening(Ref<PackProduct> pack) {
    if (auto* poof = vfxStack->Spawn(GCStr::PoofVFX, pack->transform()->position())) {
        poof->transform()->SetLocalScale(PoofScale);
    }
    if (ExhibitionSlotItem* item = slotUnitView->item()) {
        item->sceneObject()->SetActive(true);
        // The item is switched on at zero size and grows to full size in half a second,
        // overshooting slightly because of OutBack.
        item->transform()->SetLocalScale(0.0f);
        Tween::Scale(item->transform(), 1.0f, 0.5f).Ease(Ease::OutBack).Link(item);
    }
}

void ExhibitionSlotCollectingUnitController::OnCrateOpened(Ref<PackProduct> pack) {
    // Scanned only now, when the furniture is active, so that the navigation grid takes it into
    // account.
    if (GraphUpdateBounds* bounds = slotUnitView->graphUpdateBounds()) {
        gridGraphsController->Scan(bounds);
    }
    const auto& carriers = module()->productsCarriers();
    for (ProductsCarrier* carrier : carriers) {
        carrier->sceneObject()->SetActive(false);
    }
    // The slot's own upkeep above is done even if the pack has gone in the meantime; only the
    // steps for the pack itself are skipped.
    if (!pack) {
        return;
    }
    if (!carriers.empty() && carriers.front()->Contains(pack)) {
        carriers.front()->GetOut(pack);
    }
    // The pack leaves its carrier and is restored before it goes back to the pool, from where it
    // can be handed out again as a closed crate.
    pack->Restore();
    productSpawnController->Despawn(pack);
}

PackProduct* ExhibitionSlotCollectingUnitController::SpawnPackProduct() {
    const ProductKinds& kinds = module()->acceptableProducts();
    if (kinds.empty()) {
        return nullptr;
    }
    return dynamic_cast<PackProduct*>(productSpawnController->Spawn(kinds.front(), slotUnitView->transform()));
}

}
