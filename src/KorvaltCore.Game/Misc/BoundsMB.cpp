/*
 * Exposes the authored centre and size as named fields.
 */
#include "KorvaltCore.Game/Misc/BoundsMB.h"

#include "Core/Fields.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(BoundsMB);

void BoundsMB::Describe(Fields& fields) {
    fields("center", center);
    fields("size", size);
}

}
