/*
 * Arranges a group's children one axis at a time. The input step for axis 0 gathers the children
 * anew, and axis 1 reuses that list, by then with the widths that the first layout step set. For
 * each axis the input step leaves the preferred length in `_preferred`, and placing along the line
 * subtracts it from the room, so input must come before layout.
 */
#include "UI/LayoutGroup.h"

#include "Core/Fields.h"
#include "UI/LayoutElement.h"

CONTENT_TYPE(HorizontalLayoutGroup);
CONTENT_TYPE(VerticalLayoutGroup);

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", _padding);
    fields("childAlignment", _childAlignment);
    // The anchors up to BottomRight number a grid of three by three, which `Alignment` takes
    // apart; a stretching one would give a vertical share of 1.5 or more.
    fields.Require(_childAlignment <= Anchor::BottomRight, "childAlignment cannot stretch");
}

void LayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) {
        CollectChildren();
    }
}

void LayoutGroup::OnChildrenChanged() {
    // Drops entries that have become null, since users of `rectChildren` dereference them without
    // a check until the next rebuild collects again.
    std::erase(_rectChildren, nullptr);
    Layout::MarkDirty(*sceneObject());
}

void LayoutGroup::CollectChildren() {
    _rectChildren.clear();
    for (const auto& child : sceneObject()->children()) {
        const auto* element = child->GetComponent<LayoutElement>();
        const bool ignored = element && element->enabled() && element->ignoreLayout();
        if (auto* rect = child->GetComponent<RectTransform>(); rect && child->activeSelf() && !ignored) {
            _rectChildren.emplace_back(rect);
        }
    }
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float start) {
    const Vector2 size = child.size();
    const Vector2 topLeft(0, 1);
    // With both anchors at the top left, the anchored position is an offset from that corner
    // whatever the group's size. The size is set again because the same size delta means another
    // size under other anchors.
    if (child.anchorMin() != topLeft || child.anchorMax() != topLeft) {
        child.SetAnchors(topLeft, topLeft);
        child.SetSize(size);
    }
    Vector2 position = child.anchoredPosition();
    // The y axis points up, so a distance from the top is negative. With a pivot of 0.5, a start
    // of 40 and a height of 100 give -90.
    position[axis] = axis == 0 ? start + size.x * child.pivot().x : -start - size.y * (1 - child.pivot().y);
    child.SetAnchoredPosition(position);
}

float LayoutGroup::Alignment(int axis) const {
    // Right is cell 5: column 2 gives 1 across, row 1 gives 0.5 down.
    const int cell = static_cast<int>(_childAlignment); // three rows of three
    return static_cast<float>(axis == 0 ? cell % 3 : cell / 3) * 0.5f;
}

void LinearLayoutGroup::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("spacing", _spacing);
    fields("controlWidth", _controls[0]);
    fields("controlHeight", _controls[1]);
}

float LinearLayoutGroup::WantedBy(const RectTransform& child, int axis) const {
    return _controls[axis] ? Layout::PreferredSize(child, axis) : child.size()[axis];
}

void LinearLayoutGroup::CalculateLayoutInput(int axis) {
    LayoutGroup::CalculateLayoutInput(axis);
    float content = 0;
    for (const RectTransform* child : rectChildren()) {
        const float wanted = WantedBy(*child, axis);
        content = axis == _lineAxis ? content + wanted + _spacing : std::max(content, wanted);
    }
    // The loop added a spacing after the last child too: three children of 100 with spacing 10
    // make 330, then 320.
    if (axis == _lineAxis && !rectChildren().empty()) {
        content -= _spacing;
    }
    _preferred[axis] = content + _padding.total()[axis];
}

void LinearLayoutGroup::SetLayout(int axis) {
    const float room = rectTransform()->size()[axis];
    if (axis == _lineAxis) {
        SetAlongLine(axis, room);
    } else {
        SetAcrossLine(axis, room - _padding.total()[axis]);
    }
}

void LinearLayoutGroup::SetAlongLine(int axis, float room) {
    // This may be negative. Flexible children then shrink, down to zero at the least; without any,
    // a centred line sticks out equally at both ends.
    const float spare = room - _preferred[axis];
    float weights = 0;
    for (const RectTransform* child : rectChildren()) {
        weights += _controls[axis] ? Layout::FlexibleSize(*child, axis) : 0;
    }

    float start = PaddingBefore(axis) + (weights > 0 ? 0 : spare * Alignment(axis));
    for (RectTransform* child : rectChildren()) {
        if (_controls[axis]) {
            const float share = weights > 0 ? spare * Layout::FlexibleSize(*child, axis) / weights : 0;
            child->SetSize(axis, std::max(0.0f, WantedBy(*child, axis) + share));
        }
        PlaceChild(*child, axis, start);
        // Reads the size back, so this holds for children that kept their own size as well.
        start += child->size()[axis] + _spacing;
    }
}

void LinearLayoutGroup::SetAcrossLine(int axis, float room) {
    for (RectTransform* child : rectChildren()) {
        if (_controls[axis]) {
            child->SetSize(axis, room);
        }
        PlaceChild(*child, axis, PaddingBefore(axis) + (room - child->size()[axis]) * Alignment(axis));
    }
}
