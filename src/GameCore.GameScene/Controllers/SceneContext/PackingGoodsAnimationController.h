#pragma once

#include "GameCore.GameScene/Models/ExhibitionSlotUnitModel.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {
class VfxStack;
}
namespace KorvaltCore::IdleArcade {
class GridGraphsController;
}

namespace GameCore::GameScene {

/// Turns the furniture on a slot into a pack with a price, and hands it to the visitor who bought it.
class PackingGoodsAnimationController final : public CoreController {
public:
    void Inject(Injector& inject) override;

    /// The callback comes once the pack is in the visitor's hands and the slot is empty again.
    void Pack(ExhibitionSlotUnitModel* slotModel, const VisitorPtr& visitor, int packPrice,
              Callback<> completeCallback);

private:
    /// The emptied slot and those in its place on the exhibition's other tiers show the crate spot again.
    static void ValidateSamePlaceOnEveryTier(ExhibitionSlotUnitView* slot);

    Ref<VfxStack> vfxStack;
    Ref<GridGraphsController> gridGraphsController;
};

}
