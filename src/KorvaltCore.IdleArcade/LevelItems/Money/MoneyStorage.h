#pragma once

#include "Injection/Container.h"
#include "KorvaltCore.Game/Core/CoreBehaviour.h"
#include "KorvaltCore.Game/LevelSystem/LevelItem.h"
#include "KorvaltCore.Game/Misc/BoundsMB.h"
#include "KorvaltCore.Game/Misc/CachedChildrenList.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.Game/Presenters/SoftCurrencyPresenter.h"
#include "KorvaltCore.Game/SaveProperties/SaveProperty.h"
#include "KorvaltCore.Game/Tiny/BoundsMbs/BoundsMBArrangeChildren.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/ExtInteractItem.h"
#include "KorvaltCore.Plugins/Pools/SimplePool.h"

namespace KorvaltCore::IdleArcade {

class InteractorCharacterModel;
class PopUpSpawnerController;

class MoneyStorageInteractItem;

/// A pile of money that waits for the player. The saved amount is the truth; the bills are only a picture of it.
class MoneyStorage final : public Implements<LevelItem, IInitializable> {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;
    void Initialize() override;

    /// Must come before anything reads the amount.
    void SetSaveKey(const std::string& saveKey);
    int amountCollected() const;
    MoneyStorageInteractItem* interactItem() const;

    /// Builds the pile for the saved amount, on top of any bills that are there.
    void Restore();
    std::vector<BoundsMB*> Create(int count);
    /// Stores the amount at once, and lets at most `count` bills jump onto the pile.
    void AddWithAnimation(Vector3 spawnPosition, int amount, int count, float delay);

    std::shared_ptr<TheSaveProperty<int>> amountCollectedSaveProperty;
    TheSignal<> onPickUp;

private:
    void OnInteract();

    Ref<SoftCurrencyPresenter> softCurrencyPresenter;
    Ref<PlayerSoftCurrencyCollectModel> playerSoftCurrencyCollectModel;
    Ref<PopUpSpawnerController> popUpSpawnerController;
    Ref<InitializableManager> initializableManager;

    Ref<BoundsMB> _moneyTemplate;
    Ref<BoundsMBArrangeChildren> _arrangeChildrenContainer;
    int _startAmount = 0;
    bool _autoRestore = true;
    int _maxAmountOnRestore = 200;
    int _amountPerOneOnRestore = 10;
    /// The most bills that get a coin pop-up when the pile is collected.
    int _popUpSpawnMaxAmount = 40;
    SimplePool<Ref<BoundsMB>> _pool{[this] { return Instantiate(_moneyTemplate, transform()); }};
    std::vector<Ref<BoundsMB>> _bills; // in the order they were added
    CachedComponent<MoneyStorageInteractItem> _interactItemCached{this};
};

/// Only the player collects.
class MoneyStorageInteractItem final : public ExtInteractItem<MoneyStorage> {
public:
    bool CanInteract(InteractorCharacterModel* interactorModel) override;
};

/// Gives a unit's money storage the name of this object as its save key.
class MoneyStorageModule final : public InjCoreBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct() override { _moneyStorage->SetSaveKey(name()); }

    MoneyStorage* moneyStorage() const { return _moneyStorage; }

private:
    Ref<MoneyStorage> _moneyStorage;
};

/// A room's free storages.
class MoneyStoragesList final : public CachedChildrenList<MoneyStorage> {};

}
