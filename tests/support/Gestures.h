#pragma once

#include "Host/HeadlessHost.h"
#include "Input/Input.h"
#include "UI/EventSystem.h"

#include <gtest/gtest.h>

/// What a finger does, through the real input queue. Each gesture runs the frames that it takes. Points are pixels from
/// the lower left of the screen.
///
///     ASSERT_TRUE(Gestures::Tap(dialog->btnClose()));
///     Gestures::Drag({270, 300}, {370, 300});
namespace Gestures {

inline void NextFrame() {
    App::Current().RunFrame(HeadlessHost::FrameSeconds);
}

inline void Press(Vector2 point, int finger = 0) {
    Input::Get().Press(point, finger);
    NextFrame();
}

inline void MoveTo(Vector2 point, int finger = 0) {
    Input::Get().Move(point, finger);
    NextFrame();
}

inline void Release(int finger = 0) {
    Input::Get().Release(finger);
    NextFrame();
}

inline void TapAt(Vector2 point) {
    Press(point);
    Release();
}

/// Presses and moves in even steps, and keeps the finger down.
inline void DragAndHold(Vector2 from, Vector2 to, int frames = 5) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

inline void Drag(Vector2 from, Vector2 to, int frames = 5) {
    DragAndHold(from, to, frames);
    Release();
}

/// Taps a scene object or a component's object, unless no finger could reach it.
template <class Pointer>
[[nodiscard]] testing::AssertionResult Tap(const Pointer& element) {
    const SceneObject& object = *element->sceneObject();
    if (!EventSystem::current()) {
        return testing::AssertionFailure() << "no EventSystem is enabled";
    }
    const auto point = EventSystem::FindTouchPoint(object);
    if (!point) {
        return testing::AssertionFailure() << object.path() << " is hidden, covered or off the screen";
    }
    TapAt(*point);
    return testing::AssertionSuccess();
}

}
