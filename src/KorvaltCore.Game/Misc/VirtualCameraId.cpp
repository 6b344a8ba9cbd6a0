/*
 * Exposes the authored camera id as a named field.
 */
#include "KorvaltCore.Game/Misc/VirtualCameraId.h"

#include "Core/Fields.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(VirtualCameraId);

void VirtualCameraId::Describe(Fields& fields) {
    fields("_id", _id);
}

}
