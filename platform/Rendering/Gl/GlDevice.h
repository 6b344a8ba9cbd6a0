#pragma once

#include "Rendering/Graphics.h"

/// Draws with OpenGL ES 3. The context that is current now must stay so until the device is deleted. Throws if the
/// context cannot do what it needs.
std::unique_ptr<GraphicsDevice> CreateGlDevice();
