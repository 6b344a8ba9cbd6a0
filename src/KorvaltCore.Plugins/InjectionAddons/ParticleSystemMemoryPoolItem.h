#pragma once

#include "Injection/MemoryPool.h"
#include "KorvaltSignals.Runtime/Signals.h"
#include "Rendering/ParticleSystem.h"

namespace KorvaltCore::Tools {

/// A pooled particle effect, which goes back to its pool by itself when the particle system on its object stops.
class ParticleSystemMemoryPoolItem : public Component {
public:
    /// `Pool<>` is the pool of a plain effect, and `Pool<T>` that of a subclass. Both spawn at a world position.
    template <class T = void>
    class Pool;

    ParticleSystem* particleSystem();
    ParticleSystemMemoryPoolItem* SetMainColor(Color color);
    ParticleSystemMemoryPoolItem* SetStartSizeConstant(float value);

    KorvaltSignals::TheSignal<> onStopped;

protected:
    void Awake() override;

private:
    Ref<ParticleSystem> _particleSystemCached;
};

template <class T>
class ParticleSystemMemoryPoolItem::Pool : public MemoryPool<T, Vector3> {
public:
    using MemoryPool<T, Vector3>::MemoryPool;

protected:
    void OnSpawned(T* item) override {
        item->onStopped.Once(this, [this, item] { this->Despawn(item); });
    }
    void Reinitialize(T* item, Vector3 position) override {
        item->transform()->SetPosition(position);
        item->sceneObject()->SetActive(true);
    }
    void OnDespawned(T* item) override { item->sceneObject()->SetActive(false); }
};

/// It has an id, and puts an item back under its own parent, wherever a user has moved it.
template <>
class ParticleSystemMemoryPoolItem::Pool<void> final : public Pool<ParticleSystemMemoryPoolItem> {
public:
    Pool(PoolSource source, std::string id)
        : Pool<ParticleSystemMemoryPoolItem>(std::move(source)), id(std::move(id)) {}

    const std::string id;

private:
    void OnCreated(ParticleSystemMemoryPoolItem* item) override;
    void OnDespawned(ParticleSystemMemoryPoolItem* item) override;

    Ref<Transform> _originalParent;
};

}
