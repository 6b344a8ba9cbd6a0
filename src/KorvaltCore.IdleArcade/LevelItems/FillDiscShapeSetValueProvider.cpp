/*
 * Turns a value into the end angle of a disc sector.
 */
#include "KorvaltCore.IdleArcade/LevelItems/FillDiscShapeSetValueProvider.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(FillDiscShapeSetValueProvider);

void FillDiscShapeSetValueProvider::Describe(Fields& fields) {
    SetFloatValueProvider::Describe(fields);
    fields("_disc", _disc);
    fields("_angleStart", _angleStart);
    fields("_angleEnd", _angleEnd);
}

void FillDiscShapeSetValueProvider::SetValue(float value) {
    SetFloatValueProvider::SetValue(value);
    _disc->angleStart = _angleStart;
    // From 90 to -270, a value of 0.25 ends at 0. Values beyond 1 are not clamped and sweep past
    // the full circle.
    _disc->angleEnd = Math::LerpUnclamped(_angleStart, _angleEnd, value);
}

}
