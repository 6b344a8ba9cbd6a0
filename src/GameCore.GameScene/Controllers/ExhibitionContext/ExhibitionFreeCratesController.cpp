/*
 * Drops free packs into the bought slots of an exhibition's current stage, once all slots of the
 * first stage are active and again after each completed upgrade. Both triggers reach
 * `SpawnCrates`, which goes to `Drop` through a camera presentation if there is a camera. `Drop`
 * builds one timed sequence per slot, and `Land` hands each pack over at the end of its fall.
 * Meanwhile the slots' `allowToPickUp` is off, and a presented drop must report
 * `OnAnimationComplete` on whichever path it ends.
 */
#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionFreeCratesController.h"

#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionSlotsFillingController.h"
#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionStagesUpgradeController.h"
#include "GameCore.GameScene/Controllers/SceneContext/ActionAttentionAnimationController.h"
#include "GameCore.GameScene/Controllers/SlotContext/ExhibitionSlotCollectingUnitController.h"
#include "GameCore.GameScene/Controllers/StageContext/ExhibitionSlotsOpeningController.h"
#include "GameCore.GameScene/LevelItems/Products/PackProduct.h"
#include "GameCore.GameScene/Misc/GCStr.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "Physics/Collider.h"
#include "Rendering/ParticleSystem.h"

