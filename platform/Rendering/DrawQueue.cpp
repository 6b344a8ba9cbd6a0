/*
 * Gathers the meshes and flat lists of one picture, then sorts the lists for drawing. Clear keeps
 * the lists' memory, so a reference from an earlier picture may later be handed out again with
 * other content.
 */
#include "Rendering/DrawQueue.h"

#include "Rendering/Camera.h"
#include "Scene/Transform.h"

DrawList2D& DrawQueue::AddOverlay(int order) {
    DrawList2D& list = NewList();
    // The caller gets a list to draw into either way, but outside the screen it is never queued.
    if (isScreen) {
        _overlays.push_back({&list, {.order = order}, _listsInUse});
    }
    return list;
}

DrawList2D& DrawQueue::AddWorld(const WorldPlacement& placement) {
    DrawList2D& list = NewList();
    if (camera) {
        _worldLists.push_back({&list, placement, _listsInUse});
    }
    return list;
}

void DrawQueue::AddMesh(const MeshDraw& draw) {
    const bool castsShadow = draw.castsShadow && draw.color.a >= 1 && lighting.shadows != LightShadows::None;
    // A matrix that flattens the mesh to no volume has a determinant of 0, and the mesh is left
    // out.
    const bool hasSize = glm::determinant(glm::mat3(draw.matrix)) != 0;
    if (hasSize && draw.color.a > 0 && (castsShadow || !_shadowsOnly)) {
        MeshDraw& added = _meshes.emplace_back(draw);
        added.castsShadow = castsShadow;
        added.inView = !_shadowsOnly;
    }
}

void DrawQueue::Clear() {
    _meshes.clear();
    _worldLists.clear();
    _overlays.clear();
    _listsInUse = 0;
}

void DrawQueue::Sort() {
    std::ranges::sort(_overlays, {}, [](const FlatDraw& draw) { return std::pair(draw.placement.order, draw.serial); });
    const Vector3 forward = camera ? camera->transform()->forward() : Vectors::Forward;
    std::ranges::sort(_worldLists, {}, [&](const FlatDraw& draw) {
        const WorldPlacement& placement = draw.placement;
        // False sorts before true, so lists on top come last. The negated depth puts far ones
        // first, and the serial settles ties, which this sort would not keep in order.
        return std::tuple(placement.onTop, placement.order, -glm::dot(Vector3(placement.matrix[3]), forward),
                          draw.serial);
    });
}

DrawList2D& DrawQueue::NewList() {
    if (_listsInUse == _lists.size()) {
        // A deque does not move its elements as it grows at the end, so lists already handed out
        // stay valid.
        _lists.emplace_back();
    }
    DrawList2D& list = _lists[_listsInUse++];
    list.Clear();
    return list;
}
