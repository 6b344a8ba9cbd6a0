/*
 * Decides whether a control may react to a pointer, by walking from its own object to the root; a
 * disabled `CanvasGroup` on the way is passed over.
 */
#include "UI/Selectable.h"

#include "Core/Fields.h"
#include "UI/CanvasGroup.h"

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable);
}

bool Selectable::IsInteractable() const {
    for (const Transform* at = transform(); at; at = at->parent()) {
        if (const auto* group = at->GetComponent<CanvasGroup>(); group && group->enabled() && !group->interactable) {
            return false;
        }
    }
    return interactable;
}

bool Selectable::Accepts(const PointerEvent& pointer) const {
    return pointer.button == PointerButton::Primary && IsInteractable();
}
