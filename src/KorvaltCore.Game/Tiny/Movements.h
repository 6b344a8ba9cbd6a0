#pragma once

#include "KorvaltCore.Game/Tiny/TinyBehaviour.h"

namespace KorvaltCore::Game {

/// Shuttles between two local coordinates on one axis, from wherever it stands.
class BackAndForthMovement final : public TinyBehaviourUpdate {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void UpdateSelf(float dt) override;

    float _min = -5;
    float _max = 5;
    Tools::Axis3D _axis = Tools::Axis3D::X;
    float _speed = 1;

    std::optional<int> _coordinate; // the index of the axis
    float _time = 0;
};

/// Stays at an offset from a target.
class CopyPosition final : public TinyBehaviourUpdate {
public:
    void Describe(Fields& fields) override;

private:
    void UpdateSelf(float dt) override;

    Ref<Transform> _target;
    Vector3 _offset;
};

/// Trails a target at an offset; with a speed below 0, or when validated, it snaps there.
class FollowTarget final : public TinyBehaviourUpdate {
public:
    void Describe(Fields& fields) override;

    float speed = 0;
    Vector3 offset;
    Ref<Transform> target;

private:
    void UpdateSelf(float dt) override;
    void ValidateInternal(bool animate) override;
};

/// Bobs along an axis.
class WaveMovement final : public TinyBehaviourUpdate {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void UpdateSelf(float dt) override;

    float _frequency = 0; // radians a second
    float _amplitude = 0;
    float _offset = 0;
    Vector3 _axis;
    bool _applyOrigin = false; // about where it started, and not about its parent

    Vector3 _origin;
    float _time = 0;
};

}
