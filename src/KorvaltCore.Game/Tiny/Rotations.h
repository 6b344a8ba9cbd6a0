#pragma once

#include "KorvaltCore.Game/Tiny/TinyBehaviour.h"

namespace KorvaltCore::Game {

/// Looks at a target.
class AimTarget final : public TinyBehaviourUpdate {
public:
    void Describe(Fields& fields) override;

    Vector3 rotationAxes = Vectors::One; // 0 drops an axis
    Ref<Transform> target;

private:
    void UpdateSelf(float dt) override;
};

/// Holds its world angles however its parent turns.
class KeepRotation final : public TinyBehaviourUpdate {
public:
    void Describe(Fields& fields) override;

private:
    void UpdateSelf(float dt) override;

    Vector3 _angles;
};

/// Eases each of its world angles towards a target's, without wrapping round.
class LerpRotation final : public TinyBehaviourUpdate {
public:
    void Describe(Fields& fields) override;

private:
    void UpdateSelf(float dt) override;

    Ref<Transform> _target;
    Vector3 _offset;
    float _speed = 0;
};

/// Spins about one of its own axes.
class SimpleRotate final : public TinyBehaviourUpdate {
public:
    void Describe(Fields& fields) override;

private:
    void UpdateSelf(float dt) override;

    Vector3 _axis = Vectors::Up;
    float _speed = 180; // degrees a second
};

}
