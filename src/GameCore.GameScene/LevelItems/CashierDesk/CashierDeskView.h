#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/Tiny/PointsCollectors/PointsCollector.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/ExtInteractItem.h"
#include "KorvaltCore.IdleArcade/LevelItems/Money/MoneyStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitView.h"

namespace GameCore::GameScene {

class CashierDeskInteractItem;

/// The store's till: visitors with a pack queue in front of it, and their money lands on its pile.
class CashierDeskView final : public UnitView {
public:
    void Describe(Fields& fields) override;

    /// What waiting visitors face.
    Transform* visitorLookDirection() const { return _visitorLookDirection; }
    /// The queue's places, the first in front of the desk.
    PointsCollector* waitPoints() const { return _waitPoints; }
    MoneyStorageModule* moneyStorageModule() const { return _moneyStorageModuleCached.value(); }
    CashierDeskInteractItem* interactItem() const { return _interactItemCached.value(); }

private:
    Ref<Transform> _visitorLookDirection;
    Ref<PointsCollector> _waitPoints;
    CachedComponent<MoneyStorageModule> _moneyStorageModuleCached{this};
    CachedComponent<CashierDeskInteractItem> _interactItemCached{this};
};

/// Only the player serves the desk; assistants never do.
class CashierDeskInteractItem final : public ExtInteractItem<CashierDeskView> {
public:
    bool CanInteract(InteractorCharacterModel* interactorModel) override;
};

}
