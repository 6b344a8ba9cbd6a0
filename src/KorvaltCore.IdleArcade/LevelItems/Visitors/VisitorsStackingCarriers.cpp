/*
 * Registers the shoulder carrier as content and adds its container and animator parameter to the
 * fields of its base.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorsStackingCarriers.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(LayOnShoulderVisitorsStackingCarrier);

void LayOnShoulderVisitorsStackingCarrier::Describe(Fields& fields) {
    VisitorsStackingCarrier::Describe(fields);
    fields("_container", _container);
    fields("_carryOnShoulder", _carryOnShoulder);
}

}
