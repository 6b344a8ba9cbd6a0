#pragma once

#include "Scene/SceneObject.h"

class Rigidbody;

/// Hangs the rigid body on its object from a hinge that is fixed to the object's parent. Angles count from the pose
/// that the object wakes in, and a spring pulls it back there.
///
///     "Rigidbody": { "useGravity": false },
///     "BoxCollider": { "size": [1, 2, 0.1], "center": [0.5, 1.1, 0] },
///     "HingeJoint": { "limits": [-100, 100], "spring": 40, "damper": 6 }
class HingeJoint final : public Component {
public:
    void Describe(Fields& fields) override;

    /// In degrees about the axis.
    float angle() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DynamicBody;

    void FixedUpdate() override;
    void MarkBodyChanged();
    /// Where the object is in the world when the angle is 0.
    Placement RestPose() const;

    Vector3 _anchor;
    Vector3 _axis = Vectors::Up;
    /// The least and the greatest angle; without them it turns freely.
    std::optional<Vector2> _limits;
    /// Angular acceleration for each unit of angle, and against each unit of angular speed.
    float _spring = 0;
    float _damper = 0;

    Ref<Rigidbody> _body;
    Placement _localRestPose;
    bool _isAttached = false;
};
