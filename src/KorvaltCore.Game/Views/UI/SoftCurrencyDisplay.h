#pragma once

#include "KorvaltCore.Game/Views/CoreView.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace KorvaltCore::Game {

class SoftCurrencyPresenter;

enum class SoftCurrencyDisplayType { Earned, Collected };

/// The HUD's money counter, which swells as money arrives and settles again in real time.
class SoftCurrencyDisplay final : public CoreView {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;

    SoftCurrencyDisplayType type() const { return _type; }
    /// Where flying money lands, in the canvas's world.
    Vector3 GetIconPosition() const { return _imgIcon->transform()->position(); }

    void SetAmount(double value);
    /// Does nothing if that amount is shown already.
    void SetAmount(double value, bool animate);
    void PulseAnimation();
    /// Fades it out, and deactivates its object.
    void Hide();

private:
    void Update() override;

    Ref<SoftCurrencyPresenter> presenter;

    SoftCurrencyDisplayType _type = SoftCurrencyDisplayType::Earned;
    Ref<Image> _imgIcon;
    Ref<Text> _txtAmount;

    std::optional<double> _currAmount; // empty while it shows its authored text
    float _scale = 1;
    float _lastTimeScaleAdd = 0;
};

}
