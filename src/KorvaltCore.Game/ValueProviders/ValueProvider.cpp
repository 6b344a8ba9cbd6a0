/*
 * Registers the int and float forms of the settable provider as content types.
 */
#include "KorvaltCore.Game/ValueProviders/ValueProvider.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(SetIntValueProvider);
CONTENT_TYPE(SetFloatValueProvider);

}
