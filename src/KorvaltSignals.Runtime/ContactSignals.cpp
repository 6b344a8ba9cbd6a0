/*
 * Adds listener components to scene objects and relays their contact reports as signals. Awake
 * fills in the object's own collider once; each report then overwrites the rest of the same
 * contact and dispatches it.
 */
#include "KorvaltSignals.Runtime/ContactSignals.h"

namespace KorvaltSignals::ContactSignals {

CONTENT_TYPE(CollisionEnter);
CONTENT_TYPE(CollisionStay);
CONTENT_TYPE(CollisionExit);
CONTENT_TYPE(TriggerEnter);
CONTENT_TYPE(TriggerStay);
CONTENT_TYPE(TriggerExit);

void ContactListenerBase::Destroy() {
    signal.OffAll();
    RemoveComponent();
}

void ContactListenerBase::Awake() {
    _contact = {.self = GetComponent<Collider>()};
}

void ContactListenerBase::Dispatch(Collider* other, std::optional<Collision> collision) {
    _contact.other = other;
    _contact.collision = std::move(collision);
    // Dispatch takes the contact by value, so a nested report that overwrites the field does not
    // change what running handlers read.
    signal.Dispatch(_contact);
}

ContactSignal& AddCollisionEnterSignal(SceneObject* object) {
    return object->AddComponent<CollisionEnter>()->signal;
}

ContactSignal& AddCollisionStaySignal(SceneObject* object) {
    return object->AddComponent<CollisionStay>()->signal;
}

ContactSignal& AddCollisionExitSignal(SceneObject* object) {
    return object->AddComponent<CollisionExit>()->signal;
}

ContactSignal& AddTriggerEnterSignal(SceneObject* object) {
    return object->AddComponent<TriggerEnter>()->signal;
}

ContactSignal& AddTriggerStaySignal(SceneObject* object) {
    return object->AddComponent<TriggerStay>()->signal;
}

ContactSignal& AddTriggerExitSignal(SceneObject* object) {
    return object->AddComponent<TriggerExit>()->signal;
}

}
