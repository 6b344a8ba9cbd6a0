#pragma once

#include "Core/Fields.h"
#include "KorvaltCore.Game/GameBalance/GameBalanceValueCalculator.h"

namespace KorvaltCore::Game {

/// The authored formula behind a price or any other value that depends on a level.
///
///     "priceConfig": { "start": 100, "step": 1.5, "formula": "Exponent", "round": "Nearest5_10" }
struct GameBalancePropertyConfig {
    /// The units that a value is rounded to: up to 100, up to 1000, up to 10000 and beyond, the last one named going
    /// on. Content may hold the numbers, so they never change.
    enum class Round {
        None = 0,
        Nearest1 = 1,
        Nearest5 = 10,
        Nearest5_10 = 20,
        Nearest5_10_50 = 30,
        Nearest5_10_50_100 = 40,
        Nearest5_50_100 = 50,
        Nearest5_50_500 = 60,
        Nearest5_50_500_5000 = 70,
        Nearest10 = 100,
        Nearest50 = 200,
        Nearest100 = 300,
        Nearest500 = 400,
        Nearest1000 = 500,
    };

    void Describe(Fields& fields);

    double Calculate(int level) const;
    /// Truncates, and saturates.
    int CalculateToInt(int level) const { return Math::TruncateToInt(Calculate(level)); }
    float CalculateToFloat(int level) const { return static_cast<float>(Calculate(level)); }
    double RoundValue(double value) const;
    bool ProvideMeasuringUnits() const { return provideMeasuringUnits; }

    /// The value at level 1.
    double start = 0;
    double step = 0;
    GameBalanceFormula formula = GameBalanceFormula::Exponent;
    Round round = Round::None;
    bool provideMeasuringUnits = false;
    /// Only shown; it has no effect on calculations.
    std::string measuringUnit;
};

}

template <>
struct FieldCodec<KorvaltCore::Game::GameBalancePropertyConfig::Round> {
    using Round = KorvaltCore::Game::GameBalancePropertyConfig::Round;

    static void Read(Round& round, const Source& source);
    static Data Write(Round round) { return static_cast<int>(round); }
};
