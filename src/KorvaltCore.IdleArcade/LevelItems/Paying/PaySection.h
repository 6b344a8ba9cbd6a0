#pragma once

#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/Views/CoreView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/ExtInteractItem.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {

class InteractorCharacterModel;

class PaySectionInteractItem;
class PaySpot;
class UnitView;

/// Something with a price, an amount paid so far and a state. Only its paying controller changes the state.
class PaySection : public CoreView {
public:
    int price() const { return _price; }
    int payed() const { return _payed; }
    int leftToPay() const { return std::max(0, Math::TruncateToInt(double(_price) - _payed)); }
    /// It is bought by a video instead of money.
    bool isRv() const { return _isRv; }
    PaySectionState state() const { return _state; }
    /// Null if its object carries another kind of item.
    PaySectionInteractItem* interactItem() const;
    /// Where the bills fly to.
    virtual Transform* payPoint() const = 0;

    /// Reports `onPayed` once nothing is left to pay, and only once for each price that is set.
    void Pay(int amount);
    void SetPrice(int value);
    void SetPayed(int value);
    void SetState(PaySectionState value);
    void SetAsRv(bool value);
    void NoMoney();

    /// Money was paid in and some is still owed. Whoever saves the amount does so now, in the frame it left the
    /// balance.
    TheSignal<PaySection*> onInstalment;
    TheSignal<PaySection*> onPayed;
    TheSignal<PaySectionState> onStateChanged;

protected:
    virtual void ValidateStateInternal() = 0;
    virtual void SetAsRvInternal(bool value) = 0;
    virtual void NoMoneyInternal() = 0;
    virtual void ValidatePriceInternal() = 0;
    virtual void OnPayed() { onPayed.Dispatch(this); }

private:
    int _price = 0;
    int _payed = 0;
    bool _isRv = false;
    bool _hasReportedPayed = false;
    PaySectionState _state = PaySectionState::Hidden;
    CachedComponent<PaySectionInteractItem> _interactItemCached{this};
};

/// Only the player pays.
class PaySectionInteractItem final : public ExtInteractItem<PaySection> {
public:
    bool CanInteract(InteractorCharacterModel* interactorModel) override;
};

/// A pay section that shows itself through the first pay spot below it.
class PaySectionWithPaySpot : public PaySection {
public:
    /// Empty, with an error, if there is none.
    const Ref<PaySpot>& paySpot() const;
    Transform* payPoint() const override;

protected:
    void ValidateStateInternal() override;
    void SetAsRvInternal(bool value) override;
    void NoMoneyInternal() override;
    void ValidatePriceInternal() override;

private:
    mutable Ref<PaySpot> _paySpotCached;
};

/// The pay section of the unit above it, whose work section it shows once it is paid.
class UnitPaySection final : public PaySectionWithPaySpot {
public:
    void Describe(Fields& fields) override;

    UnitView* unitView() const;
    /// Whether the character is moved out of the way of what appears.
    bool IsMoveCharacterAtPayed() const { return _moveCharacterAtPayed; }
    Transform* characterAtPayedPoint() const { return _characterAtPayedPoint; }

private:
    void ValidateStateInternal() override;

    bool _moveCharacterAtPayed = false;
    Ref<Transform> _characterAtPayedPoint;
    mutable Ref<UnitView> _unitViewCached;
};

class UpgradePaySection final : public PaySectionWithPaySpot {};

}
