/*
 * Maps the joystick's behaviour to the field names in its settings file and refuses a radius that
 * would leave it no extent.
 */
#include "KorvaltCore.Game/Settings/JoystickSettings.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(JoystickSettings);

void JoystickSettings::Describe(Fields& fields) {
    fields("useLastDirection", useLastDirection);
    fields("defaultDirection", defaultDirection);
    fields("clampAngles", clampAngles);
    fields("origin", origin);
    fields("angleMinMax", angleMinMax);
    fields("activateAtStart", activateAtStart);
    fields("activateOnState", activateOnState);
    fields("deactivateOnState", deactivateOnState);
    fields("radius", radius);
    // Strictly above, so 0 fails as well as negative values; the initial 40 passes. The other
    // values have no check here.
    fields.Require(radius > 0, "radius must be above 0");
    fields("offsetToEnable", offsetToEnable);
    fields("followWhenOutside", followWhenOutside);
    fields("rotateScreenToWorld", rotateScreenToWorld);
    fields("stiffness", stiffness);
}

}
