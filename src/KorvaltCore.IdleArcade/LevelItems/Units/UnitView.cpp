/*
 * Looks up a unit's sections on first use and switches the unit to active once.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitView.h"

#include "KorvaltCore.IdleArcade/LevelItems/Navigation/GraphUpdateBounds.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/WorkSection.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(UnitView);

UnitPaySection* UnitView::paySection() const {
    // A section that wasn't found is searched for again on the next call.
    if (!_paySectionCached) {
        _paySectionCached = GetComponentInChildren<UnitPaySection>(true);
    }
    return _paySectionCached;
}

WorkSection* UnitView::workSection() const {
    if (!_workSectionCached) {
        _workSectionCached = GetComponentInChildren<WorkSection>(true);
    }
    return _workSectionCached;
}

GraphUpdateBounds* UnitView::graphUpdateBounds() const {
    return _graphUpdateBoundsCached.value();
}

void UnitView::Activate() {
    // The flag is set before anything runs, so an `Activate` from within `ActivateInternal` or a
    // listener does nothing. Listeners run after the unit's own activation work.
    if (!std::exchange(isActive, true)) {
        ActivateInternal();
        onActivate.Dispatch();
    }
}

}
