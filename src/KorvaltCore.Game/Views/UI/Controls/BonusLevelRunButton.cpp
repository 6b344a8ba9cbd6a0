/*
 * Hides a HUD button at start unless it was revealed, and sets up the endless rattle of its icon.
 */
#include "KorvaltCore.Game/Views/UI/Controls/BonusLevelRunButton.h"

#include "KorvaltCore.Plugins/Animations/ShakeAnimations.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(BonusLevelRunButton);

namespace {

constexpr float PauseSeconds = 0.5f;
constexpr float SwingDegrees = 5;
constexpr float SwingSeconds = 0.1f;
constexpr int Swings = 10;

}

void BonusLevelRunButton::Describe(Fields& fields) {
    CoreView::Describe(fields);
    fields("_button", _button);
    fields("_icon", _icon);
}

void BonusLevelRunButton::Start() {
    // Reveal can come before Start, and the flag then keeps Start from hiding the button again.
    if (!_revealed) {
        sceneObject()->SetActive(false);
    }
}

void BonusLevelRunButton::Reveal() {
    _revealed = true;
    sceneObject()->SetActive(true);
}

void BonusLevelRunButton::Shake() {
    // The pause opens each round of the loop. The link to the object is what ends a sequence that
    // otherwise repeats forever.
    const Sequence sequence = Sequence::Create().Link(sceneObject()).Loops(Tween::Forever).AppendInterval(PauseSeconds);
    ShakeAnimations::ShakeLocalRotationZ(_icon->transform(), SwingDegrees, SwingSeconds, Swings, sequence, _icon);
}

}
