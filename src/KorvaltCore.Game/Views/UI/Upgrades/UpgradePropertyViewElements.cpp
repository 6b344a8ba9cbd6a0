/*
 * Fills in an upgrade row, with a small element for each thing shown. Elements that show data read
 * the row's model afresh in Validate, so rendering again needs nothing passed in. InitInternal
 * runs before the first Validate and is where buttons are connected and original looks recorded.
 * Both buy buttons end in the model's TryUpgrade, one after taking money, the other after a
 * rewarded video has closed as earned; neither redraws the row, as that comes back through the
 * model's onChange.
 */
#include "KorvaltCore.Game/Views/UI/Upgrades/UpgradePropertyViewElements.h"

#include "KorvaltCore.Game/Models/AdResultModels.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "KorvaltCore.Game/Views/UI/Windows/UpgradesDialog.h"
#include "KorvaltCore.Plugins/Animations/PulseAnimations.h"
#include "KorvaltCore.Plugins/Text/TextFormatter.h"
#include "Rendering/Material.h"
#include "Rendering/Sprite.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(CaptionElementUpv);
CONTENT_TYPE(DescriptionElementUpv);
CONTENT_TYPE(IconElementUpv);
CONTENT_TYPE(LevelElementUpv);
CONTENT_TYPE(ValueElementUpv);
CONTENT_TYPE(ValueMeasuringUnitElementUpv);
CONTENT_TYPE(ValueChangeAmountElementUpv);
CONTENT_TYPE(ValueChangeLabelElementUpv);
CONTENT_TYPE(BuyButtonElementUpv);
CONTENT_TYPE(RvBuyButtonElementUpv);
CONTENT_TYPE(HideAtMaxLevelElementUpv);
CONTENT_TYPE(LockedMaterialSwitchElementUpv);
CONTENT_TYPE(LockedTextColorSwitchElementUpv);
CONTENT_TYPE(PulseScaleOnUpgradeElementUpv);

void CaptionElementUpv::Describe(Fields& fields) {
    fields("_text", _text);
    fields("_suffix", _suffix);
}

void CaptionElementUpv::Validate(bool /*animate*/) {
    _text->SetText(model()->dataConfig()->caption + _suffix);
}

void DescriptionElementUpv::Describe(Fields& fields) {
    fields("_text", _text);
}

void DescriptionElementUpv::Validate(bool /*animate*/) {
    _text->SetText(model()->dataConfig()->description);
}

void IconElementUpv::Describe(Fields& fields) {
    fields("_image", _image);
}

void IconElementUpv::Validate(bool /*animate*/) {
    _image->sprite = model()->dataConfig()->icon;
}

void LevelElementUpv::Describe(Fields& fields) {
    fields("_prefix", _prefix);
    fields("_text", _text);
}

void LevelElementUpv::Validate(bool /*animate*/) {
    _text->SetText(fmt::format("{}{}", _prefix, model()->level()));
}

void ValueElementUpv::Describe(Fields& fields) {
    fields("_prefix", _prefix);
    fields("_text", _text);
}

// Writes the shortest digits that read back as the same double, then swaps the point for the
// current culture's separator: 1234.5 becomes 1234,5 where a comma is used. No grouping is added.
std::string ValueElementUpv::GeneralFormat(double value) {
    std::string text = fmt::format("{}", value);
    std::ranges::replace(text, '.', Tools::CultureInfo::Current().decimalSeparator);
    return text;
}

void ValueElementUpv::Validate(bool /*animate*/) {
    _text->SetText(fmt::format("{}{}", _prefix, GeneralFormat(model()->value())));
}

void ValueMeasuringUnitElementUpv::Describe(Fields& fields) {
    fields("_prefix", _prefix);
    fields("_text", _text);
}

void ValueMeasuringUnitElementUpv::Validate(bool /*animate*/) {
    const std::string_view unit = model()->valueMeasuringUnit();
    // An empty unit hides the text, so the prefix is not left standing alone. A later unit
    // switches it on again.
    _text->sceneObject()->SetActive(!unit.empty());
    if (!unit.empty()) {
        _text->SetText(fmt::format("{}{}", _prefix, unit));
    }
}

void ValueChangeAmountElementUpv::Describe(Fields& fields) {
    fields("_prefix", _prefix);
    fields("_setPlusSignIfPositive", _setPlusSignIfPositive);
    fields("_text", _text);
}

void ValueChangeAmountElementUpv::Validate(bool /*animate*/) {
    const double delta = model()->nextValueDelta();
    _text->sceneObject()->SetActive(delta != 0);
    // A negative number brings its own minus from the formatting, so only a rise needs a sign: 0.5
    // gives +0.5 when the flag is set, and -0.5 stays -0.5.
    const std::string_view sign = delta > 0 && _setPlusSignIfPositive ? "+" : "";
    _text->SetText(fmt::format("{}{}{}", _prefix, sign, ValueElementUpv::GeneralFormat(delta)));
}

void ValueChangeLabelElementUpv::Describe(Fields& fields) {
    fields("_labelNegative", _labelNegative);
    fields("_labelPositive", _labelPositive);
    fields("_labelNoChange", _labelNoChange);
    fields("_text", _text);
}

