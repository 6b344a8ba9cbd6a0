#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace GameCore::GameScene {

class ExhibitionSlotSelectController;
class PackPriceCalculator;
class PackingGoodsAnimationController;

/// Walks a visitor who is ready to buy to a filled slot, has its furniture packed, and sends it on to the desk.
class VisitorsSelectGoodsController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    class Choice;

    void GoToSelectGoods(const VisitorPtr& visitor);
    Routine Run(VisitorPtr visitor);

    Ref<ExhibitionSlotSelectController> slotSelectController;
    Ref<PackingGoodsAnimationController> packingGoodsAnimationController;
    Ref<PackPriceCalculator> packPriceCalculator;
};

}
