/*
 * Counts whole seconds down on a label and signals when it reaches zero.
 */
#include "KorvaltCore.Game/Views/UI/LevelTimer.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(LevelTimer);

namespace {

constexpr int WarningFromSeconds = 5;

}

void LevelTimer::Describe(Fields& fields) {
    fields("_txtTimer", _txtTimer);
    fields("_normalColor", _normalColor);
    fields("_warningColor", _warningColor);
}

void LevelTimer::SetSec(int sec) {
    _sec = std::max(sec, 0);
    Render();
}

void LevelTimer::Run() {
    // A second routine beside the first would take two seconds off for each one that passes.
    if (_sec > 0 && !_routine.IsRunning()) {
        _routine = StartRoutine(CountDown());
    }
}

void LevelTimer::Stop() {
    _routine.Stop();
    Render();
}

Routine LevelTimer::CountDown() {
    while (_sec > 0) {
        co_await Seconds(1);
        SetSec(_sec - 1);
    }
    _routine = {}; // a listener may set it going again
    _onComplete.Dispatch();
}

void LevelTimer::Render() {
    // 125 seconds read 02:05.
    _txtTimer->SetText(fmt::format("{:02}:{:02}", _sec / 60 % 60, _sec % 60));
    if (_sec <= WarningFromSeconds) {
        // Odd seconds take the warning colour, so the label blinks: 5, 3 and 1 warn, 4, 2 and 0
        // look normal.
        _txtTimer->color = _sec % 2 == 1 ? _warningColor : _normalColor;
    }
}

}
