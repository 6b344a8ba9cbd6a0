/*
 * Links the stop of a particle system to the pool. Awake passes the event on to the item's own
 * signal, and the pool listens to that signal once per spawn to take the item back. The setters
 * return the item, so that calls can be chained.
 */
#include "KorvaltCore.Plugins/InjectionAddons/ParticleSystemMemoryPoolItem.h"

namespace KorvaltCore::Tools {

CONTENT_TYPE(ParticleSystemMemoryPoolItem);

ParticleSystem* ParticleSystemMemoryPoolItem::particleSystem() {
    // Looked up on first use, so the setters do not depend on Awake having run.
    if (!_particleSystemCached) {
        _particleSystemCached = GetComponent<ParticleSystem>();
    }
    return &*_particleSystemCached;
}

ParticleSystemMemoryPoolItem* ParticleSystemMemoryPoolItem::SetMainColor(Color color) {
    particleSystem()->startColor = color;
    return this;
}

ParticleSystemMemoryPoolItem* ParticleSystemMemoryPoolItem::SetStartSizeConstant(float value) {
    particleSystem()->startSize.constant = value;
    return this;
}

void ParticleSystemMemoryPoolItem::Awake() {
    particleSystem()->onStopped.Add(this, [this] { onStopped.Dispatch(); });
}

void ParticleSystemMemoryPoolItem::Pool<void>::OnCreated(ParticleSystemMemoryPoolItem* item) {
    item->sceneObject()->SetActive(false);
    // One field serves the whole pool, and each creation overwrites it.
    _originalParent = item->transform()->parent();
}

void ParticleSystemMemoryPoolItem::Pool<void>::OnDespawned(ParticleSystemMemoryPoolItem* item) {
    item->sceneObject()->SetActive(false);
    item->transform()->SetParent(_originalParent);
}

}
