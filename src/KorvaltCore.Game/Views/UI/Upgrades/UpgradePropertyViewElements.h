#pragma once

#include "KorvaltCore.Game/Views/UI/Upgrades/UpgradePropertyView.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace KorvaltCore::Game {

/// The upgrade's caption, followed by a suffix.
class CaptionElementUpv final : public UpgradePropertyViewElement {
public:
    void Describe(Fields& fields) override;
    void Validate(bool animate) override;

private:
    Ref<Text> _text;
    std::string _suffix;
};

class DescriptionElementUpv final : public UpgradePropertyViewElement {
public:
    void Describe(Fields& fields) override;
    void Validate(bool animate) override;

private:
    Ref<Text> _text;
};

class IconElementUpv final : public UpgradePropertyViewElement {
public:
    void Describe(Fields& fields) override;
    void Validate(bool animate) override;

private:
    Ref<Image> _image;
};

/// The current level, after a prefix such as "Lv. ".
class LevelElementUpv final : public UpgradePropertyViewElement {
public:
    void Describe(Fields& fields) override;
    void Validate(bool animate) override;

private:
    std::string _prefix;
    Ref<Text> _text;
};

/// The current value.
class ValueElementUpv final : public UpgradePropertyViewElement {
public:
    void Describe(Fields& fields) override;
    void Validate(bool animate) override;

    /// As the device writes a number, with as many digits as it needs and no more.
    static std::string GeneralFormat(double value);

private:
    std::string _prefix;
    Ref<Text> _text;
};

/// The value's unit; its text is hidden when the value has none.
class ValueMeasuringUnitElementUpv final : public UpgradePropertyViewElement {
public:
    void Describe(Fields& fields) override;
    void Validate(bool animate) override;

private:
    std::string _prefix;
    Ref<Text> _text;
};

/// What the next level adds, such as "+0.5"; hidden when it adds nothing.
class ValueChangeAmountElementUpv final : public UpgradePropertyViewElement {
public:
    void Describe(Fields& fields) override;
    void Validate(bool animate) override;

private:
    std::string _prefix;
    bool _setPlusSignIfPositive = false;
    Ref<Text> _text;
};

/// A word for whether the next level raises, lowers or keeps the value.
class ValueChangeLabelElementUpv final : public UpgradePropertyViewElement {
public:
    void Describe(Fields& fields) override;
    void Validate(bool animate) override;

private:
    std::string _labelNegative;
    std::string _labelPositive;
    std::string _labelNoChange;
    Ref<Text> _text;
};

/// Buys the next level with the player's money. It is pressable only while the player can afford it.
class BuyButtonElementUpv final : public UpgradePropertyViewElement {
public:
    void Describe(Fields& fields) override;
    void InitInternal() override;
    void Validate(bool animate) override;

private:
    void OnClick();

    Ref<Text> _txtPrice;
    Ref<Button> _button;
};

/// Buys the next level for a watched rewarded video. It is pressable while a video can be shown and the upgrade can be
/// bought at all; a video closed before its end changes nothing.
class RvBuyButtonElementUpv final : public UpgradePropertyViewElement {
public:
    void Describe(Fields& fields) override;
    void InitInternal() override;
    void Validate(bool animate) override;

    Button* button() const { return _button; }

private:
    void OnClick();
    void OnAvailabilityChange(bool available);

    Ref<Button> _button;
};

/// Takes the row's keys away once the upgrade is at its last level, where there is nothing left to press.
class HideAtMaxLevelElementUpv final : public UpgradePropertyViewElement {
public:
    void Describe(Fields& fields) override;
    void Validate(bool animate) override;

private:
    std::vector<Ref<SceneObject>> _objects;
};

/// The base of the stylings of an upgrade that cannot be bought for now.
class LockedElementUpv : public UpgradePropertyViewElement {
public:
    void Validate(bool /*animate*/) override {}
};

class LockedMaterialSwitchElementUpv final : public LockedElementUpv {
public:
    void Describe(Fields& fields) override;
    void InitInternal() override;
    void Validate(bool animate) override;

private:
    Ref<Image> _image;
    Ref<Material> _lockedMat;
    Ref<Material> _originalMat;
};

class LockedTextColorSwitchElementUpv final : public LockedElementUpv {
public:
    void Describe(Fields& fields) override;
    void InitInternal() override;
    void Validate(bool animate) override;

private:
    Ref<Text> _text;
    Color _lockedColor;
    Color _originalColor;
};

/// Pulses the row's part it sits on each time the upgrade is bought.
class PulseScaleOnUpgradeElementUpv final : public UpgradePropertyViewElement {
public:
    void Describe(Fields& fields) override;
    void Validate(bool /*animate*/) override {}
    void OnUpgrade() override;

private:
    float _fromScale = 1;
    float _toScale = 1.2f;
    float _duration = 0.5f;
};

}
