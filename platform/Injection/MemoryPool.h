#pragma once

#include "Injection/Container.h"

/// Where a pool's items come from.
struct PoolSource {
    Ref<Component> original;
    /// The items are made under an object of this name, which pools of one scene share.
    std::string groupName;
    /// Empty leaves an item the name it gets as a copy.
    std::string itemName;
    int initialSize = 0;
};

/// The part of `MemoryPool` that does not depend on the type of its items.
class MemoryPoolBase : public Service {
public:
    explicit MemoryPoolBase(PoolSource source) : _source(std::move(source)) {}

    void Inject(Injector& inject) override { inject(_container); }
    void Construct() override;

    int freeCount() const { return static_cast<int>(_free.size()); }

protected:
    Component* Take();
    /// False, with an error, if the item is in the pool already.
    bool Return(Component* item);
    Transform* group();

private:
    virtual void NotifyCreated(Component* item) = 0;
    Component* Create();

    PoolSource _source;
    Ref<Container> _container;
    Ref<Transform> _group;
    std::vector<Ref<Component>> _free;
};

/// Reuses injected copies of one template. The scene owns the items. Unless a subclass says otherwise, an item is
/// active while it is out, and goes back under the pool's group when it returns.
///
///     container->Bind<MemoryPool<CoinView>>(PoolSource{coinTemplate, "Coins"});
///     CoinView* coin = pool->Spawn();
///     pool->Despawn(coin);
template <class Item, class... Args>
class MemoryPool : public MemoryPoolBase {
public:
    using MemoryPoolBase::MemoryPoolBase;

    Item* Spawn(Args... args) {
        auto* item = static_cast<Item*>(Take());
        OnSpawned(item);
        Reinitialize(item, std::move(args)...);
        return item;
    }

    void Despawn(Item* item) {
        if (Return(item)) {
            OnDespawned(item);
        }
    }

protected:
    virtual void OnCreated(Item* item) { item->sceneObject()->SetActive(false); }
    virtual void OnSpawned(Item* item) { item->sceneObject()->SetActive(true); }
    virtual void Reinitialize(Item*, Args...) {}
    virtual void OnDespawned(Item* item) {
        item->sceneObject()->SetActive(false);
        item->transform()->SetParent(group(), false);
    }

private:
    void NotifyCreated(Component* item) final { OnCreated(&dynamic_cast<Item&>(*item)); }
};
