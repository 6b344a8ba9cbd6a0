#pragma once

#include "Core/Math.h"
#include "Core/Ref.h"

class Collider;

/// A touch between two solid colliders, as one of them sees it.
struct Collision {
    /// The other one.
    Ref<Collider> collider;
    Vector3 point;
    /// Points away from the other collider.
    Vector3 normal;
};

/// For a component that wants to hear of the contacts of the colliders on its object and, if that object has a rigid
/// body, of all that body's colliders. Reports come after a physics step: exits first, then enters and stays.
///
/// Two colliders trigger each other when one is a trigger, at least one belongs to a rigid body, and not both to the
/// same. They collide when both are solid and one is on a dynamic body. A collider that is switched off leaves its
/// contacts with an exit; one that is destroyed leaves without a word.
///
///     class Trap final : public Component, public IContactListener {
///         void OnTriggerEnter(Collider* other) override { Snap(other->sceneObject()); }
///     };
class IContactListener : public Interface {
public:
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    /// On every step after the first, for as long as the contact lasts.
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
};
