#pragma once

#include "KorvaltCore.Game/Models/CoreModel.h"

namespace KorvaltCore::Game {

/// What one interstitial show does. The runner hands the same model out again, reset, at its next request.
class InterstitialResultModel final : public CoreModel {
public:
    /// Drops every listener.
    void Reset();

    TheSignal<> onRun;
    TheSignal<> onOpen;
    TheSignal<> onInterstitialClick;
    TheSignal<> onClose;
};

/// What one rewarded video does. `isEarn` and `earnAmount` are set before `onEarn`, so its listeners and those of the
/// later `onClose` can read them.
class RVResultModel final : public CoreModel {
public:
    RVResultModel() { Reset(); }

    /// Drops every listener but the one that logs the close.
    void Reset();

    TheSignal<> onRun;
    TheSignal<> onOpen;
    TheSignal<> onEarn;
    TheSignal<> onFail;
    TheSignal<> onClose;
    bool isEarn = false;
    /// -1 while nothing is earned.
    int earnAmount = -1;
};

}
