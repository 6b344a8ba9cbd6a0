/*
 * Keeps a Bullet body in step with a Rigidbody and its transform. Changes to the parts mostly just
 * set flags or take the body down; Prepare later rebuilds or resizes it as needed. Around a step,
 * BeforeStep hands the velocities to the solver and AfterStep fetches velocities and pose. Between
 * steps the transform shows a blend of _previous and _current, which ShowSolverPose undoes before
 * the solver's pose is needed again. Comparing the transform with _shown tells moves made by
 * others from the body's own.
 */
#include "Physics/Internal/DynamicBody.h"

#include "Physics/HingeJoint.h"
#include "Physics/Internal/PhysicsWorld.h"
#include "Physics/Physics.h"
#include "Physics/Rigidbody.h"

namespace {

/// A part that shifts less than this against its body has only suffered rounding.
constexpr float PartTolerance = 1e-3f;
/// Slower than this for two seconds, in units and radians a second, a body falls asleep.
constexpr float SleepSpeed = 0.05f;
constexpr float WakeMargin = 0.1f;
/// Keeps small debris from whirling.
constexpr float MaxSpin = 12;
/// The share of a body's smallest half size that is swept, so that it cannot jump through a floor.
constexpr float SweptShare = 0.8f;

Placement PoseOf(const Transform& transform) {
    return {transform.position(), transform.rotation()};
}

/// Drag slows by a rate; the solver wants the share of the speed that is lost in a second.
float Damping(float drag) {
    // Bullet keeps (1 - damping)^dt of the speed, which makes e^(-drag * dt) of it, whatever the
    // step's length. A drag of 1 gives a damping of about 0.63.
    return 1 - std::exp(-drag);
}

}

DynamicBody::DynamicBody(Rigidbody& owner) : _owner(owner), _world(PhysicsWorld::Get()) {
    _previous = _current = _shown = PoseOf(*owner.transform());
    _world.Add(*this);
}

DynamicBody::~DynamicBody() {
    Dismantle();
    _world.Remove(*this);
}

void DynamicBody::AddPart(ColliderProxy& part) {
    Dismantle();
    _parts.push_back({&part});
}

void DynamicBody::RemovePart(const ColliderProxy& part) {
    if (std::ranges::find(_parts, &part, &Part::proxy) != _parts.end()) {
        // This has to come before the part is erased: Dismantle wakes the neighbours within bounds
        // that still include the part, and the compound shape points to child shapes that the
        // parts own.
        Dismantle();
        std::erase_if(_parts, [&](const Part& known) { return known.proxy == &part; });
    }
}

void DynamicBody::OnPartChanged(const ColliderProxy& part) {
    const Part& built = *std::ranges::find(_parts, &part, &Part::proxy);
    const Placement pose = LocalPoseOf(part);
    // A different shape object or a shifted part calls for a rebuild, a different form alone only
    // for a resize. The absolute value is there because q and -q are the same rotation. The limit
    // of 1 - 1e-6 lets turns of up to about 0.16 degrees pass as rounding.
    _isChanged |= built.shape != part.shape || glm::distance(pose.position, built.localPose.position) > PartTolerance ||
                  std::abs(glm::dot(pose.rotation, built.localPose.rotation)) < 1 - PartTolerance * PartTolerance;
    _isResized |= built.form != part.form;
}

const ColliderProxy* DynamicBody::part(int index) const {
    // Build adds the child shapes in the order of _parts, so an index into the compound shape
    // finds its part here.
    return index >= 0 && index < std::ssize(_parts) ? _parts[index].proxy : nullptr;
}

void DynamicBody::WakeIfNear(const Bounds& changed, Layer layer) {
    if (_body && !_body->isActive() && _owner._collidesWith.Contains(layer) &&
        bounds().Intersects({changed.center, changed.size + 2 * WakeMargin})) {
        _body->activate();
    }
}

void DynamicBody::ShowSolverPose() {
    // What others did to the transform must be taken over first, or showing _current would
    // overwrite it.
    FollowTransform(false);
    if (!_showsCurrent) {
        Show(_current);
        _showsCurrent = true;
    }
}

void DynamicBody::BeforeStep() {
    _previous = _current;
    // Comes after _previous is set, so that a turn made by others is blended from the old
    // rotation, and before Prepare, which builds at _current and must know whether the hinge has
    // to be rebuilt.
    FollowTransform(true);
    Prepare();
    if (!_body) {
        // Nothing is left of it, and it waits where it is until it grows again.
        _owner._velocity = _owner._angularVelocity = Vectors::Zero;
        return;
    }
    const float speed = std::max(glm::length(_owner._velocity), glm::length(_owner._angularVelocity));
    // Activating resets the sleep timer, so a waking body slower than SleepSpeed is left alone and
    // can doze off. A sleeping one wakes at any speed above 0.
    if (speed > (_body->isActive() ? SleepSpeed : 0)) {
        _body->activate();
    }
    _body->setLinearVelocity(ToBullet(_owner._velocity));
    _body->setAngularVelocity(ToBullet(Math::ClampLength(_owner._angularVelocity, MaxSpin)));
}

