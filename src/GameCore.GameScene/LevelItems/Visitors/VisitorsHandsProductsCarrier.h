#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Misc/AnimatorParameterApplier.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/ArrangedCarriers.h"

namespace GameCore::GameScene {

/// A visitor's hands: they rise to hold the pack it has bought, and drop when it is gone.
class VisitorsHandsProductsCarrier final : public BoundsMBArrangeProductsCarrier {
public:
    void Describe(Fields& fields) override;

private:
    void AddInternal(ProductView* product) override;
    void GetOutInternal(ProductView* product) override;

    static constexpr float HandsSeconds = 0.2f;

    Ref<AnimatorParameterApplier> _handsCarry;
};

}
