#pragma once

#include "Core/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

/// The system's window, with an OpenGL ES 3 context that is current for as long as it lives.
class Window {
public:
    /// Throws, with a message for the player, if it cannot be had.
    Window(const std::string& title, Vector2Int size);

    Vector2Int pixelSize() const;
    /// From the system's coordinates, which start at the top and need not be pixels, to the screen's.
    Vector2 ToScreen(int x, int y) const;
    /// Shows what has been drawn.
    void Present() const;

private:
    struct VideoSystem {
        VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};
