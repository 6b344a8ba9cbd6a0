#pragma once

#include "KorvaltCore.Game/API/JoystickAgents.h"
#include "KorvaltCore.Game/Views/UI/CoreUIView.h"

namespace KorvaltCore::Game {

/// The joystick that appears under the finger.
class JoystickView final : public Implements<CoreUIView, IJoystickScreenAgent> {
public:
    void Describe(Fields& fields) override;

    void JoystickStartUsing() override { Show(); }
    void JoystickStopUsing() override { Hide(); }
    void UpdateJoystickPosition(Vector2 position) override;
    void UpdateJoystickDirection(Vector2 direction) override;

private:
    Ref<RectTransform> _pointer;
};

/// A joystick that stays in its place, with a touch area of its own.
class FixedJoystickView final : public Implements<CoreUIView, IFixedJoystickScreenAgent> {
public:
    void Describe(Fields& fields) override;

    const std::string& id() const override { return _id; }
    void JoystickStartUsing() override {}
    void JoystickStopUsing() override;
    bool IsPointerInside(Vector2 position) const override;
    void UpdateJoystickDirection(Vector2 direction) override;

private:
    Ref<RectTransform> _pointer;
    Ref<RectTransform> _bounds;
    std::string _id;
};

}
