#pragma once

#include "Injection/Factory.h"
#include "Injection/MemoryPool.h"
#include "KorvaltCore.Game/LevelSystem/LevelItem.h"
#include "KorvaltCore.Game/Misc/BoundsMB.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "Physics/Collider.h"
#include "Physics/Rigidbody.h"

namespace KorvaltCore::Game {

class SoftCurrencyConsumer;
class VfxStack;

/// One look of a money pick-up, with the colliders that fit it.
class SC3DVariant final : public Component {
public:
    void Describe(Fields& fields) override;

    Collider* collider() const { return _collider; }
    Collider* sensor() const { return _sensor; }

private:
    Ref<Collider> _collider;
    Ref<Collider> _sensor;
};

/// Money lying in the world, which a consumer picks up by touching it.
class SoftCurrencyView : public LevelItem, public IContactListener {
public:
    class Pool;
    class Factory;

    void Describe(Fields& fields) override;

    int capacity() const { return _capacity; }
    /// Also shows the variant that fits the amount.
    void SetCapacity(int value);
    void SetVariant(int index);
    SC3DVariant* activeVariant() const { return _activeVariant; }
    /// Null if it has none.
    Rigidbody* rigidbody() const { return _rigidbody.value(); }

    /// Lets it fall and bounce.
    void SetDynamic();
    /// Stops it where it is, for code to carry about.
    void SetPortable();

    bool returnToPoolOnPickUp = true;
    bool pickable = true;
    /// That one cannot pick it up.
    Ref<SoftCurrencyConsumer> spawnedBy;

protected:
    virtual void OnPickUp() {}

private:
    void OnTriggerEnter(Collider* other) override;
    void SetPhysical(bool physical);

    std::vector<Ref<SC3DVariant>> _variants; // from small amounts to large
    int _capacity = 0;
    Ref<SC3DVariant> _activeVariant;
    CachedComponent<Rigidbody> _rigidbody{this};
    CachedComponent<BoundsMB> _boundsMb{this};
};

/// Hands out pick-ups that are active and pickable.
class SoftCurrencyView::Pool final : public MemoryPool<SoftCurrencyView> {
public:
    using MemoryPool::MemoryPool;

private:
    void OnSpawned(SoftCurrencyView* view) override;
    void OnDespawned(SoftCurrencyView* view) override;
};

class SoftCurrencyView::Factory final : public PlaceholderFactory<SoftCurrencyView> {};

class BillScView final : public SoftCurrencyView {};

/// A pick-up that sparkles when it is taken.
class GemScView final : public SoftCurrencyView {
public:
    void Inject(Injector& inject) override;

private:
    void OnPickUp() override;

    Ref<VfxStack> vfxStack;
};

}
