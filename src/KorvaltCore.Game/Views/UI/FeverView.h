#pragma once

#include "KorvaltCore.Game/Views/CoreView.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace KorvaltCore::Game {

enum class FeverState { Stop, Gain, Fever };

/// Something that shows the fever's amount and state.
class IFeverView : public Interface {
public:
    virtual void SetAmount(float value, float min, float max) = 0;
    virtual void SetState(FeverState value) = 0;
};

/// The fever gauge: it fills while the player gains, and throbs during the fever.
class FeverView final : public Implements<CoreView, IFeverView> {
public:
    void Describe(Fields& fields) override;

    void SetAmount(float value, float min, float max) override;
    void SetState(FeverState value) override;

private:
    Ref<Transform> _circle;
    Ref<Image> _progress;
    Ref<Text> _txtFever;
    Ref<Image> _vignette;
    Color _gainColor;
    Color _feverColor;
};

}
