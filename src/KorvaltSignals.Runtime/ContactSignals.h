#pragma once

#include "KorvaltSignals.Runtime/Signals.h"
#include "Physics/Collider.h"

/// Relays of an object's contact reports as local signals.
///
///     ContactSignals::AddTriggerEnterSignal(sceneObject()).On(this, &Trap::Snap);
namespace KorvaltSignals::ContactSignals {

struct Contact {
    Ref<Collider> self;
    Ref<Collider> other;
    /// None for a trigger's report.
    std::optional<Collision> collision;
};

class ContactSignal final : public ASignal<Contact> {};

/// Turns one kind of report into dispatches of its signal.
class ContactListenerBase : public Component, public IContactListener {
public:
    /// Ends every subscription and removes the component.
    void Destroy();

    ContactSignal signal;

protected:
    ContactListenerBase() = default;

    void Awake() override;
    void Dispatch(Collider* other, std::optional<Collision> collision);

private:
    Contact _contact;
};

class CollisionEnter final : public ContactListenerBase {
    void OnCollisionEnter(const Collision& collision) override { Dispatch(collision.collider, collision); }
};

class CollisionStay final : public ContactListenerBase {
    void OnCollisionStay(const Collision& collision) override { Dispatch(collision.collider, collision); }
};

class CollisionExit final : public ContactListenerBase {
    void OnCollisionExit(const Collision& collision) override { Dispatch(collision.collider, collision); }
};

class TriggerEnter final : public ContactListenerBase {
    void OnTriggerEnter(Collider* other) override { Dispatch(other, std::nullopt); }
};

class TriggerStay final : public ContactListenerBase {
    void OnTriggerStay(Collider* other) override { Dispatch(other, std::nullopt); }
};

class TriggerExit final : public ContactListenerBase {
    void OnTriggerExit(Collider* other) override { Dispatch(other, std::nullopt); }
};

/// Each adds a listener to the object, and returns that listener's signal.
ContactSignal& AddCollisionEnterSignal(SceneObject* object);
ContactSignal& AddCollisionStaySignal(SceneObject* object);
ContactSignal& AddCollisionExitSignal(SceneObject* object);
ContactSignal& AddTriggerEnterSignal(SceneObject* object);
ContactSignal& AddTriggerStaySignal(SceneObject* object);
ContactSignal& AddTriggerExitSignal(SceneObject* object);

}
