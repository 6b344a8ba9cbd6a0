#pragma once

#include "Core/App.h"
#include "Rendering/DrawQueue.h"

class Renderer;

/// What one picture cost.
struct FrameStats {
    /// Of every pass: the shadow map and its blur, the meshes, and the flat lists in the world and over it.
    int drawCalls = 0;
    /// In the picture itself.
    int triangles = 0;
    /// Drawn once more, for the shadows.
    int shadowTriangles = 0;
    /// How many renderers had their bounds worked out anew.
    int boundsUpdates = 0;
};

/// Turns a queue into pixels. A display owns it.
class GraphicsDevice : public Object {
public:
    virtual FrameStats DrawToScreen(const DrawQueue& queue) = 0;
    /// The texture has the queue's size.
    virtual FrameStats DrawToTexture(const DrawQueue& queue, Texture& target) = 0;
};

/// The app's list of what can be seen, and the way from there to a device. Nothing is gathered or drawn unless a
/// display asks, so a headless run pays for none of it.
///
///     Graphics& graphics = App::Get<Graphics>();
///     graphics.sky = _skybox;
///     graphics.onCollect.Add(this, &Canvases::Submit);
class Graphics final : public Object {
public:
    /// For displays: draws the main camera's view and the overlays, on the screen or into a texture of its size.
    void DrawScreen(Texture* target = nullptr);
    void DrawCamera(const Camera& camera, Texture& target);
    /// Gathers the screen's picture without drawing it. It is good until the next one.
    const DrawQueue& CollectScreen();

    /// Of the last picture of the screen.
    const FrameStats& stats() const { return _stats; }

    /// A picture is being gathered: add what no `Renderer` draws.
    Event<DrawQueue&> onCollect;
    /// Its colour lies behind everything that the main camera sees.
    Ref<Material> sky;
    Ref<GraphicsDevice> device;
    /// Multisampling of the screen, which doubles the cost of a picture where there is no graphics card.
    bool smoothEdges = true;

private:
    friend class Camera;
    friend class Light;
    friend class PostProcessVolume;
    friend class Renderer;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Collect(const Camera* camera, Vector2Int size, bool isScreen);
    void CollectRenderers(const Camera& camera);

    // Each of these is listed from its OnEnable to its OnDisable.
    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<PostProcessVolume*> _volumes;

    DrawQueue _queue;
    FrameStats _stats;
    int _boundsUpdates = 0;
    bool _worldDrawnOnScreen = false;
};
