#pragma once

#include "KorvaltCore.Game/Views/CoreView.h"
#include "UI/Button.h"
#include "UI/Image.h"

namespace KorvaltCore::Game {

/// The HUD button that offers a bonus level. It starts hidden, unless it is revealed before its first frame.
class BonusLevelRunButton final : public CoreView {
public:
    void Describe(Fields& fields) override;

    Button* button() const { return _button; }
    /// Shows the button from now on.
    void Reveal();
    /// Rattles the icon, with pauses, for as long as the button lives.
    void Shake();

private:
    void Start() override;

    Ref<Button> _button;
    Ref<Image> _icon;
    bool _revealed = false;
};

}
