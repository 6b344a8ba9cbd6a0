/*
 * Declares a HUD button with animated showing and hiding, which wraps a plain button's clicks and
 * interactable flag.
 */
#pragma once

#include "KorvaltCore.Game/Views/UI/CoreUIView.h"
#include "UI/Button.h"

namespace KorvaltCore::Game {

/// A button of the HUD that springs in and out.
class SingleButtonView : public CoreUIView {
public:
    void Describe(Fields& fields) override;
    void Construct() override;

    void Show() override;
    void Hide() override;

    bool interactable() const { return _btn->interactable; }
    void SetInteractable(bool interactable) { _btn->interactable = interactable; }

    TheSignal<> onClick;

protected:
    Ref<Button> _btn;
    // When false, Construct() leaves the view inactive at scale zero.
    bool _activeAtStart = false;
};

}
