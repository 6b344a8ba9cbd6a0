#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Controllers/VfxStack.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductSpawnController.h"
#include "Tweening/Tween.h"

namespace GameCore::GameScene {

class ExhibitionSlotUnitView;
class PackProduct;

/// Drops crates from above into an exhibition's slots for free, and makes the slots sparkle.
class ExhibitionFreeCratesController final : public CoreController {
public:
    void Inject(Injector& inject) override;

    /// Appends a crate's fall into the slot to the sequence, or to one of its own. The slot takes no other crate
    /// meanwhile; should it be filled all the same, the crate goes back to the pool.
    PackProduct* SpawnPack(ExhibitionSlotUnitView* slot, Sequence sequence = Sequence::Create());
    /// On the slot's furniture, over the first box collider of its item.
    void PlaySparkleVfx(ExhibitionSlotUnitView* slot);

private:
    static constexpr float DropHeight = 1.5f;
    static constexpr float DropSeconds = 0.5f;

    void Land(Ref<ExhibitionSlotUnitView> slot, Ref<PackProduct> pack);

    Ref<VfxStack> vfxStack;
    Ref<ProductSpawnController> productSpawnController;
};

}
