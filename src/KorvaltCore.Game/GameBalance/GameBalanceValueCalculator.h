#pragma once

namespace KorvaltCore::Game {

enum class GameBalanceFormula { Exponent, Plus, Minus, PercentPlus, PercentMinus };

/// How a value grows with its level.
namespace GameBalanceValueCalculator {

enum class DirectionType { Increment, Decrement };

/// 0 at level 0, and the base value at every other level up to the base level.
double Calculate(GameBalanceFormula formula, double baseValue, double stepValue, int baseLevel, int targetLevel);

/// These three count from level 1.
double Exponent(int targetLevel, double baseValue, double stepValue);
double Plus(int targetLevel, double baseValue, double stepValue);
double Minus(int targetLevel, double baseValue, double stepValue);
/// Each level changes the value by a percentage of the base value.
double Percent(int targetLevel, double baseValue, int baseLevel, double stepValue, DirectionType directionType);
/// Each level changes the value by a percentage of the level before.
double PercentPrev(int targetLevel, double baseValue, int baseLevel, double stepValue, DirectionType directionType);

}

}
