#pragma once

#include "Rendering/DrawList2D.h"
#include "Rendering/Light.h"
#include "Rendering/Material.h"
#include "Rendering/Mesh.h"

#include <deque>

class Camera;

/// One copy of one sub-mesh.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    Matrix4 matrix;
    /// What is added to the mesh's size.
    Vector3 stretch;
    Color color;
    Color tint;
    Color accent;
    bool castsShadow = false;
    /// False for what is out of view itself but may cast a shadow into it.
    bool inView = true;
};

/// Where a flat list goes among the see-through things of the world: by `order`, then from far to near.
struct WorldPlacement {
    /// From the list's coordinates to the world.
    Matrix4 matrix;
    int order = 0;
    /// Nothing in the world hides it.
    bool onTop = false;
};

/// All that one picture shows, gathered for the graphics device. What it hands out is good until that picture is drawn.
///
///     App::Get<Graphics>().onCollect.Add(this, [this](DrawQueue& queue) {
///         queue.AddOverlay(_sortingOrder).AddBox(rect, style);
///     });
class DrawQueue {
public:
    struct FlatDraw {
        const DrawList2D* list = nullptr;
        WorldPlacement placement;
        std::size_t serial = 0;
    };

    /// A new list over the whole picture, in pixels. Higher orders lie on top, and equal ones as they were added.
    DrawList2D& AddOverlay(int order);
    /// A new list in the world. Whoever adds one checks that `camera` is there and sees its layer.
    DrawList2D& AddWorld(const WorldPlacement& placement);
    void AddMesh(const MeshDraw& draw);

    /// Empties it for the next picture, keeping its memory.
    void Clear();
    /// Puts the lists in the order in which they are drawn.
    void Sort();

    const std::vector<MeshDraw>& meshes() const { return _meshes; }
    const std::vector<FlatDraw>& worldLists() const { return _worldLists; }
    const std::vector<FlatDraw>& overlays() const { return _overlays; }

    /// Null if the screen is drawn while there is no main camera.
    const Camera* camera = nullptr;
    /// False for a picture that goes into a texture, which takes no overlays.
    bool isScreen = true;
    Vector2Int size;
    Color background;
    Lighting lighting;
    float saturation = 1;
    float exposure = 1;
    bool smoothEdges = true;

private:
    friend class Graphics;

    DrawList2D& NewList();

    std::vector<MeshDraw> _meshes;
    std::vector<FlatDraw> _worldLists;
    std::vector<FlatDraw> _overlays;
    std::deque<DrawList2D> _lists;
    std::size_t _listsInUse = 0;
    bool _shadowsOnly = false; // while a renderer that is out of view submits
};
