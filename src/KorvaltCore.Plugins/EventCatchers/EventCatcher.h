#pragma once

#include "KorvaltSignals.Runtime/Signals.h"
#include "UI/Canvas.h"
#include "UI/EventTrigger.h"

namespace KorvaltCore::Tools {

/// The full-screen element that turns the presses, drags and releases that no other element took into signals.
class EventCatcher final : public EventTrigger {
public:
    class EventSignal final : public KorvaltSignals::ASignal<PointerEvent*> {};

    int pointerCount() const { return static_cast<int>(_pointers.size()); }
    /// In order of pressing; null past the end.
    PointerEvent* GetPointer(int index) const;

    Canvas* canvas() const;
    float width() const { return rectTransform()->size().x; }
    float height() const { return rectTransform()->size().y; }
    /// Canvas units per pixel.
    float ratio() const;

    void OnPointerDown(PointerEvent* pointer) override;
    void OnPointerUp(PointerEvent* pointer) override;
    void OnDrag(PointerEvent* pointer) override;

    EventSignal onDown;
    EventSignal onUp;
    EventSignal onDrag;
    /// While there is any, every pointer event is ignored. An owner adds itself, and later removes one entry of itself.
    std::vector<Owner> blockers;

private:
    std::vector<Ref<PointerEvent>>::iterator FindListed(const PointerEvent& pointer);

    std::vector<Ref<PointerEvent>> _pointers;
    mutable Ref<Canvas> _canvasCached;
};

}
