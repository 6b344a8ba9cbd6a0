/*
 * Feeds authored sizes into the layout and lets a fitter apply the preferred size to its own
 * object. Both keep their settings by axis, with 0 for width and 1 for height.
 */
#include "UI/LayoutElement.h"

#include "Core/Fields.h"

CONTENT_TYPE(LayoutElement);
CONTENT_TYPE(ContentSizeFitter);

void LayoutElement::Describe(Fields& fields) {
    fields("ignoreLayout", _ignoreLayout);
    fields("preferredWidth", _sizes[0].preferred);
    fields("preferredHeight", _sizes[1].preferred);
    fields("flexibleWidth", _sizes[0].flexible);
    fields("flexibleHeight", _sizes[1].flexible);
}

void LayoutElement::SetPreferredHeight(std::optional<float> height) {
    // `exchange` stores the new height and returns the old, so setting the same value again causes
    // no rebuild.
    if (std::exchange(_sizes[1].preferred, height) != height) {
        Layout::MarkDirty(*sceneObject());
    }
}

void ContentSizeFitter::Describe(Fields& fields) {
    fields("horizontal", _fits[0]);
    fields("vertical", _fits[1]);
}

void ContentSizeFitter::FitSelf(int axis) {
    // Relies on `Measure` having handled the children and this object's elements for the axis.
    if (_fits[axis]) {
        rectTransform()->SetSize(axis, Layout::PreferredSize(*rectTransform(), axis));
    }
}
