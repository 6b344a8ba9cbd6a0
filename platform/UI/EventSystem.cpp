/*
 * Turns raw input into calls on interface components. A press is resolved by one raycast to the
 * nearest objects that handle down, click and drag; these are remembered by finger and decide who
 * hears the later moves and the release. Event systems only enter and leave a shared list: new
 * presses need it to be non-empty, while moves and releases do not look at it. The queries for
 * touch points and hovering use the same raycast.
 */
#include "UI/EventSystem.h"

#include "Input/Input.h"
#include "Rendering/Screen.h"
#include "UI/Canvases.h"
#include "UI/Layout.h"

CONTENT_TYPE(EventSystem);

namespace {

constexpr float DragThresholdPixels = 10;
/// Where `FindTouchPoint` tries, as shares of each side: the middle first.
constexpr std::array TouchShares{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// Climbs from the hit object through its parents and stops at the first with an enabled component
// of this kind, so a press on a label reaches the button around it. A null hit gives null.
template <class Handler>
SceneObject* FindHandler(const SceneObject* hit) {
    for (const Transform* at = hit ? hit->transform() : nullptr; at; at = at->parent()) {
        for (const auto& component : at->sceneObject()->components()) {
            if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
                return at->sceneObject();
            }
        }
    }
    return nullptr;
}

// Calls every matching component of the target, and does nothing for null. The size is read again
// on each round because a handler may change the component list. Pointer-up also goes to disabled
// components, so an element hidden during a press still hears its end.
template <class Handler>
void Send(const SceneObject* target, void (Handler::*handle)(PointerEvent*), PointerEvent* pointer) {
    constexpr bool evenIfHidden = std::is_same_v<Handler, IPointerUpHandler>;
    for (std::size_t i = 0; target && i < target->components().size(); ++i) {
        Component* component = target->components()[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && (evenIfHidden || component->isActiveAndEnabled())) {
            Log::Guard([&] { (handler->*handle)(pointer); });
        }
    }
}

/// Follows each press from the element it landed on to its release. It outlives any one event system, so a press
/// survives a change of them.
class PointerRouter final : public Object {
public:
    PointerRouter() {
        Input& input = Input::Get();
        input.onDown.Add(this, &PointerRouter::OnDown);
        input.onMove.Add(this, &PointerRouter::OnMove);
        input.onUp.Add(this, &PointerRouter::OnUp);
    }

    std::vector<EventSystem*> systems;

private:
    struct Press {
        Ref<SceneObject> pressed;
        Ref<SceneObject> clickTarget;
        Ref<SceneObject> dragTarget;
        bool dragging = false;
    };

    void OnDown(PointerEvent* pointer) {
        if (systems.empty() || pointer->claimed) {
            return;
        }
        SceneObject* hit = pointer->hitObject = EventSystem::Raycast(pointer->position);
        SceneObject* down = FindHandler<IPointerDownHandler>(hit);
        SceneObject* click = FindHandler<IPointerClickHandler>(hit);
        // Without a down handler the click target counts as pressed, so that it still hears the
        // release and loses its click when a drag starts on another object.
        _presses[pointer->pointerId] = {down ? down : click, click, FindHandler<IDragHandler>(hit)};
        Send(down, &IPointerDownHandler::OnPointerDown, pointer);
    }

    void OnMove(PointerEvent* pointer) {
        // A press that was never recorded, such as a claimed one, gets an empty entry here, and
        // its missing drag target ends the move.
        Press& press = _presses[pointer->pointerId];
        if (!press.dragTarget) {
            return;
        }
        // Measured from where the press began: from (100, 100), a move to (106, 108) is exactly 10
        // pixels and starts the drag. Once started it lasts until the release, even if the finger
        // returns.
        if (!press.dragging && glm::distance(pointer->position, pointer->pressPosition) >= DragThresholdPixels) {
            press.dragging = true;
            if (press.pressed != press.dragTarget) { // the drag takes the pointer away from what was pressed
                // With both references emptied, the release sends neither a second pointer-up nor
                // a click. An object that is both pressed and dragged skips this and can still be
                // clicked after the drag.
                press.clickTarget = nullptr;
                Send(std::exchange(press.pressed, nullptr).get(), &IPointerUpHandler::OnPointerUp, pointer);
            }
        }
        if (press.dragging) {
            Send(press.dragTarget.get(), &IDragHandler::OnDrag, pointer);
        }
    }

    void OnUp(PointerEvent* pointer) {
        // Taken out of the map before any handler runs, so the finger's next press starts from an
        // empty entry.
        const Press press = std::exchange(_presses[pointer->pointerId], {});
        pointer->hitObject = EventSystem::Raycast(pointer->position);
        // Decided before pointer-up is sent, since that handler may move or hide elements. Sliding
        // off the target before letting go gives no click; two nulls compare equal, but `Send`
        // ignores a null target.
        const bool clicked = press.clickTarget == FindHandler<IPointerClickHandler>(pointer->hitObject);
        Send(press.pressed.get(), &IPointerUpHandler::OnPointerUp, pointer);
        if (clicked) {
            Send(press.clickTarget.get(), &IPointerClickHandler::OnPointerClick, pointer);
        }
    }

    std::map<int, Press> _presses; // by finger
};

}

EventSystem* EventSystem::current() {
    const auto& systems = App::Get<PointerRouter>().systems;
    return systems.empty() ? nullptr : systems.back();
}

SceneObject* EventSystem::Raycast(Vector2 screenPoint) {
    return App::Get<Canvases>().Raycast(screenPoint);
}

std::optional<Vector2> EventSystem::FindTouchPoint(const SceneObject& element) {
    const auto* rect = element.GetComponent<RectTransform>();
    // With no event system enabled a press would reach nobody, so no point is offered.
    if (!rect || !current()) {
        return {};
    }
    Layout::RebuildDirty();
    const Rect area = rect->screenRect();
    // Tries up to 25 points, the middle row first. For an area at (100, 200) of size 200 by 100,
    // the first is (200, 250) and the next (160, 250).
    for (const float y : TouchShares) {
        for (const float x : TouchShares) {
            const Vector2 point = area.position + area.size * Vector2(x, y);
            const SceneObject* hit = Rect{{}, Screen::size()}.Contains(point) ? Raycast(point) : nullptr;
            if (hit && hit->transform()->IsChildOf(element.transform())) {
                return point;
            }
        }
    }
    return {};
}

bool EventSystem::IsPointerOverElement(int finger) const {
    for (const PointerEvent* touch : Input::Get().touches()) {
        if (touch->pointerId == finger) {
            return Raycast(touch->position) != nullptr;
        }
    }
    return finger == 0 && Raycast(Input::Get().mousePosition());
}

void EventSystem::OnEnable() {
    App::Get<PointerRouter>().systems.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(App::Get<PointerRouter>().systems, this);
}
