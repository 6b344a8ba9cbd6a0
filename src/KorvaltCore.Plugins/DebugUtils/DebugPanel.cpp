/*
 * Toggles the panel through a one-second countdown, which Update starts while the gesture is held
 * and stops when it is released.
 */
#include "KorvaltCore.Plugins/DebugUtils/DebugPanel.h"

#include "Input/Input.h"

namespace KorvaltCore::Tools {

CONTENT_TYPE(DebugPanel);

void DebugPanel::Start() {
    _group = sceneObject()->AddComponent<CanvasGroup>();
    _group->alpha = 0;
    _group->interactable = false;
}

void DebugPanel::Update() {
    constexpr std::size_t Fingers = 3;
    const Input& input = Input::Get();
    if (input.touches().size() == Fingers || input.IsHeld(Key::D)) {
        if (!_countdownRoutine.IsRunning()) {
            _countdownRoutine = StartRoutine(CountDown());
        }
    } else {
        // Letting go early discards the countdown, so short holds do not add up.
        std::exchange(_countdownRoutine, {}).Stop();
    }
}

Routine DebugPanel::CountDown() {
    co_await Seconds(1);
    const bool show = _group->alpha == 0;
    _group->alpha = show ? 1 : 0;
    _group->interactable = show;
    // Emptied so that Update starts the next countdown if the hold goes on.
    _countdownRoutine = {};
}

}
