/*
 * Turns taps on two buttons into a single "pattern passed" signal. Parse makes the list of button
 * numbers, the constructor subscribes to both buttons through SetEnable, and each click is relayed
 * with its number to OnTap, which moves an index along the list.
 */
#include "KorvaltCore.CheatAndDebug/ActionPattern.h"

#include "KorvaltCore.CheatAndDebug/DoubleButtons.h"

#include <charconv>

namespace KorvaltCoreModules::CheatAndDebug {

std::vector<int> ActionPattern::Parse(std::string_view text) {
    std::vector<int> pattern;
    // The bound is inclusive so that an empty text, or the empty part after a last comma as in
    // "1,", still gets a pass and is refused below.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string_view part = text.substr(start, comma - start);
        while (!part.empty() && part.front() == ' ') {
            part.remove_prefix(1);
        }
        while (!part.empty() && part.back() == ' ') {
            part.remove_suffix(1);
        }
        int button = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), button);
        // The whole part must be used up, so "1x" fails although from_chars reads its 1.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() ||
            (button != LeftButton && button != RightButton)) {
            throw DataError(fmt::format("\"{}\" is no tap pattern: give button numbers 1 (left) and 2 (right) with "
                                        "commas between them",
                                        text));
        }
        pattern.push_back(button);
        start = comma + 1;
    }
    return pattern;
}

ActionPattern::ActionPattern(DoubleButtons& doubleButtons, std::vector<int> pattern)
    : _doubleButtons(&doubleButtons), _pattern(std::move(pattern)) {
    _onLeft.On(this, &ActionPattern::OnTap);
    _onRight.On(this, &ActionPattern::OnTap);
    SetEnable(true);
}

void ActionPattern::SetEnable(bool value) {
    if (value == _enabled) {
        return;
    }
    _enabled = value;
    if (!value) {
        _leftClicks.Dispose();
        _rightClicks.Dispose();
    } else if (_doubleButtons) {
        _leftClicks = _doubleButtons->btnLeft()->onClick.Add(this, &ActionPattern::RelayLeft);
        _rightClicks = _doubleButtons->btnRight()->onClick.Add(this, &ActionPattern::RelayRight);
    }
}

void ActionPattern::OnTap(int button) {
    if (button != _pattern[_index]) {
        _index = 0;
        return;
    }
    if (++_index == _pattern.size()) {
        // Back to 0 before the listeners run, since an index equal to the size would read past the
        // end on the next tap.
        _index = 0;
        onPass.Dispatch();
    }
}

}
