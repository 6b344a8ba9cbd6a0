#pragma once

#include "Physics/Internal/ColliderProxy.h"

#include <btBulletDynamicsCommon.h>

class PhysicsWorld;

/// The solver's side of a rigid body that is active and not kinematic. During the fixed steps the transform holds the
/// solver's pose; for the rest of the frame it holds one between the last two steps.
class DynamicBody {
public:
    explicit DynamicBody(Rigidbody& owner);
    DynamicBody(const DynamicBody&) = delete;
    DynamicBody& operator=(const DynamicBody&) = delete;
    ~DynamicBody();

    void AddPart(ColliderProxy& part);
    void RemovePart(const ColliderProxy& part);
    /// A part's pose or shape is new; that matters only if it is new relative to the body.
    void OnPartChanged(const ColliderProxy& part);
    /// Null if there is no such part.
    const ColliderProxy* part(int index) const;
    void MarkChanged() { _isChanged = true; }
    /// Wakes it if something that it bumps into has changed within these bounds.
    void WakeIfNear(const Bounds& changed, Layer layer);

    void ShowSolverPose();
    void BeforeStep();
    void AfterStep();
    void ShowPoseBetweenSteps(float fraction);

    bool isAwake() const { return _body && _body->isActive(); }
    Bounds bounds() const;
    Vector3 CenterOfMass();
    /// The change of angular velocity that an angular impulse makes.
    Vector3 SpinFrom(Vector3 impulse);

private:
    struct Part {
        ColliderProxy* proxy;
        /// As the body was built with.
        std::shared_ptr<btCollisionShape> shape;
        ColliderShape form;
        Placement localPose;
    };

    /// Takes over whatever others have done to the transform. Only a turn made in a fixed step is smoothed.
    void FollowTransform(bool smoothTurn);
    void Show(const Placement& pose);
    Placement LocalPoseOf(const ColliderProxy& part) const;
    btTransform MassPose() const;
    void Prepare();
    void Build();
    /// Takes in parts that have only changed their size, on the body as it is.
    void Resize();
    void FitToShape();
    void BuildHinge();
    void Dismantle();

    Rigidbody& _owner;
    PhysicsWorld& _world;
    std::vector<Part> _parts;
    Vector3 _massOffset; // from the object's origin, in its own axes

    Placement _previous;
    Placement _current;
    Placement _shown; // as it was read back from the transform
    bool _showsCurrent = true;
    bool _isChanged = true;
    bool _isResized = false;

    std::unique_ptr<btCompoundShape> _shape;
    std::unique_ptr<btRigidBody> _body; // none while scaled to nothing
    std::unique_ptr<btHingeConstraint> _hinge;
};
