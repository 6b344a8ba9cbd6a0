#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionFreeCratesController.h"

#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionSlotsFillingController.h"
#include "GameCore.GameScene/Controllers/SlotContext/ExhibitionSlotCollectingUnitController.h"
#include "GameCore.GameScene/LevelItems/Products/PackProduct.h"
#include "GameCore.GameScene/Misc/GCStr.h"
#include "Physics/Collider.h"
#include "Rendering/ParticleSystem.h"

namespace GameCore::GameScene {

void ExhibitionFreeCratesController::Inject(Injector& inject) {
    CoreController::Inject(inject);
    inject(vfxStack);
    inject(productSpawnController);
}

PackProduct* ExhibitionFreeCratesController::SpawnPack(ExhibitionSlotUnitView* slot, Sequence sequence) {
    ExhibitionSlotCollectingUnitController& collecting = *slot->collectingController;
    PackProduct* pack = collecting.SpawnPackProduct();
    if (!pack) {
        Log::Error("The slot \"{}\" takes no pack.", slot->name());
        return nullptr;
    }
    // Nobody else may fill the slot while the crate falls.
    collecting.allowToCollect = false;
    pack->SetEnableColliders(false);
    pack->transform()->SetLocalScale(0.0f);
    pack->transform()->SetParent(slot->item()->transform()->parent());
    const BoundsMB* bounds = pack->bounds();
    const Vector3 center = bounds ? bounds->center : Vectors::Zero;
    const Vector3 size = bounds ? bounds->size : Vectors::Zero;
    const Vector3 resting{-center.x, size.y / 2 - center.y, -center.z};
    pack->transform()->SetLocalPosition(resting + Vector3(0, DropHeight, 0));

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
    if (!slot || slot->fillingController->IsSlotFilled(slot) || !slot->collectingController->TryCollect(pack, false)) {
        pack->Restore();
        productSpawnController->Despawn(pack);
    }
}

void ExhibitionFreeCratesController::PlaySparkleVfx(ExhibitionSlotUnitView* slot) {
    ExhibitionSlotItem* item = slot->item();
    if (!item || item->transform()->childCount() == 0) {
        return;
    }
    Transform* furniture = item->transform()->GetChild(0);
    auto* sparkle = vfxStack->Spawn(GCStr::SparkleVFX, furniture->position());
    if (!sparkle) {
        return;
    }
    sparkle->transform()->SetParent(furniture);
    sparkle->transform()->SetLocalPosition(Vectors::Zero);
    sparkle->transform()->SetLocalRotation(Quaternion(1, 0, 0, 0));
    if (const auto* box = item->GetComponentInChildren<BoxCollider>(true); box && sparkle->particleSystem()) {
        EmissionShape& shape = sparkle->particleSystem()->shape;
        shape.position = box->center();
        shape.scale = box->size();
    }
}

}
