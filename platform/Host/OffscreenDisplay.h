#pragma once

#include "Rendering/Graphics.h"

/// Lets a headless app be seen: it draws only when asked, into a picture. It needs no window system, and may outlive
/// several apps. Only one display exists at a time.
///
///     OffscreenDisplay display;
///     display.Attach(); // from now on `Camera::Render` draws too
///     display.Capture()->SavePng("store.png");
class OffscreenDisplay {
public:
    /// Throws if the machine has no OpenGL ES 3.
    OffscreenDisplay();
    ~OffscreenDisplay();

    /// Becomes the running app's graphics device.
    void Attach();
    /// Attaches, and draws what the screen shows now. What that cost is in `Graphics::stats`.
    std::shared_ptr<Texture> Capture();

private:
    class Context;

    std::unique_ptr<Context> _context;
    std::unique_ptr<GraphicsDevice> _device;
};
