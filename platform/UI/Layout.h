#pragma once

#include "UI/RectTransform.h"

/// What an element asks of a layout along one axis. What it leaves empty, another component of the object may say.
struct LayoutSizes {
    std::optional<float> preferred;
    /// Its weight when spare room is shared out.
    std::optional<float> flexible;
};

/// A component that says how large its object would like to be. Axis 0 is horizontal and 1 vertical.
class ILayoutElement : public Interface {
public:
    /// Called on children before parents, ahead of the questions.
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual LayoutSizes GetLayoutSizes(int axis) const = 0;
};

/// A component that sizes or places its own object or its children.
class ILayoutController : public Interface {
public:
    /// Called on children before parents, once the object's elements have calculated.
    virtual void FitSelf(int /*axis*/) {}
    /// Called on parents before children.
    virtual void SetLayout(int /*axis*/) {}
};

/// Automatic layout. Nothing is worked out until something changes; then the groups concerned are rebuilt once, in the
/// frame's layout step: widths first, so that heights can depend on them.
///
///     Layout::MarkDirty(*sceneObject());
///     Layout::RebuildNow(*_content); // to measure it in this very frame
///     const float height = _content->size().y;
namespace Layout {

/// Something about the object that a layout depends on has changed. Does nothing for an inactive one.
void MarkDirty(const SceneObject& object);
/// Like `MarkDirty`, but takes a change made by the running rebuild for granted.
void NoteResized(const SceneObject& object);
void RebuildNow(const RectTransform& rect);
void RebuildDirty();
bool IsRebuilding();

/// What the object's components ask for together; a `LayoutElement` has the last word. An object that asks for nothing
/// prefers the size it has.
float PreferredSize(const RectTransform& rect, int axis);
float FlexibleSize(const RectTransform& rect, int axis);

}
