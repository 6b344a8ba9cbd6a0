/*
 * Sets the world rotation once per enabling, not every frame, so a parent that turns afterwards
 * still carries the object round.
 */
#include "KorvaltCore.Plugins/Components/KeepWorldRotation.h"

#include "Core/Fields.h"
#include "Scene/Transform.h"

namespace KorvaltCore::Tools {

CONTENT_TYPE(KeepWorldRotation);

void KeepWorldRotation::Describe(Fields& fields) {
    fields("eulerAngles", eulerAngles);
}

void KeepWorldRotation::OnEnable() {
    transform()->SetEulerAngles(eulerAngles);
}

}
