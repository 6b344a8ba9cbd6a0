/*
 * Opens an SDL window with an OpenGL ES 3 context and converts its coordinates to the screen's
 * pixels. Video starts first, then the window, then the context, and they are torn down in
 * reverse. Any failure on the way is thrown as an exception.
 */
#include "Host/Window.h"

#include <SDL.h>

namespace {

constexpr Vector2Int SmallestSize{180, 180};

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({}).", problem, SDL_GetError()));
}

SDL_Window* Open(const std::string& title, Vector2Int size) {
    // These attributes shape the window as well as its context, so they must be set before it is
    // created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}

Window::VideoSystem::VideoSystem() {
    // Touch and mouse each send only their own events; otherwise one tap would arrive as two
    // presses.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display to open a window on");
    }
    // With no display SDL falls back on drivers that show nothing. They count only when asked for by name.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // The destructor does not run when the constructor throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on.");
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Window::Window(const std::string& title, Vector2Int size)
    : _window(Open(title, size), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    // Without a window there is no context either, so this one test covers both.
    if (!_context) {
        Fail("Cannot open a window with OpenGL ES 3");
    }
    SDL_SetWindowMinimumSize(_window.get(), SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

Vector2Int Window::pixelSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

Vector2 Window::ToScreen(int x, int y) const {
    Vector2Int size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // In a window of 400 by 300 with 800 by 600 pixels, the point (100, 50) becomes (100, 250) and
    // then (200, 500). The lower bound of 1 avoids dividing by zero.
    return Vector2(x, size.y - y) * Vector2(pixelSize()) / Vector2(glm::max(size, 1));
}

void Window::Present() const {
    SDL_GL_SwapWindow(_window.get());
}
