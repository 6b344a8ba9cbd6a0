#pragma once

#include "Core/Routine.h"

namespace KorvaltCore::Tools {

/// A wait in game time that ends early once a condition holds. The condition is asked every `predicateCallRate`
/// seconds, or every frame if that is 0.
///
///     co_await WaitForSecondsWithCondition(5, [this] { return HasGoods(); }, 0.5f);
class [[nodiscard]] WaitForSecondsWithCondition {
public:
    WaitForSecondsWithCondition(float seconds, Predicate predicate, float predicateCallRate = 0);

    Wait operator co_await() const;

private:
    /// Counts off one frame.
    bool IsFinished();

    float _leftSeconds;
    Predicate _predicate;
    float _predicateCallRate;
    float _predicateCountdown;
};

}
