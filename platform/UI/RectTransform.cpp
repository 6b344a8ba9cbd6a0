/*
 * Derives a rectangle from its anchors, pivot, size delta and anchored position, and keeps the
 * transform in step with it. Setters and readers of the placed rectangle first go through
 * `Attach`, which links to the parent's rectangle and calls `Place`. `Place` caches the rectangle,
 * writes the local position and recurses into the children if the rectangle changed.
 * `FollowTransform` works the other way, turning a move of the transform into a new anchored
 * position.
 */
#include "UI/RectTransform.h"

#include "Core/Fields.h"
#include "Rendering/Camera.h"
#include "UI/Canvas.h"
#include "UI/Layout.h"

CONTENT_TYPE(RectTransform);

namespace {

// Below this, a cosine or a scale counts as zero.
constexpr float Tiny = 1e-6f;

/// The lower-left anchor, then the upper-right one, in the order of `Anchor`.
constexpr std::array<std::array<float, 4>, 16> AnchorSpans{{
    {0, 1, 0, 1},
    {0.5f, 1, 0.5f, 1},
    {1, 1, 1, 1},
    {0, 0.5f, 0, 0.5f},
    {0.5f, 0.5f, 0.5f, 0.5f},
    {1, 0.5f, 1, 0.5f},
    {0, 0, 0, 0},
    {0.5f, 0, 0.5f, 0},
    {1, 0, 1, 0},
    {0, 1, 1, 1},
    {0, 0, 1, 0},
    {0, 0, 0, 1},
    {1, 0, 1, 1},
    {0, 0.5f, 1, 0.5f},
    {0.5f, 0, 0.5f, 1},
    {0, 0, 1, 1},
}};

}

void Insets::Describe(Fields& fields) {
    fields("sides", sides);
}

void RectTransform::Describe(Fields& fields) {
    fields("anchor", _authoredAnchor);
    // Applied before the explicit anchors and pivot are read, so that those override the short
    // form. Emptying it keeps a later pass from applying it again.
    if (const auto anchor = std::exchange(_authoredAnchor, std::nullopt)) {
        ApplyAnchor(*anchor);
    }
    fields("anchorMin", _anchorMin);
    fields("anchorMax", _anchorMax);
    fields("pivot", _pivot);
    fields("position", _anchoredPosition);
    fields("size", _sizeDelta);
    fields("margins", _authoredMargins);
    // Margins come last, as they are worked out from the final anchors and pivot and replace the
    // size and position read above.
    if (const auto margins = std::exchange(_authoredMargins, std::nullopt)) {
        ApplyMargins(*margins);
    }
}

void RectTransform::ApplyAnchor(Anchor anchor) {
    const auto& span = AnchorSpans[static_cast<std::size_t>(anchor)];
    _anchorMin = {span[0], span[1]};
    _anchorMax = {span[2], span[3]};
    // The middle of the anchors: TopRight gives (1, 1), StretchTop gives (0.5, 1).
    _pivot = (_anchorMin + _anchorMax) * 0.5f;
}

void RectTransform::ApplyMargins(const Insets& margins) {
    for (int axis = 0; axis < 2; ++axis) {
        const bool stretched = _anchorMin[axis] != _anchorMax[axis];
        // A stretched axis with margins 40 and 20 and pivot 0.5 gets a size delta of -60 and a
        // position of 40 - 30 = 10. In a parent 1000 wide that is a width of 940 whose left edge
        // lies at 40. An unstretched axis keeps its size, and also its position if its margins add
        // up to zero.
        if (stretched) {
            _sizeDelta[axis] = -margins.total()[axis];
        }
        if (stretched || margins.total()[axis] != 0) {
            _anchoredPosition[axis] = margins.lowerLeft()[axis] - margins.total()[axis] * _pivot[axis];
        }
    }
}

RectTransform* RectTransform::parent() const {
    Attach();
    return _parent;
}

Rect RectTransform::rect() const {
    Attach();
    return _rect;
}

void RectTransform::SetSize(Vector2 size) {
    const Vector2 parentSize = parent() ? _parent->size() : Vector2();
    // Undoes the sum in `Place`: a width of 300 stretched over a parent of 800 needs a delta of
    // -500.
    SetSizeDelta(size - parentSize * (_anchorMax - _anchorMin));
}

void RectTransform::SetSize(int axis, float length) {
    const float parentLength = parent() ? _parent->size()[axis] : 0;
    Vector2 delta = _sizeDelta;
    delta[axis] = length - parentLength * (_anchorMax - _anchorMin)[axis];
    SetSizeDelta(delta);
}