void DynamicBody::AfterStep() {
    if (!_body) {
        return;
    }
    _owner._velocity = FromBullet(_body->getLinearVelocity());
    _owner._angularVelocity = FromBullet(_body->getAngularVelocity());
    if (!_body->isActive()) {
        return;
    }
    const btTransform& pose = _body->getWorldTransform();
    // With every rotation axis frozen the old rotation stays as it is, rather than picking up
    // rounding on its way through the solver's matrix.
    if (_owner.FreeAxes(RigidbodyConstraints::FreezeRotationX) != Vectors::Zero) {
        _current.rotation = FromBullet(pose.getRotation());
    }
    // MassPose already uses the new rotation here. If the solver's origin is exactly what the
    // current pose gives, the position is kept, so converting there and back cannot make a resting
    // body creep. Otherwise the offset is taken off: an origin at y = 2 with an offset of 0.5 and
    // no rotation puts the object at y = 1.5.
    if (pose.getOrigin() != MassPose().getOrigin()) {
        _current.position = FromBullet(pose.getOrigin()) - _current.rotation * _massOffset;
    }
    if (_current.position != _previous.position || _current.rotation != _previous.rotation) {
        Show(_current);
    }
}

void DynamicBody::ShowPoseBetweenSteps(float fraction) {
    FollowTransform(false);
    if (_current.position != _previous.position || _current.rotation != _previous.rotation) {
        Show({Math::Lerp(_previous.position, _current.position, fraction),
              Math::Slerp(_previous.rotation, _current.rotation, fraction)});
        _showsCurrent = false;
    }
}

Bounds DynamicBody::bounds() const {
    Bounds all = _parts.empty() ? Bounds{_current.position} : _parts.front().proxy->bounds;
    for (const Part& part : _parts) {
        all.Encapsulate(part.proxy->bounds);
    }
    return all;
}

Vector3 DynamicBody::CenterOfMass() {
    _world.Refresh();
    // Only Build computes _massOffset, so a pending rebuild has to happen before it is read.
    Prepare();
    return _owner.transform()->position() + _owner.transform()->rotation() * _massOffset;
}

Vector3 DynamicBody::SpinFrom(Vector3 impulse) {
    _world.Refresh();
    Prepare();
    return _body ? FromBullet(_body->getInvInertiaTensorWorld() * ToBullet(impulse)) : Vectors::Zero;
}

void DynamicBody::FollowTransform(bool smoothTurn) {
    const Placement pose = PoseOf(*_owner.transform());
    const bool moved = pose.position != _shown.position;
    const bool turned = pose.rotation != _shown.rotation;
    if (!moved && !turned) {
        return;
    }
    if (moved) {
        _previous.position = _current.position = pose.position;
    }
    if (turned) {
        _current.rotation = pose.rotation;
        _previous.rotation = smoothTurn ? _previous.rotation : pose.rotation;
    }
    _shown = pose;
    // The hinge goes along with the parent.
    _isChanged |= _hinge != nullptr;
    if (_body) {
        _body->setCenterOfMassTransform(MassPose());
        _body->activate();
    }
}

void DynamicBody::Show(const Placement& pose) {
    _owner.transform()->SetPositionAndRotation(pose.position, pose.rotation);
    // Reading the pose back matters because FollowTransform compares exactly: a value that the
    // transform rounds would otherwise look like a move by someone else.
    _shown = PoseOf(*_owner.transform());
}

Placement DynamicBody::LocalPoseOf(const ColliderProxy& part) const {
    const Placement body = PoseOf(*_owner.transform());
    const Quaternion toBody = glm::conjugate(body.rotation);
    return {toBody * (FromBullet(part.object.getWorldTransform().getOrigin()) - body.position),
            toBody * part.collider->transform()->rotation()};
}

btTransform DynamicBody::MassPose() const {
    return ToBullet(Placement{_current.position + _current.rotation * _massOffset, _current.rotation});
}

void DynamicBody::Prepare() {
    const bool isCollapsed = IsCollapsed(*_owner.transform());
    // A rebuild takes in new sizes too, so it goes before a resize. While the object is scaled to
    // nothing the body is taken down and not built again.
    if (_isChanged || isCollapsed) {
        Dismantle();
    } else if (_isResized && _body) {
        Resize();
    }
    if (!_body && !isCollapsed) {
        Build();
    }
}

