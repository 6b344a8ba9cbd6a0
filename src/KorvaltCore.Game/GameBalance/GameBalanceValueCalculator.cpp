/*
 * Works out the value a number has at a level from a base value, a step and one of five formulas.
 * Calculate settles the lowest levels itself and passes the rest to one function per formula.
 * Exponent, Plus and Minus take no base level, while Percent and PercentPrev step up from it.
 * Nothing is stored between calls.
 */
#include "KorvaltCore.Game/GameBalance/GameBalanceValueCalculator.h"

#include <cmath>
#include <stdexcept>

namespace KorvaltCore::Game::GameBalanceValueCalculator {

namespace {

double SignedShare(double percent, DirectionType direction) {
    return (direction == DirectionType::Increment ? percent : -percent) / 100;
}

}

double Calculate(GameBalanceFormula formula, double baseValue, double stepValue, int baseLevel, int targetLevel) {
    // This must come before the next check, which would return the base value for level 0 whenever
    // the base level is 0 or more.
    if (targetLevel == 0) {
        return 0;
    }
    if (baseLevel >= targetLevel) {
        return baseValue;
    }
    switch (formula) {
    case GameBalanceFormula::Exponent:
        return Exponent(targetLevel, baseValue, stepValue);
    case GameBalanceFormula::Plus:
        // The base level only decides whether this line is reached. With base 10, step 2, base
        // level 3 and target 4, the result is 10 + 3 * 2 = 16.
        return Plus(targetLevel, baseValue, stepValue);
    case GameBalanceFormula::Minus:
        return Minus(targetLevel, baseValue, stepValue);
    case GameBalanceFormula::PercentPlus:
        return Percent(targetLevel, baseValue, baseLevel, stepValue, DirectionType::Increment);
    case GameBalanceFormula::PercentMinus:
        return Percent(targetLevel, baseValue, baseLevel, stepValue, DirectionType::Decrement);
    }
    // Every named formula returns above, so only a number cast to the enum gets here.
    throw std::out_of_range("formula");
}

double Exponent(int targetLevel, double baseValue, double stepValue) {
    return baseValue * std::pow(stepValue, targetLevel - 1.0);
}

double Plus(int targetLevel, double baseValue, double stepValue) {
    return baseValue + (targetLevel - 1.0) * stepValue;
}

double Minus(int targetLevel, double baseValue, double stepValue) {
    return Plus(targetLevel, baseValue, -stepValue);
}

double Percent(int targetLevel, double baseValue, int baseLevel, double stepValue, DirectionType directionType) {
    // Fixed before the loop, so growth is linear: 200 with 10 percent from level 1 to 4 gains 20
    // three times and gives 260.
    const double change = SignedShare(stepValue, directionType) * baseValue;
    double value = baseValue;
    for (int level = baseLevel; level < targetLevel; ++level) {
        value += change;
    }
    return value;
}

double PercentPrev(int targetLevel, double baseValue, int baseLevel, double stepValue, DirectionType directionType) {
    const double factor = 1 + SignedShare(stepValue, directionType);
    double value = baseValue;
    for (int level = baseLevel; level < targetLevel; ++level) {
        // The change compounds here: 200 with 10 percent from level 1 to 4 becomes 220, 242, then
        // 266.2.
        value *= factor;
    }
    return value;
}

}
