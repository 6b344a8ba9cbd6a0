/*
 * Places new products in the slots after those already there, and can animate each one growing and
 * moving into its place.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductContainerArrangers.h"

#include "Scene/Transform.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(LinearProductContainerArranger);

namespace {

constexpr float StepSeconds = 0.2f;
constexpr float Stagger = 0.1f;
constexpr float MoveDelay = 0.15f;

}

void LinearProductContainerArranger::Describe(Fields& fields) {
    ProductContainerArranger::Describe(fields);
    fields("_start", _start);
    fields("_gap", _gap);
    fields("_animateGapFromLast", _animateGapFromLast);
}

void LinearProductContainerArranger::ArrangeAll(bool) {
    throw std::logic_error("A linear arranger cannot arrange all products.");
}

void LinearProductContainerArranger::ArrangeNew(const Products& views, int totalOld, bool animate) {
    const Sequence sequence = animate ? Sequence::Create().Link(this) : Sequence();
    for (int i = 0; i < std::ssize(views); ++i) {
        Transform* view = views[i]->transform();
        // Slots continue after the old products: with totalOld at 4, the third new one takes slot
        // 6.
        const Vector3 place = GetPositionForItem(totalOld + i);
        view->SetLocalPosition(animate ? place + _animateGapFromLast : place);
        if (animate) {
            // Each product starts 0.1 seconds after the one before. The third grows from 0.2 to
            // 0.4 and moves from 0.35 to 0.55, so the two overlap.
            const float start = Stagger * static_cast<float>(i);
            view->SetLocalScale(0);
            sequence.Insert(start, Tween::Scale(view, 1.0f, StepSeconds))
                .Insert(start + MoveDelay, Tween::LocalMove(view, place, StepSeconds));
        }
    }
}

}
