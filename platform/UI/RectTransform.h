#pragma once

#include "Scene/SceneObject.h"

#include <array>
#include <optional>

class Camera;

/// Where in its parent a rectangle hangs. The first nine also put the pivot at that corner or edge; the others stretch
/// it along the named edge, across the middle, or over the whole parent.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    StretchTop,
    StretchBottom,
    StretchLeft,
    StretchRight,
    StretchHorizontal,
    StretchVertical,
    Stretch,
};

/// Distances inwards from the edges of a rectangle. Content writes [left, top, right, bottom], or one number for all.
struct Insets {
    Vector4 sides;

    Vector2 lowerLeft() const { return {sides.x, sides.w}; }
    Vector2 total() const { return {sides.x + sides.z, sides.y + sides.w}; }

    void Describe(Fields& fields);
    Vector4& shorthand() { return sides; }
};

/// The rectangle of an interface element, hung between two anchors in its parent's rectangle, with y up. Its pivot is
/// the transform's position, and the two stay in step both ways: code may move either. It follows its parent at once,
/// active or not. Under an overlay canvas, world positions are screen pixels.
///
///     "RectTransform": { "anchor": "TopRight", "position": [-40, -40], "size": [300, 100] }
///     "RectTransform": { "anchor": "StretchTop", "size": [0, 120], "margins": [40, 20, 40, 0] }
///     _knob->SetAnchoredPosition(direction * radius);
class RectTransform final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Null if the parent object has none.
    RectTransform* parent() const;
    /// In its own space, whose origin is the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size; }
    /// About the pivot.
    void SetSize(Vector2 size);
    void SetSize(int axis, float length);

    /// From the anchors to the pivot.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// How much larger it is than the space between its anchors.
    void SetSizeDelta(Vector2 delta);
    Vector2 pivot() const { return _pivot; }
    /// The anchored position stays, so the rectangle shifts.
    void SetPivot(Vector2 pivot);

    /// Shares of the parent's rectangle, from its lower left.
    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchor(Anchor anchor);

    /// From the lower-left anchor to the lower-left corner, and likewise at the upper right.

    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> worldCorners() const;
    /// The pixels that it covers, as its canvas shows it.
    Rect screenRect() const;
    /// The point of its plane under a screen point. The camera is null for an overlay canvas. Nothing if the plane is
    /// seen edge on, lies behind the camera or is scaled to nothing.
    std::optional<Vector3> ScreenToWorldPoint(Vector2 point, const Camera* camera = nullptr) const;
    std::optional<Vector2> ScreenToLocalPoint(Vector2 point, const Camera* camera = nullptr) const;

private:
    void Awake() override { Attach(); }
    void OnParentChanged() override { Attach(); }
    void OnChildrenChanged() override;

    /// Finds its place under a parent that it has not met yet.
    void Attach() const;
    /// Takes over a move that was made through the transform.
    void FollowTransform() const;
    /// Works out the rectangle and the local position, and passes a change on to the children.
    void Place() const;
    Vector2 AnchorPoint() const;
    void ApplyAnchor(Anchor anchor);
    void ApplyMargins(const Insets& margins);

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta;
    mutable Vector2 _anchoredPosition;
    // Short ways for content to write the above; they are empty again once read.
    std::optional<Anchor> _authoredAnchor;
    std::optional<Insets> _authoredMargins;

    mutable bool _attached = false;
    mutable Ref<Transform> _parentTransform;
    mutable Ref<RectTransform> _parent;
    mutable Rect _rect;
    mutable Vector2 _anchorPoint; // in the parent's space
    mutable Vector2 _placedAt;    // the local position that matches the anchored one
};
