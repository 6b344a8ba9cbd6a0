/*
 * Keeps finished items on a free list, so that taking one makes a new copy only when nothing
 * usable is left.
 */
#include "Injection/MemoryPool.h"

namespace {

/// Marks the object that pools keep their items under.
class PoolGroup final : public Component {};

}

void MemoryPoolBase::Construct() {
    // Create does not put the item on the free list itself, so each round adds one.
    while (freeCount() < _source.initialSize) {
        _free.emplace_back(Create());
    }
}

Component* MemoryPoolBase::Take() {
    while (!_free.empty()) {
        Component* item = _free.back();
        _free.pop_back();
        // Empty references are dropped here, so `freeCount` can exceed what can still be handed
        // out.
        if (item) {
            return item;
        }
    }
    return Create();
}

bool MemoryPoolBase::Return(Component* item) {
    if (std::find(_free.begin(), _free.end(), item) != _free.end()) {
        Log::Error("\"{}\" was returned to its pool twice.", item->name());
        return false;
    }
    _free.emplace_back(item);
    return true;
}

Transform* MemoryPoolBase::group() {
    if (!_group) {
        const auto groups = Scenes::Get().FindComponents<PoolGroup>();
        const auto shared = std::ranges::find(groups, _source.groupName, &PoolGroup::name);
        _group =
            (shared != groups.end() ? *shared : _container->CreateComponent<PoolGroup>(_source.groupName))->transform();
    }
    return _group;
}

Component* MemoryPoolBase::Create() {
    Component* item = _container->Instantiate(_source.original, group());
    if (!_source.itemName.empty()) {
        item->sceneObject()->SetName(_source.itemName);
    }
    // Runs before anyone receives the item, so the default `OnCreated` deactivates it before
    // `OnSpawned` activates it.
    NotifyCreated(item);
    return item;
}
