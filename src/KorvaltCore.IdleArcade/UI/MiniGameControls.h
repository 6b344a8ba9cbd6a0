/*
 * Declares the controls of the mini-game screen; the slider view holds no progress of its own and
 * reads and writes it straight through its `Slider`.
 */
#pragma once

#include "KorvaltCore.Game/Views/UI/Controls/SingleButtonView.h"
#include "KorvaltCore.Game/Views/UI/CoreUIView.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "UI/Slider.h"

namespace KorvaltCore::IdleArcade {

class ButtonExitMiniGame final : public SingleButtonView {};

/// Shows how far a fast-forward mini-game has come. It starts hidden.
class FastForwardMiniGameProgressSlider final : public CoreUIView {
public:
    void Describe(Fields& fields) override;
    void Construct() override;

    float value() const { return _slider->value(); }
    void SetValue(float value) { _slider->SetValue(value); }
    void Show() override;
    void Hide() override;

private:
    Ref<Slider> _slider;
    // The x scale found at `Construct`, used as the target when showing.
    float _originScale = 1;
};

}
