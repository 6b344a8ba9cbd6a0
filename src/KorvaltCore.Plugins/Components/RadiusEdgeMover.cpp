/*
 * Turns an angle in degrees into a point on a circle in the parent's XZ plane, each time Set is
 * called.
 */
#include "KorvaltCore.Plugins/Components/RadiusEdgeMover.h"

#include "Core/Fields.h"

#include <cmath>

namespace KorvaltCore::Tools {

CONTENT_TYPE(RadiusEdgeMover);

void RadiusEdgeMover::Describe(Fields& fields) {
    fields("angle", angle);
    fields("radius", radius);
    fields("offset", offset);
    fields.Offer("Set", [this] { Set(); });
}

void RadiusEdgeMover::Set() {
    const float radians = angle * Math::Deg2Rad;
    // Angle 0 lies on +X and 90 on +Z: with radius 2, an angle of 90 gives offset + (0, 0, 2).
    transform()->SetLocalPosition(offset + radius * Vector3(std::cos(radians), 0, std::sin(radians)));
}

}
