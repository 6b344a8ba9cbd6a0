/*
 * Registers the main canvas and the window and pop-up parents as content types.
 */
#include "KorvaltCore.Game/Views/UI/Containers.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(MainCanvas);
CONTENT_TYPE(WindowContainer);
CONTENT_TYPE(PopUpContainerForUI);
CONTENT_TYPE(PopUpContainerForWorld);

}
