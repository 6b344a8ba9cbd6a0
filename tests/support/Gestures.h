#pragma once

#include "Host/HeadlessHost.h"
#include "Input/Input.h"
#include "UI/EventSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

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

/// A finger on the on-screen joystick. It goes down at `home` on the first lean and stays down until `Lift`; a
/// lean of length 1 in the world's x and z walks at full speed, since the camera looks along +z.
class JoystickFinger {
public:
    /// By default it goes down mid-screen on the headless host and leans within the joystick's reach, so that its base
    /// stays put.
    explicit JoystickFinger(Vector2 home = {270, 300}, float reach = 55) : _home(home), _reach(reach) {}

    /// Leans that way for one frame.
    void Steer(Vector3 direction) {
        if (!_down) {
            _down = true;
            Press(_home);
        }
        MoveTo(_home + Vector2(direction.x, direction.z) * _reach);
    }

    void Lift() {
        if (_down) {
            _down = false;
            Release();
        }
    }

    /// Walks the body there and lets go; false if it is not within `tolerance` after that many frames.
    [[nodiscard]] bool WalkTo(const Transform& body, Vector3 target, float tolerance, int maxFrames) {
        bool arrived = false;
        for (int frame = 0; frame < maxFrames && !arrived; ++frame) {
            Vector3 away = target - body.position();
            away.y = 0;
            const float distance = glm::length(away);
            arrived = distance <= tolerance;
            if (!arrived) {
                // Slows down near the end, so as not to overshoot.
                Steer(away / distance * std::clamp(distance, 0.35f, 1.0f));
            }
        }
        Lift();
        return arrived;
    }

private:
    Vector2 _home;
    float _reach;
    bool _down = false;
};

}
