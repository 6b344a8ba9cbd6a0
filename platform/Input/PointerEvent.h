#pragma once

#include "Core/Math.h"
#include "Scene/SceneObject.h"

enum class PointerButton { Primary, Secondary, Middle };

/// What a pointer did in this frame. One that is up and did nothing is `Idle`.
enum class TouchPhase { Idle, Began, Moved, Stationary, Ended };

/// The live record of one finger, or of the mouse acting as one. `Input` owns it and keeps it up to date for as long as
/// the app runs, so whoever keeps the record of a press can follow that finger. Positions are in screen pixels, y up.
///
///     void Stick::OnDown(PointerEvent* pointer) { _pointer = pointer; } // a Ref<PointerEvent>
///     // and in later frames:
///     const Vector2 offset = _pointer->position - _pointer->pressPosition;
struct PointerEvent final : Object {
    int pointerId = 0;
    PointerButton button = PointerButton::Primary;
    TouchPhase phase = TouchPhase::Idle;
    bool isDown = false;
    Vector2 position;
    /// How far it moved in this frame.
    Vector2 delta;
    Vector2 pressPosition;
    /// The interface element that was under it at its latest press or release, if any.
    Ref<SceneObject> hitObject;
    /// Set by something that is drawn over the interface, to keep this press from reaching it.
    bool claimed = false;
};
