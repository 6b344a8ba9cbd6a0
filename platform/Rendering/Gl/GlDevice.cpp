#include "Rendering/Gl/GlDevice.h"

#include "Rendering/Camera.h"
#include "Rendering/Gl/FlatPass.h"
#include "Rendering/Gl/MeshPass.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr int WantedSamples = 4;

/// Where a picture is drawn: the world with several samples a pixel, and then the overlays with one. A picture of
/// overlays alone, such as the loader's, is drawn with one sample from the start, which spares the driver clearing
/// and resolving the multisampled buffers, and preparing its shaders for that, until a world is there to need them.
///
/// The screen's picture is the window's own framebuffer, so that nothing is copied after the overlays: a copy costs a
/// pass over every pixel each frame, and where there is no graphics card, a shader that the driver builds at launch.
/// The world then has the window's format, which resolving its samples into the window needs.
class Surface {
public:
    /// Draws into a picture of its own, which `CopyTo` reads.
    Surface() : _own(std::in_place) {}
    /// Draws into the window's framebuffer.
    struct Window {};
    explicit Surface(Window) {
        GLint alphaBits = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                              &alphaBits);
        _worldFormat = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
    }

    void BeginWorld(Vector2Int size, bool smoothEdges, Color background) {
        Fit(size, smoothEdges);
        Clear(_world, background);
    }

    /// Resolves the world into the picture, and draws on from there.
    void BeginOverlays() const {
        Copy(_world, picture());
        glBindFramebuffer(GL_FRAMEBUFFER, picture());
    }

    void BeginOverlaysAlone(Vector2Int size, bool smoothEdges, Color background) {
        Fit(size, smoothEdges);
        Clear(picture(), background);
    }

    void CopyTo(Texture& texture) const {
        std::vector<Pixel> pixels(std::size_t(_size.x) * _size.y);
        glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (Pixel& pixel : pixels) {
            if (pixel.a > 0 && pixel.a < 255) {
                const Color premultiplied = pixel.color();
                pixel = Pixel::From(premultiplied * (1 / premultiplied.a) * Color{.a = premultiplied.a});
            }
        }
        texture.SetPixels(pixels);
    }

private:
    struct OwnPicture {
        GlFramebuffer framebuffer;
        GlRenderbuffer color;
    };

    GLuint picture() const { return _own ? GLuint(_own->framebuffer) : 0; }

    void Fit(Vector2Int size, bool smoothEdges) {
        if (size != _size || smoothEdges != _smoothEdges) {
            Allocate(size, smoothEdges);
        }
    }

    void Clear(GLuint framebuffer, Color background) const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, _size.x, _size.y);
        glClearColor(background.r * background.a, background.g * background.a, background.b * background.a,
                     background.a);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    void Allocate(Vector2Int size, bool smoothEdges) {
        _size = size;
        _smoothEdges = smoothEdges;
        GLint samples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &samples);
        samples = smoothEdges ? std::min(samples, WantedSamples) : 0;
        Attach(_world, GL_COLOR_ATTACHMENT0, _worldColor, _worldFormat, samples);
        Attach(_world, GL_DEPTH_ATTACHMENT, _worldDepth, GL_DEPTH_COMPONENT24, samples);
        if (_own) {
            Attach(_own->framebuffer, GL_COLOR_ATTACHMENT0, _own->color, GL_RGBA8, 0);
        }
    }

    void Attach(GLuint framebuffer, GLenum attachment, GLuint buffer, GLenum format, int samples) const {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    void Copy(GLuint from, GLuint to) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }

    Vector2Int _size;
    bool _smoothEdges = false;
    GLenum _worldFormat = GL_RGBA8;
    GlFramebuffer _world;
    GlRenderbuffer _worldColor;
    GlRenderbuffer _worldDepth;
    std::optional<OwnPicture> _own;
};

class GlDevice final : public GraphicsDevice {
public:
    FrameStats DrawToScreen(const DrawQueue& queue) override {
        if (!_screen) {
            _screen.emplace(Surface::Window{});
        }
        return Draw(queue, *_screen);
    }

    FrameStats DrawToTexture(const DrawQueue& queue, Texture& target) override {
        const FrameStats stats = Draw(queue, _offscreen);
        _offscreen.CopyTo(target);
        return stats;
    }

private:
    FrameStats Draw(const DrawQueue& queue, Surface& surface) {
        FrameStats stats;
        if (queue.camera) {
            _batches.Build(queue);
            _shadows.Draw(queue, _batches, stats);
        }
        if (queue.camera) {
            surface.BeginWorld(queue.size, queue.smoothEdges, queue.background);
            _meshes.Draw(queue, _batches, _shadows, false, stats);
            _meshes.Draw(queue, _batches, _shadows, true, stats);
            _flats.Draw(queue.worldLists(), queue.camera->projectionMatrix() * queue.camera->viewMatrix(), stats);
            surface.BeginOverlays();
        } else {
            surface.BeginOverlaysAlone(queue.size, queue.smoothEdges, queue.background);
        }
        Matrix4 fromPixels = glm::ortho(0.0f, float(queue.size.x), 0.0f, float(queue.size.y));
        fromPixels[2].z = 0; // a tilted element is not cut off
        _flats.Draw(queue.overlays(), fromPixels, stats);
        return stats;
    }

    MeshBatches _batches;
    ShadowPass _shadows;
    MeshPass _meshes;
    FlatPass _flats;
    std::optional<Surface> _screen; // made at the first picture, as an offscreen device has no window
    Surface _offscreen;
};

}

std::unique_ptr<GraphicsDevice> CreateGlDevice() {
    return std::make_unique<GlDevice>();
}
