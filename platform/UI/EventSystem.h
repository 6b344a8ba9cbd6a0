#pragma once

#include "UI/PointerHandlers.h"

/// Sends the app's pointers to the interface, for as long as at least one of these is enabled; a second one changes
/// nothing.
///
///     { "name": "EventSystem", "components": { "EventSystem": {} } }
///     if (EventSystem::current()->IsPointerOverElement()) { return; }
///     if (const auto point = EventSystem::FindTouchPoint(*button->sceneObject())) { Input::Get().Press(*point); }
class EventSystem final : public Component {
public:
    /// The one enabled last, or null.
    static EventSystem* current();

    /// The topmost element that stops a pointer at this point, or null.
    static SceneObject* Raycast(Vector2 screenPoint);
    /// A point of the screen at which a press lands on the element or on something inside it; nothing if it is hidden,
    /// covered or off the screen. For whatever plays the game as a person would.
    static std::optional<Vector2> FindTouchPoint(const SceneObject& element);

    /// Finger 0 counts while it is up too, as the mouse.
    bool IsPointerOverElement(int finger = 0) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
