#pragma once

#include "Scene/AuthoredEvent.h"
#include "UI/PointerHandlers.h"
#include "UI/UIComponent.h"

/// Runs authored reactions to the pointer events of its element, and keeps them all from going further up.
///
///     "EventTrigger": { "onPointerDown": [{ "target": "@Hint", "call": "Deactivate" }] }
class EventTrigger : public UIComponent,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(PointerEvent*) override { _onPointerDown.Invoke(); }
    void OnPointerUp(PointerEvent*) override { _onPointerUp.Invoke(); }
    void OnPointerClick(PointerEvent*) override { _onPointerClick.Invoke(); }
    void OnDrag(PointerEvent*) override { _onDrag.Invoke(); }

private:
    AuthoredEvent _onPointerDown;
    AuthoredEvent _onPointerUp;
    AuthoredEvent _onPointerClick;
    AuthoredEvent _onDrag;
};