void ValueChangeLabelElementUpv::Validate(bool /*animate*/) {
    const double delta = model()->nextValueDelta();
    _text->SetText(delta == 0 ? _labelNoChange : delta > 0 ? _labelPositive : _labelNegative);
}

void BuyButtonElementUpv::Describe(Fields& fields) {
    fields("_txtPrice", _txtPrice);
    fields("_button", _button);
}

void BuyButtonElementUpv::InitInternal() {
    _button->onClick.Add(this, &BuyButtonElementUpv::OnClick);
}

void BuyButtonElementUpv::Validate(bool /*animate*/) {
    const UpgradePropertyModel* upgrade = model();
    _txtPrice->SetText(upgrade->isMaxLevel() ? "-" : Tools::TextFormatter::ToIdleFormat(upgrade->price(), 2, 1));
    // A price equal to the balance can still be paid: with 100 earned, 100 is pressable and 101 is
    // not. The level is checked separately, so the last level stays unpressable whatever price the
    // model reports.
    _button->interactable =
        upgrade->price() <= view()->dialog()->balance()->earned() && !upgrade->locked() && !upgrade->isMaxLevel();
}

// The price is read and paid before TryUpgrade, so the charge is for the level on offer and not
// the one after it. The fraction is dropped, so 150.75 costs 150.
void BuyButtonElementUpv::OnClick() {
    // The button is only pressable while the player can afford it. A price beyond any 32-bit integer stays whole.
    view()->dialog()->balance()->Use(std::trunc(model()->price()));
    model()->TryUpgrade();
}

void RvBuyButtonElementUpv::Describe(Fields& fields) {
    fields("_button", _button);
}

void RvBuyButtonElementUpv::InitInternal() {
    _button->onClick.Add(this, &RvBuyButtonElementUpv::OnClick);
    if (IAdsRVRunner* runner = view()->dialog()->rvRunner()) {
        // A video that loads while the dialog is open turns the key on.
        runner->onAvailabilityChange.On(this, &RvBuyButtonElementUpv::OnAvailabilityChange);
    }
    if (IRvAnalytics* analytics = view()->dialog()->rvAnalytics()) {
        analytics->RvSuggested("Upgrade " + model()->dataConfig()->id);
    }
}

void RvBuyButtonElementUpv::Validate(bool /*animate*/) {
    const IAdsRVRunner* runner = view()->dialog()->rvRunner();
    const UpgradePropertyModel* upgrade = model();
    // No price is compared here, since the video is the payment. Without a runner the button stays
    // unpressable.
    _button->interactable = runner && runner->IsAvailable() && !upgrade->locked() && !upgrade->isMaxLevel();
}

// The flag alone does not decide, as the lock and the last level count too, so the whole condition
// is worked out again.
void RvBuyButtonElementUpv::OnAvailabilityChange(bool /*available*/) {
    Validate(true);
}

void RvBuyButtonElementUpv::OnClick() {
    IAdsRVRunner* runner = view()->dialog()->rvRunner();
    RVResultModel* result = runner ? runner->TryRun(GameCoreSettings::def()->ads.placementNames.rvUpgrades) : nullptr;
    if (!result) {
        return;
    }
    // The model outlives the dialog, so a video that closes after the dialog has gone still pays.
    UpgradePropertyModel* upgrade = model();
    // The callback captures the model and the result but not this element, which may be gone when
    // the video closes.
    result->onClose.Once(upgrade, [upgrade, result = Ref(result)] {
        if (result->isEarn) {
            upgrade->TryUpgrade();
        }
    });
}

void HideAtMaxLevelElementUpv::Describe(Fields& fields) {
    fields("_objects", _objects);
}

void HideAtMaxLevelElementUpv::Validate(bool /*animate*/) {
    // Applied both ways, so the objects return if the upgrade is ever below its last level again.
    const bool shown = !model()->isMaxLevel();
    for (SceneObject* object : _objects) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

void LockedMaterialSwitchElementUpv::Describe(Fields& fields) {
    fields("_image", _image);
    fields("_lockedMat", _lockedMat);
}

void LockedMaterialSwitchElementUpv::InitInternal() {
    // Recorded before the first Validate, which may already put the locked material on; read any
    // later, the locked look could be taken for the original.
    _originalMat = _image->material;
}

void LockedMaterialSwitchElementUpv::Validate(bool /*animate*/) {
    _image->material = model()->locked() ? _lockedMat : _originalMat;
}

void LockedTextColorSwitchElementUpv::Describe(Fields& fields) {
    fields("_text", _text);
    fields("_lockedColor", _lockedColor);
}

void LockedTextColorSwitchElementUpv::InitInternal() {
    // As with the material, this has to come before the first Validate so that unlocking can
    // restore the colour.
    _originalColor = _text->color;
}

void LockedTextColorSwitchElementUpv::Validate(bool /*animate*/) {
    _text->color = model()->locked() ? _lockedColor : _originalColor;
}

void PulseScaleOnUpgradeElementUpv::Describe(Fields& fields) {
    fields("_fromScale", _fromScale);
    fields("_toScale", _toScale);
    fields("_duration", _duration);
}

// Init renders through Validate alone, so the row does not pulse when it first appears, only on a
// model change.
void PulseScaleOnUpgradeElementUpv::OnUpgrade() {
    Tools::PulseAnimations::PulseScaleDefault(transform(), _fromScale, _toScale, _duration).Unscaled();
}

}
