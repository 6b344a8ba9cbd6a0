/*
 * Applies `CONTENT_TYPE` to the two concrete painters, which add no behaviour.
 */
#include "KorvaltCore.Game/Tiny/GizmoPainters/GizmoPainter.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(BoxColliderGizmoPainter);
CONTENT_TYPE(SphereGizmoPainter);

}
