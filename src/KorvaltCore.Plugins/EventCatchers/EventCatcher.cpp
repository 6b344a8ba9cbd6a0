/*
 * Passes pointer events on as signals and keeps the pressed pointers in a list, one entry per
 * `pointerId`. Each handler first checks `blockers`, then runs the base handler, then updates the
 * list where needed, and dispatches last.
 */
#include "KorvaltCore.Plugins/EventCatchers/EventCatcher.h"

#include "Rendering/Screen.h"

namespace KorvaltCore::Tools {

CONTENT_TYPE(EventCatcher);

PointerEvent* EventCatcher::GetPointer(int index) const {
    return index >= 0 && index < pointerCount() ? _pointers[index].get() : nullptr;
}

Canvas* EventCatcher::canvas() const {
    // The parent search is repeated until it has found a canvas.
    if (!_canvasCached) {
        _canvasCached = GetComponentInParent<Canvas>();
    }
    return _canvasCached;
}

float EventCatcher::ratio() const {
    // A width of 1080 units on a screen 2160 pixels wide gives 0.5.
    return width() / Screen::size().x;
}

void EventCatcher::OnPointerDown(PointerEvent* pointer) {
    if (!blockers.empty()) {
        return;
    }
    EventTrigger::OnPointerDown(pointer);
    // A repeated press with a listed id adds no second entry. Listing comes before the dispatch,
    // so `onDown` listeners already find the pointer through `GetPointer`.
    if (FindListed(*pointer) == _pointers.end()) {
        _pointers.emplace_back(pointer);
    }
    onDown.Dispatch(pointer);
}

void EventCatcher::OnPointerUp(PointerEvent* pointer) {
    if (!blockers.empty()) {
        return;
    }
    EventTrigger::OnPointerUp(pointer);
    if (const auto listed = FindListed(*pointer); listed != _pointers.end()) {
        // Later pointers move down one index, and `onUp` listeners see only those still pressed.
        _pointers.erase(listed);
    }
    onUp.Dispatch(pointer);
}

void EventCatcher::OnDrag(PointerEvent* pointer) {
    if (blockers.empty()) {
        EventTrigger::OnDrag(pointer);
        onDrag.Dispatch(pointer);
    }
}

std::vector<Ref<PointerEvent>>::iterator EventCatcher::FindListed(const PointerEvent& pointer) {
    return std::ranges::find(_pointers, pointer.pointerId, [](const auto& listed) { return listed->pointerId; });
}

}
