#pragma once

#include "UI/Layout.h"
#include "UI/UIComponent.h"

/// The base of components that arrange their object's active children. Each rebuild calls `CalculateLayoutInput` and
/// then `SetLayout` for axis 0, and both again for axis 1.
///
///     void Fan::SetLayout(int axis) {
///         for (RectTransform* child : rectChildren()) { PlaceChild(*child, axis, NextStart(axis)); }
///     }
class LayoutGroup : public UIComponent, public ILayoutElement, public ILayoutController {
public:
    void Describe(Fields& fields) override;

    /// Collects the children on axis 0; an override calls it first.
    void CalculateLayoutInput(int axis) override;
    LayoutSizes GetLayoutSizes(int) const override { return {}; }

    /// The children that it arranges, as of the last rebuild, or of its waking.
    const std::vector<Ref<RectTransform>>& rectChildren() const { return _rectChildren; }

protected:
    void Awake() override { CollectChildren(); }
    void OnEnable() override { Layout::MarkDirty(*sceneObject()); }
    void OnChildrenChanged() override;

    /// Puts the child's left or top edge that far from the group's.
    static void PlaceChild(RectTransform& child, int axis, float start);
    /// The share of the spare room that goes before the children: from the left, or from the top.
    float Alignment(int axis) const;
    float PaddingBefore(int axis) const { return _padding.sides[axis]; }

    Insets _padding;
    Anchor _childAlignment = Anchor::Center;

private:
    void CollectChildren();

    std::vector<Ref<RectTransform>> _rectChildren;
};

/// Sets its children in a row or a column. They keep their sizes, unless the group controls that axis: then along the
/// line each gets what it prefers and its flexible share of the rest, and across it the whole room.
///
///     "VerticalLayoutGroup": { "spacing": 24, "padding": [40, 60, 40, 40], "controlWidth": true }
///     "HorizontalLayoutGroup": { "spacing": 12, "childAlignment": "Left" }
class LinearLayoutGroup : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float spacing() const { return _spacing; }

    void CalculateLayoutInput(int axis) override;
    LayoutSizes GetLayoutSizes(int axis) const override { return {.preferred = _preferred[axis]}; }
    void SetLayout(int axis) override;

protected:
    explicit LinearLayoutGroup(int lineAxis) : _lineAxis(lineAxis) {}

private:
    float WantedBy(const RectTransform& child, int axis) const;
    void SetAlongLine(int axis, float room);
    void SetAcrossLine(int axis, float room);

    int _lineAxis;
    float _spacing = 0;
    std::array<bool, 2> _controls{};
    Vector2 _preferred;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};