void DynamicBody::Build() {
    _world.solver().RequireRoom();
    _massOffset = Vectors::Zero;
    for (Part& part : _parts) {
        part.shape = part.proxy->shape;
        part.form = part.proxy->form;
        part.localPose = LocalPoseOf(*part.proxy);
        // The centre of mass is the plain mean of the parts' origins, whatever their sizes: parts
        // at y = 0 and y = 2 give 1. It must be complete before the children are added, since
        // Bullet takes the compound's origin as the centre of mass and each child is shifted by
        // it.
        _massOffset += part.localPose.position / static_cast<float>(_parts.size());
    }
    _shape = std::make_unique<btCompoundShape>(false);
    for (const Part& part : _parts) {
        _shape->addChildShape(ToBullet(Placement{part.localPose.position - _massOffset, part.localPose.rotation}),
                              part.shape.get());
    }

    btRigidBody::btRigidBodyConstructionInfo info(_owner._mass, nullptr, _shape.get());
    info.m_startWorldTransform = MassPose();
    info.m_friction = _owner._friction;
    info.m_restitution = _owner._bounciness;
    info.m_linearDamping = Damping(_owner._drag);
    info.m_angularDamping = Damping(_owner._angularDrag);
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = SleepSpeed;
    _body = std::make_unique<btRigidBody>(info);
    _body->setUserPointer(this);
    _body->setLinearFactor(ToBullet(_owner.FreeAxes(RigidbodyConstraints::FreezePositionX)));
    _body->setAngularFactor(ToBullet(_owner.FreeAxes(RigidbodyConstraints::FreezeRotationX)));
    FitToShape();

    _world.solver().world().addRigidBody(_body.get(),
                                         static_cast<int>(LayerMask::Only(_owner.sceneObject()->layer).bits),
                                         static_cast<int>(_owner._collidesWith.bits));
    // Adding a body to the world gives it the world's gravity, so its own has to be set
    // afterwards.
    _body->setGravity(ToBullet(_owner._useGravity ? Physics::Gravity : Vectors::Zero));
    BuildHinge();
    _isChanged = _isResized = false;
}

// A part that a tween scales changes its size every step; the body keeps its motion, contacts and joint meanwhile.
void DynamicBody::Resize() {
    for (Part& part : _parts) {
        part.form = part.proxy->form;
    }
    // The children are the colliders' own shapes, which have been scaled in place; only what the
    // compound and the body derive from them is out of date. Local poses and _massOffset stay as
    // built.
    _shape->recalculateLocalAabb();
    FitToShape();
    _world.solver().world().updateSingleAabb(_body.get());
    _body->activate();
    _isResized = false;
}

/// The inertia and the sweep against tunnelling that the shape's size gives.
void DynamicBody::FitToShape() {
    btVector3 inertia = ToBullet(Vector3(_owner._mass));
    if (!_parts.empty()) {
        _shape->calculateLocalInertia(_owner._mass, inertia);
        btVector3 min;
        btVector3 max;
        _shape->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 extents = (max - min) / 2;
        // Bullet starts to sweep once a step moves the body further than the threshold. A sphere
        // of radius 0.5 gets a threshold of 0.5 and a swept radius of 0.4.
        _body->setCcdMotionThreshold(extents[extents.minAxis()]);
        _body->setCcdSweptSphereRadius(extents[extents.minAxis()] * SweptShare);
    }
    _body->setMassProps(_owner._mass, inertia);
    // setMassProps sets the local inertia only; SpinFrom reads the one in world axes, which is
    // worked out here.
    _body->updateInertiaTensor();
}

void DynamicBody::BuildHinge() {
    const auto* joint = _owner.GetComponent<HingeJoint>();
    if (!joint || !joint->_isAttached) {
        return;
    }
    // The solver's hinge turns about the z axis of its frames.
    const Quaternion frame = Math::FromToRotation(Vectors::Forward, joint->_axis);
    // The anchor is in the object's own units, so the scale is applied before it is used beside
    // _massOffset, which is in world units.
    const Vector3 anchor = joint->_anchor * _owner.transform()->lossyScale();
    const Placement rest = joint->RestPose();
    _hinge = std::make_unique<btHingeConstraint>(
        *_body, _world.solver().ground(), ToBullet(Placement{anchor - _massOffset, frame}),
        ToBullet(Placement{rest.position + rest.rotation * anchor, rest.rotation * frame}));
    if (joint->_limits) {
        _hinge->setLimit(joint->_limits->x * Math::Deg2Rad, joint->_limits->y * Math::Deg2Rad);
    }
    _world.solver().world().addConstraint(_hinge.get());
}

void DynamicBody::Dismantle() {
    // The constraint refers to the body and the body to the shape, so they go in that order. The
    // neighbours are woken because a sleeping body would otherwise stay hanging where its support
    // was. The velocities live on in the owner, and BeforeStep gives them to the next body.
    // Calling this with nothing built does nothing.
    if (_hinge) {
        _world.solver().world().removeConstraint(_hinge.get());
    }
    if (_body) {
        _world.WakeBodiesNear(bounds(), _owner.sceneObject()->layer);
        _world.solver().world().removeRigidBody(_body.get());
    }
    _hinge.reset();
    _body.reset();
    _shape.reset();
}
