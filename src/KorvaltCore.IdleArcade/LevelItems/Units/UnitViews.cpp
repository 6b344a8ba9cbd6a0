/*
 * Registers the selling options once for all unit classes; the `UnitViews` template calls this
 * from its own `Describe`.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitViews.h"

namespace KorvaltCore::IdleArcade {

void UnitViewsBase::DescribeOptions(Fields& fields) {
    fields("_hideWhenLocked", _hideWhenLocked);
    fields("_enableRvBuying", _enableRvBuying);
    fields("_unitNumsPayingViaRv", _unitNumsPayingViaRv);
    fields("_lastUnitPayedViaRv", _lastUnitPayedViaRv);
    fields("_lockOverlay", _lockOverlay);
    fields("_priceConfig", _priceConfig);
}

}