Vector2 RectTransform::anchoredPosition() const {
    Attach();
    FollowTransform();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Attach();
    // Settles a pending move of the transform first; otherwise `Place` would take it over and
    // overwrite the new position.
    FollowTransform();
    _anchoredPosition = position;
    Place();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    Attach();
    _sizeDelta = delta;
    Place();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Attach();
    _pivot = pivot;
    Place();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Attach();
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void RectTransform::SetAnchor(Anchor anchor) {
    Attach();
    ApplyAnchor(anchor);
    Place();
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    const Vector2 min = rect().min();
    const Vector2 max = rect().max();
    const auto world = [this](float x, float y) { return transform()->TransformPoint({x, y, 0}); };
    return {world(min.x, min.y), world(min.x, max.y), world(max.x, max.y), world(max.x, min.y)};
}

Rect RectTransform::screenRect() const {
    const auto* canvas = GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->camera() : nullptr;
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : worldCorners()) {
        const Vector2 point = camera ? camera->WorldToScreenPoint(corner) : corner;
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

std::optional<Vector3> RectTransform::ScreenToWorldPoint(Vector2 point, const Camera* camera) const {
    Attach();
    // Without a camera the screen point is itself a world point at z 0. The plane may then lie on
    // either side of it, so a negative distance is refused only with a camera.
    const Ray ray = camera ? camera->ScreenPointToRay(point) : Ray{Vector3(point, 0), Vectors::Forward};
    const Vector3 normal = transform()->forward();
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < Tiny) {
        return {};
    }
    const float distance = glm::dot(transform()->position() - ray.origin, normal) / facing;
    if (camera && distance < 0) {
        return {};
    }
    return ray.GetPoint(distance);
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 point, const Camera* camera) const {
    const auto world = ScreenToWorldPoint(point, camera);
    // Absolute, because a mirrored element has a negative scale and can still be hit.
    const Vector3 scale = glm::abs(transform()->lossyScale());
    if (!world || scale.x < Tiny || scale.y < Tiny) {
        return {};
    }
    return Vector2(transform()->InverseTransformPoint(*world));
}

void RectTransform::OnChildrenChanged() {
    for (const auto& child : sceneObject()->children()) {
        if (const auto* rect = child->GetComponent<RectTransform>()) {
            rect->Attach();
        }
    }
}

void RectTransform::Attach() const {
    Transform* above = transform()->parent();
    // The quick way out needs a parent rectangle or no parent at all. If the parent object had no
    // rectangle, it is looked for again, as one may have been added since.
    if (_attached && _parentTransform == above && (_parent || !above)) {
        return;
    }
    auto* parent = above ? above->GetComponent<RectTransform>() : nullptr;
    if (parent) {
        parent->Attach();
    }
    // Attaching the parent may have attached this one too.
    if (_attached && _parentTransform == above && _parent == parent) {
        return;
    }
    // Recorded before the steps below, because each child's `Attach` calls this one again, which
    // must then return early.
    _attached = true;
    _parentTransform = above;
    _parent = parent;
    _anchorPoint = AnchorPoint(); // so that a position given through the transform holds under the new parent
    Place();
    // `Place` passes over children that are not linked to this rectangle yet, so they are linked
    // here.
    for (const auto& child : sceneObject()->children()) {
        if (const auto* rect = child->GetComponent<RectTransform>()) {
            rect->Attach();
        }
    }
}

void RectTransform::FollowTransform() const {
    // A local position other than the one last written means that code moved the transform. With
    // the anchor point at 400, a move to 450 becomes an anchored position of 50.
    if (const Vector2 local = transform()->localPosition(); local != _placedAt && sceneObject()->scene()) {
        _anchoredPosition = local - _anchorPoint;
        _placedAt = local;
    }
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect around = _parent ? _parent->_rect : Rect();
    // Between stretched anchors the pivot picks the point. In a parent 800 wide with a centred
    // pivot, anchors at 1 give -400 + 800 = 400.
    return around.position + around.size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Place() const {
    const Vector2 size = (_parent ? _parent->_rect.size : Vector2()) * (_anchorMax - _anchorMin) + _sizeDelta;
    const Rect before = std::exchange(_rect, Rect{-size * _pivot, size});

    // A template's transform stays as it was written, or its copies would take that for a move.
    if (sceneObject()->scene()) {
        // Must run before the anchor point is renewed: a pending move was made relative to the old
        // one.
        FollowTransform();
        _anchorPoint = AnchorPoint();
        _placedAt = _anchorPoint + _anchoredPosition;
        transform()->SetLocalPosition({_placedAt, transform()->localPosition().z});
    }
    // Children depend on this rectangle in its own space, so a mere move ends here and the
    // transform hierarchy carries them along.
    if (_rect == before) {
        return;
    }
    for (const auto& child : sceneObject()->children()) {
        if (const auto* rect = child->GetComponent<RectTransform>(); rect && rect->_parent == this) {
            rect->Place();
        }
    }
    // A new pivot shifts the rectangle without resizing it, and layout is not told of that.
    if (size != before.size) {
        Layout::NoteResized(*sceneObject());
    }
}
