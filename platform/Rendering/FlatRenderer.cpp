/*
 * Places a flat drawing in the world and bounds it; the area that the bounds were made from is
 * kept, so that HasShapeChanged can compare it with the present one.
 */
#include "Rendering/FlatRenderer.h"

#include "Rendering/Camera.h"
#include "Rendering/DrawQueue.h"
#include "Scene/Transform.h"

void FlatRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("billboard", billboard);
    fields("onTop", onTop);
    fields("sortingOrder", sortingOrder);
}

void FlatRenderer::Submit(DrawQueue& queue) const {
    const Matrix4 matrix = billboard ? Math::Compose(transform()->position(), queue.camera->transform()->rotation(),
                                                     transform()->lossyScale())
                                     : transform()->localToWorld();
    Draw(queue.AddWorld({matrix, sortingOrder, onTop}));
}

Bounds FlatRenderer::CalculateBounds() const {
    _boundedArea = area();
    Bounds local{{_boundedArea.center(), 0}, {_boundedArea.size, 0}};
    if (billboard) {
        // It may turn any way about the object's origin, so the box is a cube around that: a
        // centre of (1, 0) and a size of (4, 8) reach out to (3, 4), which is 5 away, and give a
        // side of 10.
        local = {{}, Vector3(2 * glm::length(glm::abs(local.center) + local.extents()))};
    }
    return local.Transformed(transform()->localToWorld());
}
