/*
 * Tracks how much of a price has been paid and turns that, with the section's state, into what the
 * player sees. PaySection holds the numbers, the state and the signals, and calls internal hooks
 * after a change; the subclasses use those hooks to update a pay spot and, for a unit, its work
 * section. Payments go through Pay, while the setters put a price, progress or state in place.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"

#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySpot.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/UnitView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/WorkSection.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(PaySectionInteractItem);
CONTENT_TYPE(PaySectionWithPaySpot);
CONTENT_TYPE(UnitPaySection);
CONTENT_TYPE(UpgradePaySection);

void UnitPaySection::Describe(Fields& fields) {
    PaySectionWithPaySpot::Describe(fields);
    fields("_moveCharacterAtPayed", _moveCharacterAtPayed);
    fields("_characterAtPayedPoint", _characterAtPayedPoint);
}

PaySectionInteractItem* PaySection::interactItem() const {
    return _interactItemCached.value();
}

void PaySection::Pay(int amount) {
    // Adding as double avoids integer overflow, and the payment stops at the price: 80 paid of 100
    // plus 50 gives 100, not 130.
    _payed = std::min(_price, Math::TruncateToInt(double(_payed) + amount));
    ValidatePriceInternal();
    if (leftToPay() > 0) {
        onInstalment.Dispatch(this);
    } else if (!std::exchange(_hasReportedPayed, true)) {
        // Runs once for each completed price. Further calls to Pay stay silent until SetPrice or
        // SetPayed clears the flag.
        OnPayed();
    }
}

void PaySection::SetPrice(int value) {
    _price = value;
    _hasReportedPayed = false;
    ValidatePriceInternal();
}

void PaySection::SetPayed(int value) {
    // Negative progress counts as none. Reaching the price this way reports nothing here; the next
    // call to Pay does.
    _payed = std::max(0, value);
    _hasReportedPayed = false;
    ValidatePriceInternal();
}

void PaySection::SetState(PaySectionState value) {
    _state = value;
    // On Payed the interact item keeps its enabled setting; in other states it is enabled just for
    // Unlocked.
    if (interactItem() && value != PaySectionState::Payed) {
        interactItem()->SetEnabled(value == PaySectionState::Unlocked);
    }
    sceneObject()->SetActive(value == PaySectionState::Locked || value == PaySectionState::Unlocked);
    // The hook runs before the signal, so listeners find the spot and the work section already
    // updated.
    ValidateStateInternal();
    onStateChanged.Dispatch(value);
}

void PaySection::SetAsRv(bool value) {
    _isRv = value;
    SetAsRvInternal(value);
}

void PaySection::NoMoney() {
    NoMoneyInternal();
    hub->Get<IASgnl::PaySectionSignals::NoMoney>().Dispatch(this);
}

bool PaySectionInteractItem::CanInteract(InteractorCharacterModel* interactorModel) {
    return interactorModel->isMainCharacter();
}

const Ref<PaySpot>& PaySectionWithPaySpot::paySpot() const {
    if (!_paySpotCached) {
        // Includes inactive children, so the spot is found while it is hidden.
        _paySpotCached = GetComponentInChildren<PaySpot>(true);
    }
    if (!_paySpotCached) {
        Log::Error("Didn't find pay spot for: {}", transform()->parent() ? transform()->parent()->name() : name());
    }
    return _paySpotCached;
}

Transform* PaySectionWithPaySpot::payPoint() const {
    return paySpot()->transform();
}

void PaySectionWithPaySpot::ValidateStateInternal() {
    // In other states the section's own object is already off, so the spot is left as it is.
    if (state() == PaySectionState::Locked || state() == PaySectionState::Unlocked) {
        paySpot()->sceneObject()->SetActive(true);
        paySpot()->SetLocked(state() == PaySectionState::Locked);
    }
}

void PaySectionWithPaySpot::SetAsRvInternal(bool value) {
    paySpot()->SetAsRv(value);
}
void PaySectionWithPaySpot::NoMoneyInternal() {
    paySpot()->NoMoney();
}
void PaySectionWithPaySpot::ValidatePriceInternal() {
    paySpot()->SetPrice(leftToPay());
}

UnitView* UnitPaySection::unitView() const {
    if (!_unitViewCached) {
        _unitViewCached = GetComponentInParent<UnitView>();
    }
    return _unitViewCached;
}

void UnitPaySection::ValidateStateInternal() {
    PaySectionWithPaySpot::ValidateStateInternal();
    // A unit may have no work section. If it has one, it is active only in the Payed state, when
    // the pay section itself is hidden.
    if (const WorkSection* workSection = Ref(unitView())->workSection()) {
        workSection->sceneObject()->SetActive(state() == PaySectionState::Payed);
    }
}

}
