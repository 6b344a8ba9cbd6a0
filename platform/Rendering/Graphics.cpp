/*
 * Gathers what a camera sees into a queue and hands that to the device. Renderers, lights and
 * volumes put themselves on its lists; of lights and volumes the last one listed counts. The
 * single `_queue` is refilled for each picture, so drawing a camera also replaces what
 * `CollectScreen` returned.
 */
#include "Rendering/Graphics.h"

#include "Rendering/Camera.h"
#include "Rendering/Renderer.h"
#include "Rendering/Screen.h"
#include "Scene/SceneObject.h"

namespace {

class Frustum {
public:
    explicit Frustum(const Camera& camera) {
        // A point is in view if each of its clip coordinates lies between -w and w. Adding or
        // subtracting a row from the fourth gives those six tests as planes that face inwards.
        const Matrix4 rows = glm::transpose(camera.projectionMatrix() * camera.viewMatrix());
        for (int axis = 0; axis < 3; ++axis) {
            _planes[axis] = rows[3] + rows[axis];
            _planes[axis + 3] = rows[3] - rows[axis];
        }
    }

    // Adds the box's reach along the plane's normal to its centre's distance: a centre 1 outside
    // with a reach of 2 still touches. Only signs matter, so planes need no unit length. A box
    // near a corner may pass although it is out of view, which costs a draw but loses nothing.
    bool Touches(const Bounds& box) const {
        return std::ranges::all_of(_planes, [&](Vector4 plane) {
            return glm::dot(plane, Vector4(box.center, 1)) + glm::dot(glm::abs(Vector3(plane)), box.extents()) >= 0;
        });
    }

private:
    std::array<Vector4, 6> _planes;
};

/// The box together with the ground that it can shade.
Bounds WithShadow(Bounds box, const Lighting& lighting) {
    // The top casts the longest shadow, so one copy of the box moved by its offset is enough. A
    // box below the ground is not moved.
    box.Encapsulate(Bounds{box.center + lighting.ShadowOffset(std::max(box.max().y, 0.0f)), box.size});
    return box;
}

}

void Graphics::DrawScreen(Texture* target) {
    CollectScreen();
    _stats = target ? device->DrawToTexture(_queue, *target) : device->DrawToScreen(_queue);
    // Set after drawing, since the device's result replaces all of `_stats`. The count covers the
    // time since the last screen picture and starts again at 0.
    _stats.boundsUpdates = std::exchange(_boundsUpdates, 0);
}

void Graphics::DrawCamera(const Camera& camera, Texture& target) {
    if (device) {
        Collect(&camera, target.size(), false);
        device->DrawToTexture(_queue, target);
    } else {
        target.SetPixels(std::vector(target.pixels().size(), Pixel::From(camera.backgroundColor)));
    }
}

const DrawQueue& Graphics::CollectScreen() {
    Collect(Camera::main(), Screen::size(), true);
    return _queue;
}

void Graphics::Add(Renderer& renderer) {
    renderer._listIndex = static_cast<int>(_renderers.size());
    _renderers.push_back(&renderer);
}

// Moves the last renderer into the gap, so removal takes no search but the list keeps no order.
// Removing index 1 of 4 puts index 3 there. The -1 is written last because the renderer may itself
// be the last one.
void Graphics::Remove(Renderer& renderer) {
    _renderers.back()->_listIndex = renderer._listIndex;
    _renderers[renderer._listIndex] = _renderers.back();
    _renderers.pop_back();
    renderer._listIndex = -1;
}

void Graphics::Collect(const Camera* camera, Vector2Int size, bool isScreen) {
    _queue.Clear();
    _queue.camera = camera;
    _queue.size = size;
    _queue.isScreen = isScreen;
    _queue.smoothEdges = smoothEdges || !isScreen;
    _queue.background = camera ? camera->backgroundColor : Colors::Black;
    if (isScreen) {
        _queue.background = sky ? sky->color : _queue.background;
        _queue.background.a = 1;
    }
    // Has to be set before the renderers are collected, as `WithShadow` reads it to decide which
    // of them can shade the view.
    _queue.lighting = _lights.empty() ? Lighting() : _lights.back()->lighting();
    _queue.saturation = _volumes.empty() ? 1 : _volumes.back()->saturation;
    _queue.exposure = _volumes.empty() ? 1 : _volumes.back()->exposure;

    if (camera) {
        CollectRenderers(*camera);
    }
    onCollect.Invoke(_queue);
    // Behind an overlay that fills the screen, such as the loader's, the world would be drawn for nothing; but the
    // first time, it readies the driver's shaders while they take their time unseen, so that the world shows at once.
    const Rect screen{{0, 0}, Vector2(size)};
    if (isScreen && _worldDrawnOnScreen &&
        std::ranges::any_of(_queue.overlays(), [&](const auto& draw) { return draw.list->Hides(screen); })) {
        _queue.camera = nullptr;
    }
    // Updated only after the overlay test, so the first screen picture with a camera keeps its
    // world even behind a full overlay.
    _worldDrawnOnScreen |= isScreen && _queue.camera;
    _queue.Sort();
}

void Graphics::CollectRenderers(const Camera& camera) {
    const Frustum view(camera);
    for (const Renderer* renderer : _renderers) {
        if (!camera.cullingMask.Contains(renderer->sceneObject()->layer)) {
            continue;
        }
        Log::Guard([&] {
            const Bounds& box = renderer->bounds();
            // Set before `Submit`, so that it holds for what this renderer adds. A renderer out of
            // view still submits if its shadow could reach into view.
            _queue._shadowsOnly = !view.Touches(box);
            if (!_queue._shadowsOnly || view.Touches(WithShadow(box, _queue.lighting))) {
                renderer->Submit(_queue);
            }
        });
    }
    // Draws that `onCollect` adds next must not inherit the last renderer's flag.
    _queue._shadowsOnly = false;
}
