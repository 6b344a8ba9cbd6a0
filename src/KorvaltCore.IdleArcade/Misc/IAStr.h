#pragma once

#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

/// The module's ids: a scene state, pop-ups, a window and video placements.
struct IAStr {
    static constexpr const char* MiniGame = "MiniGame";
    static constexpr const char* NoMoney = "NoMoney";
    static constexpr const char* Max = "Max";
    static constexpr const char* EarnAmount = "EarnAmount";
    static constexpr const char* WaitToPay = "WaitToPay";
    static constexpr const char* RvGet = "RvGet";
    static constexpr const char* MoneySuitcase = "MoneySuitcase";
};

}