namespace GameCore::GameScene {

void ExhibitionFreeCratesController::Inject(Injector& inject) {
    CoreController::Inject(inject);
    inject(exhibitionUnitView);
    inject(stages);
    inject(initializeInOrderController);
    inject(actionAttentionAnimationController);
    inject(stagesUpgradeController);
    inject(vfxStack);
    inject(productSpawnController);
    inject(interactorCharactersCollection);
}

void ExhibitionFreeCratesController::Construct() {
    stagesUpgradeController->onUpgradeComplete.On(this, [this](ExhibitionStage*, ExhibitionStage*) { SpawnCrates(); })
        ->Priority(FirstOfListeners);
    initializeInOrderController->Add({this, &ExhibitionFreeCratesController::Start}, StartOrder);
}

void ExhibitionFreeCratesController::Start() {
    // A game loaded with the first tier complete has had its reward.
    if (stages->Count() == 0 || stagesUpgradeController->rate() > 0 || IsShouldBeSpawnedOnSlotPayed()) {
        return;
    }
    const auto& slots = (*stages)[0]->slots();
    if (slots.empty() || !slots.front()->openingController) {
        return;
    }
    // Listens through the first slot's controller alone, while the condition looks at the whole
    // stage: with two of three slots active, no crates come yet. The subscription ends once the
    // condition has held or the rate has risen.
    slots.front()
        ->openingController->onPayAnimationComplete.On(this, &ExhibitionFreeCratesController::OnFirstTierSlotOpened)
        ->Priority(FirstOfListeners)
        ->When([this] { return IsShouldBeSpawnedOnSlotPayed(); })
        ->OffWhen([this] { return IsShouldBeSpawnedOnSlotPayed() || stagesUpgradeController->rate() > 0; }, true);
}

void ExhibitionFreeCratesController::OnFirstTierSlotOpened() {
    SpawnCrates();
}

bool ExhibitionFreeCratesController::IsShouldBeSpawnedOnSlotPayed() const {
    if (stagesUpgradeController->rate() != 0 || stages->Count() == 0) {
        return false;
    }
    const auto& slots = (*stages)[0]->slots();
    // A null slot makes this false, but an empty list makes it true, so `Start` does not subscribe
    // for a first stage without slots.
    return std::ranges::all_of(slots, [](const Ref<ExhibitionSlotUnitView>& slot) { return slot && slot->isActive; });
}

void ExhibitionFreeCratesController::SpawnCrates() {
    VirtualCamera* camera = exhibitionUnitView->freeCratesVirtualCamera();
    if (!camera) {
        Log::Error("The exhibition \"{}\" has no camera for its free crates.", exhibitionUnitView->name());
        // No presentation was begun, so `Drop` must not report the end of one.
        Drop(false);
        return;
    }
    actionAttentionAnimationController->Animate(camera, {this, [this] { Drop(true); }}, {}, PresentationDelayMs);
}

void ExhibitionFreeCratesController::Drop(bool presented) {
    const ExhibitionStage* stage = stagesUpgradeController->currentStage();
    if (!stage) {
        // Even with nothing to drop, a presentation that has begun has to be ended.
        if (presented) {
            actionAttentionAnimationController->OnAnimationComplete();
        }
        return;
    }
    // Crates go only where a slot has been bought; slots still for sale take part in nothing.
    std::vector<Ref<ExhibitionSlotUnitView>> slots;
    for (const Ref<ExhibitionSlotUnitView>& slot : stage->slots()) {
        if (slot && slot->isActive) {
            slots.push_back(slot);
        }
    }
    const auto isEmpty = [](const Ref<ExhibitionSlotUnitView>& slot) { return !slot->model->IsFilled(); };
    // Empty slots take the first turns, and within both halves the stage's order is kept.
    std::ranges::stable_partition(slots, isEmpty);
    // Counted once, before any pack is spawned; the timing of all turns rests on this number.
    const auto empty = std::ranges::count_if(slots, isEmpty);

    for (std::size_t turn = 0; turn < slots.size(); ++turn) {
        ExhibitionSlotUnitView* slot = slots[turn];
        slot->model->allowToPickUp = false;
        Sequence sequence = Sequence::Create().Id(this).Link(this);
        // Turns are staggered only if there is something to drop: the third slot, turn 2, waits
        // two turn lengths. If all slots are filled, they sparkle together at once.
        if (empty > 0) {
            sequence.AppendInterval(TurnSeconds * static_cast<float>(turn));
        }
        if (isEmpty(slot)) {
            SpawnPack(slot, sequence);
            if (empty > 0) {
                sequence.AppendInterval(AfterDropSeconds);
            }
        } else if (empty > 0) {
            // A filled slot waits a fixed time in place of a crate's fall.
            sequence.AppendInterval(FilledWaitSeconds).AppendInterval(AfterDropSeconds);
        }
        sequence.AppendCallback({slot, [this, slot = Ref(slot)] { PlaySparkleVfx(slot); }});
        // Only the last turn goes on to end the presentation and release all slots; of three,
        // turns 0 and 1 stop here.
        if (turn + 1 < slots.size()) {
            continue;
        }
        sequence.AppendInterval(LingerSeconds)
            .AppendCallback({this,
                             [this, presented] {
                                 if (presented) {
                                     actionAttentionAnimationController->OnAnimationComplete();
                                 }
                             }})
            .AppendInterval(HoldPickUpSeconds)
            .AppendCallback({this, [slots] {
                                 // Holds its own copy of the list, since the local one is gone by
                                 // the time this runs. A slot may be gone by then too, hence the
                                 // check on each.
                                 for (const Ref<ExhibitionSlotUnitView>& each : slots) {
                                     if (each) {
                                         each->model->allowToPickUp = true;
                                     }
                                 }
                             }});
    }
    // The loop did not run, so no sequence exists that would end the presentation.
    if (slots.empty() && presented) {
        actionAttentionAnimationController->OnAnimationComplete();
    }
}

PackProduct* ExhibitionFreeCratesController::SpawnPack(ExhibitionSlotUnitView* slot, Sequence sequence) {
    ExhibitionSlotCollectingUnitController& collecting = *slot->collectingController;
    PackProduct* pack = collecting.SpawnPackProduct();
    // Without a pack the slot still gets its sparkle and its `allowToPickUp` back, as the caller
    // goes on with the sequence.
    if (!pack) {
        Log::Error("The slot \"{}\" takes no pack.", slot->name());
        return nullptr;
    }
    // The slot is the falling crate's: neither the player nor an assistant may fill it meanwhile.
    collecting.allowToCollect = false;
    StepPlayerOffSlot(slot);
    pack->SetEnableColliders(false);
    // The pack is spawned now but its turn may come later; at scale zero it stays unseen until
    // then.
    pack->transform()->SetLocalScale(0.0f);
    pack->transform()->SetParent(slot->item()->transform()->parent());
    const BoundsMB* bounds = pack->bounds();
    const Vector3 center = bounds ? bounds->center : Vectors::Zero;
    const Vector3 size = bounds ? bounds->size : Vectors::Zero;
    // Centres the bounds over the parent's origin with their underside at height 0. For a height
    // of 2 and a centre at 0.5, y is 1 - 0.5 = 0.5, so the bottom lies at 0.5 + 0.5 - 1 = 0.
    // Without bounds the pack rests at the origin itself.
    const Vector3 resting{-center.x, size.y / 2 - center.y, -center.z};
    pack->transform()->SetLocalPosition(resting + Vector3(0, DropHeight, 0));

    // The crate grows at the drop height, then falls, and lands only after that. The callbacks
    // hold Refs because slot and pack may be gone when they run.
    sequence
        .AppendCallback({slot,
                         [slot = Ref(slot)] {
                             if (slot->spot()) {
                                 slot->spot()->ForceHide();
                             }
                         }})
        .Append(Tween::Scale(pack->transform(), 1.0f, DropSeconds).Ease(Ease::OutBack))
        .Append(Tween::LocalMove(pack->transform(), resting, DropSeconds).Ease(Ease::InCirc))
        .AppendCallback({this, [this, slot = Ref(slot), pack = Ref(pack)] { Land(slot, pack); }});
    return pack;
}

void ExhibitionFreeCratesController::Land(Ref<ExhibitionSlotUnitView> slot, Ref<PackProduct> pack) {
    if (!pack) {
        return;
    }
    // The checks run in this order so that the pack is offered only to a slot that still exists
    // and was not filled during the fall. If any of them fails, the pack goes back to the spawner.
    if (!slot || slot->fillingController->IsSlotFilled(slot) || !slot->collectingController->TryCollect(pack, false)) {
        pack->Restore();
        productSpawnController->Despawn(pack);
        // The slot was held for this crate; an empty one that refused it takes crates from anyone again.
        if (slot) {
            slot->collectingController->Validate();
        }
    }
}

void ExhibitionFreeCratesController::StepPlayerOffSlot(ExhibitionSlotUnitView* slot) {
    MainCharacterView* player = interactorCharactersCollection->mainCharacterView();
    const ExhibitionSlotItem* item = slot->item();
    const BoxCollider* box = item ? item->GetComponentInChildren<BoxCollider>(true) : nullptr;
    if (!player || !box || !slot->spot()) {
        return;
    }
    // The furniture's box would hold the player fast once it is there.
    const Vector3 local = box->transform()->InverseTransformPoint(player->transform()->position()) - box->center();
    // Compared in the box's own space, so turned furniture is handled too, and height is ignored.
    // A box 2 wide reaches 1 plus the margin to each side of its centre.
    const Vector3 reach = box->size() * 0.5f + Vector3(StepAsideMargin, 0, StepAsideMargin);
    if (std::abs(local.x) > reach.x || std::abs(local.z) > reach.z) {
        return;
    }
    player->MoveToStandOnPointAndLookAtPosition(slot->spot()->transform()->position(), item->transform()->position(),
                                                StepAsideSeconds, Ease::OutBack);
}

void ExhibitionFreeCratesController::PlaySparkleVfx(ExhibitionSlotUnitView* slot) {
    ExhibitionSlotItem* item = slot->item();
    // The first child is taken as the furniture below, so there must be one.
    if (!item || item->transform()->childCount() == 0) {
        return;
    }
    Transform* furniture = item->transform()->GetChild(0);
    auto* sparkle = vfxStack->Spawn(GCStr::SparkleVFX, furniture->position());
    if (!sparkle) {
        return;
    }
    sparkle->transform()->SetParent(furniture);
    // Set after the change of parent, so that the effect sits exactly on the furniture; the
    // quaternion is the identity, with w first.
    sparkle->transform()->SetLocalPosition(Vectors::Zero);
    sparkle->transform()->SetLocalRotation(Quaternion(1, 0, 0, 0));
    if (const auto* box = item->GetComponentInChildren<BoxCollider>(true); box && sparkle->particleSystem()) {
        // Fits the emission to the box, so that the sparkles spread over the size of this piece.
        EmissionShape& shape = sparkle->particleSystem()->shape;
        shape.position = box->center();
        shape.scale = box->size();
    }
}

}
