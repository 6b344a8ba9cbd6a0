/*
 * Binds the authored reactions that the inline pointer handlers invoke.
 */
#include "UI/EventTrigger.h"

#include "Core/Fields.h"

CONTENT_TYPE(EventTrigger);

void EventTrigger::Describe(Fields& fields) {
    fields("onPointerDown", _onPointerDown);
    fields("onPointerUp", _onPointerUp);
    fields("onPointerClick", _onPointerClick);
    fields("onDrag", _onDrag);
}
