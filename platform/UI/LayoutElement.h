#pragma once

#include "UI/Layout.h"
#include "UI/UIComponent.h"

/// Overrules what its object asks of a layout, or takes the object out of its parent's group.
///
///     "LayoutElement": { "preferredWidth": 0, "flexibleWidth": 1 }
///     "LayoutElement": { "ignoreLayout": true }
class LayoutElement final : public UIComponent, public ILayoutElement {
public:
    void Describe(Fields& fields) override;

    bool ignoreLayout() const { return _ignoreLayout; }
    void SetPreferredHeight(std::optional<float> height);

    LayoutSizes GetLayoutSizes(int axis) const override { return _sizes[axis]; }

private:
    void OnEnable() override { Layout::MarkDirty(*sceneObject()); }
    void OnDisable() override { Layout::MarkDirty(*sceneObject()); }

    bool _ignoreLayout = false;
    std::array<LayoutSizes, 2> _sizes;
};

/// Gives its object the size that it prefers: that of its text, or of the children of its group.
///
///     "ContentSizeFitter": { "vertical": true }
class ContentSizeFitter final : public UIComponent, public ILayoutController {
public:
    void Describe(Fields& fields) override;
    void FitSelf(int axis) override;

private:
    void OnEnable() override { Layout::MarkDirty(*sceneObject()); }

    std::array<bool, 2> _fits{};
};
