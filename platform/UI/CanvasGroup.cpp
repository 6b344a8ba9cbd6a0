/*
 * Binds a group's authored keys to the members its inline overrides read.
 */
#include "UI/CanvasGroup.h"

#include "Core/Fields.h"

CONTENT_TYPE(CanvasGroup);
CONTENT_TYPE(RectMask);

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}
