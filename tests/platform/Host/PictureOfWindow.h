#pragma once

#include "Rendering/Texture.h"

/// What the X server shows of the window with that title, with the origin at the lower left as on the screen.
Texture PictureOfWindow(const std::string& title);
