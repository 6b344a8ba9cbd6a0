#pragma once

#include "Core/Event.h"
#include "KorvaltCore.CheatAndDebug/Module.h"
#include "KorvaltSignals.Runtime/Signals.h"

namespace KorvaltCoreModules::CheatAndDebug {

class DoubleButtons;

/// Watches the taps on a pair of buttons for one pattern of button numbers (1 left, 2 right). A wrong tap clears the
/// progress and is not the first tap of a new attempt.
///
///     auto pattern = std::make_unique<ActionPattern>(*doubleButtons, ActionPattern::Parse("1,2,2,1"));
///     pattern->onPass.On(this, &Service::SwitchCheatPanel);
class ActionPattern final : public Object {
public:
    static constexpr int LeftButton = 1;
    static constexpr int RightButton = 2;

    /// Reads button numbers with commas between them. Throws `DataError` for anything else, or for no taps at all.
    static std::vector<int> Parse(std::string_view text);

    ActionPattern(DoubleButtons& doubleButtons, std::vector<int> pattern);

    /// While off, taps are not watched.
    void SetEnable(bool value);
    bool enabled() const { return _enabled; }

    /// Dispatched each time the whole pattern has been tapped.
    TheSignal<> onPass;

private:
    void OnTap(int button);
    void RelayLeft() { _onLeft.Dispatch(LeftButton); }
    void RelayRight() { _onRight.Dispatch(RightButton); }

    Ref<DoubleButtons> _doubleButtons;
    TheSignal<int> _onLeft;
    TheSignal<int> _onRight;
    std::vector<int> _pattern;
    std::size_t _index = 0; // of the next tap expected
    bool _enabled = false;
    Subscription _leftClicks;
    Subscription _rightClicks;
};

}
