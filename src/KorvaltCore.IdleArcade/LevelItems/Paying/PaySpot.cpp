/*
 * Shows one paying place on the floor by switching scene objects on and off, and swells it while
 * the player stands on it. SetLocked and SetAsRv each store a flag and then go through
 * ShowPaymentKind, which works out the visible payment kind from both flags, so they can be called
 * in either order. ShowMaxed lays its own picture over that result. The sensor callbacks, added
 * while the component is enabled, lead to SetScaled, which runs the scale tween.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySpot.h"

#include "KorvaltCore.IdleArcade/LevelItems/Animations/HighlightAnimationItems.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(PaySpot);

void PaySpot::Describe(Fields& fields) {
    fields("_lock", _lock);
    fields("_txtPrice", _txtPrice);
    fields("_rv", _rv);
    fields("_activeOnLock", _activeOnLock);
    fields("_activeOnUnlock", _activeOnUnlock);
    fields("_activeOnMoney", _activeOnMoney);
    fields("_isScaleOnTouch", _isScaleOnTouch);
    fields("_scaleOnTouchSensor", _scaleOnTouchSensor);
    fields("_whatToScaleOnTouch", _whatToScaleOnTouch);
    fields("_scaleOnTouch", _scaleOnTouch);
    fields("_scaleOnTouchDuration", _scaleOnTouchDuration);
    fields("_scaleOnTouchEase", _scaleOnTouchEase);
    fields("_noMoneyAnimationItem", _noMoneyAnimationItem);
    // These three are used without a null check below, whereas the sensor and the no-money
    // animation are tested first and may be left out.
    fields.Require(_lock && _txtPrice && _rv, "_lock, _txtPrice and _rv are needed");
}

void PaySpot::SetLocked(bool value) {
    _locked = value;
    _lock->SetActive(value);
    for (const auto& object : _activeOnLock) {
        object->SetActive(value);
    }
    for (const auto& object : _activeOnUnlock) {
        object->SetActive(!value);
    }
    ShowPaymentKind();
}

void PaySpot::SetAsRv(bool value) {
    _isRv = value;
    ShowPaymentKind();
}

// A lock hides both kinds. Open with _isRv set shows only the badge; open without it shows the
// price and the money objects.
void PaySpot::ShowPaymentKind() {
    _rv->SetActive(!_locked && _isRv);
    _txtPrice->sceneObject()->SetActive(!_locked && !_isRv);
    for (const auto& object : _activeOnMoney) {
        object->SetActive(!_locked && !_isRv);
    }
}

void PaySpot::ShowMaxed() {
    // Unlocking comes first for two reasons: it runs ShowPaymentKind, whose result the next lines
    // override, and SetScaled ignores a locked spot, so a swollen one would not shrink back.
    SetLocked(false);
    _rv->SetActive(false);
    _txtPrice->sceneObject()->SetActive(true);
    for (const auto& object : _activeOnMoney) {
        object->SetActive(false);
    }
    SetTextAtPriceField("MAX");
    SetScaled(false);
    // Stops OnSensorEnter from swelling the spot again. OnSensorExit doesn't look at this flag.
    active = false;
}

void PaySpot::SetPrice(int price) {
    SetTextAtPriceField(fmt::format("{0}{1}", IdleArcadeSettings::def()->softCurrencyIconCodeText, price));
}

void PaySpot::SetTextAtPriceField(std::string text) {
    _txtPrice->SetText(std::move(text));
}

void PaySpot::NoMoney() {
    if (_noMoneyAnimationItem) {
        _noMoneyAnimationItem->Play();
    } else {
        Log::Warning("NoMoney called for {}", name());
    }
}

void PaySpot::OnEnable() {
    if (_scaleOnTouchSensor) {
        _scaleOnTouchSensor->onTriggerEnter.Add(this, &PaySpot::OnSensorEnter);
        _scaleOnTouchSensor->onTriggerExit.Add(this, &PaySpot::OnSensorExit);
    }
}

void PaySpot::OnDisable() {
    if (_scaleOnTouchSensor) {
        _scaleOnTouchSensor->onTriggerEnter.Remove(this);
        _scaleOnTouchSensor->onTriggerExit.Remove(this);
    }
}

void PaySpot::OnSensorEnter(const Collider* other) {
    if (active && other->GetComponent<MainCharacterView>()) {
        SetScaled(true);
    }
}

void PaySpot::OnSensorExit(const Collider* other) {
    if (other->GetComponentInParent<MainCharacterView>()) {
        SetScaled(false);
    }
}

void PaySpot::SetScaled(bool scaled) {
    // The last test drops repeated calls, so a second enter doesn't restart a tween that is
    // already heading to the same size.
    if (_locked || !_isScaleOnTouch || _scaled == scaled) {
        return;
    }
    _scaled = scaled;
    // The tween carries this spot as its id, so a player who leaves halfway through the swelling
    // ends that tween before the shrinking one starts, and the two don't fight over the scale.
    Tween::Kill(this);
    Tween::Scale(_whatToScaleOnTouch, scaled ? _scaleOnTouch : Vectors::One, _scaleOnTouchDuration)
        .Ease(_scaleOnTouchEase)
        .Id(this);
}

}
