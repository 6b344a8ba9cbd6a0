#include "Physics/Mover.h"

#include "Core/Fields.h"
#include "Core/Time.h"
#include "Physics/Internal/PhysicsWorld.h"
#include "Physics/Physics.h"

CONTENT_TYPE(Mover);

namespace {

/// How far below the feet the ground is always felt.
constexpr float SensorSlack = 0.02f;
/// Feet this close to the ground are on it, so that a standing character is perfectly still.
constexpr float GroundTolerance = 0.001f;
/// The share of a step's height that is made up in one physics step.
constexpr float StepEasing = 0.5f;
/// The gap that is kept to a wall.
constexpr float Skin = 0.005f;
/// A surface whose normal has less than this of horizontal length, squared, is a floor or a ceiling.
constexpr float LeastWallSteepness = 0.04f;
/// Sliding along one wall may lead into another.
constexpr int SlidePasses = 4;

template <class T>
T* Require(SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component ? component : object.AddComponent<T>();
}

}

void Mover::Describe(Fields& fields) {
    fields("height", _height);
    fields("radius", _radius);
    fields("stepHeight", _stepHeight);
    fields.Require(_radius > 0 && _height - _stepHeight >= 2 * _radius,
                   "height must leave room for the radius twice above stepHeight");
}

void Mover::Awake() {
    _capsule = Require<CapsuleCollider>(*sceneObject());
    _capsule->SetSize(_radius, _height - _stepHeight);
    _capsule->SetCenter({0, (_height + _stepHeight) / 2, 0});

    _body = Require<Rigidbody>(*sceneObject());
    _body->_friction = 0;
    _body->_solidChildren = false;
    _body->SetUseGravity(false);
    _body->SetFreezeRotation(true);
    _body->Reregister();
}

void Mover::CheckForGround() {
    const float above = _stepHeight + _radius;
    const float below = _isSensorExtended ? _stepHeight + SensorSlack : SensorSlack;
    const auto ground = Physics::Raycast(
        {transform()->position() + Vectors::Up * above, Vectors::Down}, above + below,
        {.layers = _body->_collidesWith, .triggers = QueryTriggerInteraction::Ignore, .sceneryOnly = true});
    _isGrounded = ground.has_value();
    _groundOffset = ground && std::abs(above - ground->distance) > GroundTolerance ? above - ground->distance : 0;
}

void Mover::SetVelocity(Vector3 velocity) {
    velocity.y += _groundOffset * StepEasing / Time::fixedDeltaTime();
    _body->SetVelocity(SlideAlongWalls(velocity));
}

Vector3 Mover::SlideAlongWalls(Vector3 velocity) const {
    if (!_capsule->_proxy || (velocity.x == 0 && velocity.z == 0)) {
        return velocity;
    }
    const float reach = glm::length(velocity) * Time::fixedDeltaTime() + Skin;
    const auto gaps = PhysicsWorld::Get().GapsToObstacles(*_capsule->_proxy, reach);
    for (int pass = 0; pass < SlidePasses; ++pass) {
        for (const Geometry::Gap& gap : gaps) {
            const Vector3 away(gap.normal.x, 0, gap.normal.z);
            const float allowed = std::max(0.0f, gap.distance - Skin) / Time::fixedDeltaTime();
            const float excess = -glm::dot(velocity, away) - allowed;
            if (excess > 0 && Math::SqrLength(away) > LeastWallSteepness) {
                velocity += away * (excess / Math::SqrLength(away));
            }
        }
    }
    return velocity;
}
