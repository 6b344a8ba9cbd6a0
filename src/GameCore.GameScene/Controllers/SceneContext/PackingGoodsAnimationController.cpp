/*
 * Plays the change from furniture to pack and settles the slot afterwards. Pack detaches the
 * slot's item, spawns the pack inside it and runs one sequence that shrinks the first and grows
 * the second. When that ends the pack goes to the visitor's hands, and only after it lands is the
 * slot emptied, the item put back and the caller told.
 */
#include "GameCore.GameScene/Controllers/SceneContext/PackingGoodsAnimationController.h"

#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionSlotsFillingController.h"
#include "GameCore.GameScene/Controllers/SlotContext/ExhibitionSlotCollectingUnitController.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "GameCore.GameScene/LevelItems/Products/PackProduct.h"
#include "GameCore.GameScene/LevelItems/Visitors/VisitorsHandsProductsCarrier.h"
#include "GameCore.GameScene/Misc/GCStr.h"
#include "KorvaltCore.Game/Controllers/VfxStack.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GridGraphsController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Navigation/GraphUpdateBounds.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "Scene/SceneObject.h"
#include "Tweening/Tween.h"

namespace GameCore::GameScene {

namespace {

constexpr float ShrinkSeconds = 0.4f;
constexpr float GrowAt = 0.2f;
constexpr float GrowSeconds = 0.4f;
constexpr float PoofAt = 0.1f;

}

void PackingGoodsAnimationController::Inject(Injector& inject) {
    inject(vfxStack);
    inject(gridGraphsController);
}

void PackingGoodsAnimationController::ValidateSamePlaceOnEveryTier(ExhibitionSlotUnitView* slot) {
    // The tiers share their filling, and a tier swap may have brought the next tier in while the item was packed.
    const int index = slot->fillingController->GetSlotIndex(slot);
    const ExhibitionStage* stage = slot->stage();
    // Without a usable index or a list of tiers there are no counterparts to find, so the slot
    // validates itself alone.
    if (index < 0 || !stage || !stage->stages()) {
        slot->collectingController->Validate();
        return;
    }
    for (const ExhibitionStage* tier : *stage->stages()) {
        // Tiers may differ in slot count: index 5 has no counterpart on a tier with five slots,
        // and that tier is skipped.
        if (index < std::ssize(tier->slots())) {
            tier->slots()[index]->collectingController->Validate();
        }
    }
}

void PackingGoodsAnimationController::Pack(ExhibitionSlotUnitModel* slotModel, const VisitorPtr& visitor, int packPrice,
                                           Callback<> completeCallback) {
    const Ref<ExhibitionSlotUnitView> slot = slotModel->view;
    const Ref<Transform> item = slot->item()->transform();
    const Ref<Transform> itemParent = item->parent();
    // Taken before the pack becomes a child of the item too, so child 0 is the furniture here.
    const Ref<Transform> furniture = item->GetChild(0);
    item->SetParent(nullptr);

    const Ref<PackProduct> pack = slot->collectingController->SpawnPackProduct();
    if (!pack) {
        Log::Error("Slot {} has no pack for its furniture.", slot->name());
        item->SetParent(itemParent);
        // The caller may be waiting on this callback, as the visitor's choosing routine does, so
        // it runs even when there is nothing to hand over.
        completeCallback();
        return;
    }
    const Ref<Transform> packTransform = pack->transform();
    packTransform->SetParent(item, /*keepWorldPose*/ false);
    packTransform->SetLocalScale(0);
    const Bounds bounds = pack->bounds() ? pack->bounds()->ToBounds() : Bounds{};
    // Centres the pack on the item's origin and rests its underside there. With a bounds centre of
    // (0.1, 0.5, 0) and a height of 1.2 the offset is (-0.1, 0.1, 0), which puts the bottom at 0.5
    // + 0.1 - 0.6 = 0.
    packTransform->SetLocalPosition({-bounds.center.x, bounds.size.y / 2 - bounds.center.y, -bounds.center.z});
    pack->SetEnableColliders(false);
    pack->price = packPrice;

    const Ref<VisitorsHandsProductsCarrier> hands =
        visitor->view->GetComponentInChildren<VisitorsHandsProductsCarrier>();
    const auto landed = [this, slot, item, itemParent, furniture, completeCallback] {
        // The slot must count as empty before the validation on the next line, which works from
        // its new state.
        slot->fillingController->SetSlotFilled(slot, false);
        ValidateSamePlaceOnEveryTier(slot);
        // The sequence left the furniture at scale 0; the same object stays with the slot, so it
        // gets its full size back.
        furniture->SetLocalScale(1);
        item->SetParent(itemParent);
        if (GraphUpdateBounds* bounds = slot->graphUpdateBounds()) {
            gridGraphsController->Scan(bounds);
        }
        completeCallback();
    };
    // The tweens overlap: the furniture shrinks from 0 to 0.4 s, the poof comes at 0.1 s, and the
    // pack grows from 0.2 to 0.6 s, when the hand-over starts.
    Sequence::Create()
        .Link(item->sceneObject())
        .Insert(0, Tween::Scale(furniture, 0.0f, ShrinkSeconds).Ease(Ease::InBack))
        .Insert(GrowAt, Tween::Scale(packTransform, 1.0f, GrowSeconds).Ease(Ease::OutBack))
        .InsertCallback(PoofAt,
                        {this, [this, packTransform] { vfxStack->Spawn(GCStr::PoofVFX, packTransform->position()); }})
        .OnComplete({this, [this, hands, pack, landed] { hands->Add(pack, /*animate*/ true, {this, landed}); }});
}

}
