/*
 * Registers the billboard as a content type; its base is not registered.
 */
#include "KorvaltCore.Game/LevelItems/InPlaySpot.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(InPlayBillboard);

}
