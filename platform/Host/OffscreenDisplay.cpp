/*
 * Draws with OpenGL ES and no window, by making a context current that has no surface at all. The
 * context is made first, the device is created on it, and Capture points the running app's
 * Graphics at that device before drawing into a texture.
 */
#include "Host/OffscreenDisplay.h"

#include "Rendering/Gl/GlDevice.h"
#include "Rendering/Screen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

class OffscreenDisplay::Context {
public:
    Context() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            constexpr std::array<EGLint, 3> Version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
            _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Version.data());
        }
        // A failed step above leaves _context empty, and it is tested by itself because making no
        // context current can succeed.
        if (_context == EGL_NO_CONTEXT || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
            throw std::runtime_error(
                fmt::format("Cannot draw offscreen: there is no OpenGL ES 3 (EGL error {:#x}).", eglGetError()));
        }
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The EGL display is the process's, and stays open for the next context.
    ~Context() {
        // A context that is still current is not really destroyed until it is let go, so that
        // comes first.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }

private:
    EGLDisplay _display;
    EGLContext _context = EGL_NO_CONTEXT;
};

OffscreenDisplay::OffscreenDisplay() : _context(std::make_unique<Context>()), _device(CreateGlDevice()) {}

OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::Attach() {
    App::Get<Graphics>().device = _device.get();
}

std::shared_ptr<Texture> OffscreenDisplay::Capture() {
    // The running app may have changed since the last picture, and its Graphics needs the device.
    Attach();
    auto picture = std::make_shared<Texture>(Screen::width(), Screen::height());
    App::Get<Graphics>().DrawScreen(picture.get());
    return picture;
}
