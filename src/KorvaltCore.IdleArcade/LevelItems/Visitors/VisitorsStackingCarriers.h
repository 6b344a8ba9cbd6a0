/*
 * Keeps the visitors a character carries in one list, from which both the space check and the
 * empty check are worked out, so no separate count has to be kept in step.
 */
#pragma once

#include "KorvaltCore.Game/Misc/AnimatorParameterApplier.h"
#include "KorvaltCore.IdleArcade/LevelItems/Products/StackingCarrier.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {

/// A place on a character where visitors are carried.
class VisitorsStackingCarrier : public StackingCarrier {
public:
    bool HasSpace() const override { return HasSpaceAbove(visitors.size()); }
    bool IsEmpty() const override { return visitors.empty(); }

    // Shared pointers, so a carried visitor's model stays alive while it is listed here.
    std::vector<VisitorPtr> visitors;
};

class LayOnShoulderVisitorsStackingCarrier final : public VisitorsStackingCarrier {
public:
    void Describe(Fields& fields) override;

    Transform* container() const { return _container; }
    AnimatorParameterApplier* carryOnShoulder() const { return _carryOnShoulder; }

private:
    Ref<Transform> _container;
    Ref<AnimatorParameterApplier> _carryOnShoulder;
};

}
