#include "KorvaltCore.Game/GameBalance/GameBalancePropertyConfig.h"

#include "KorvaltCore.Plugins/Extensions/NumberExtensions.h"

#include <algorithm>
#include <cmath>

namespace KorvaltCore::Game {

namespace {

using Round = GameBalancePropertyConfig::Round;

constexpr std::array BandLimits{100.0, 1000.0, 10000.0};

struct RoundingRule {
    Round round;
    std::string_view name;
    /// For each band; 0 leaves the value as it is.
    std::array<float, BandLimits.size() + 1> units;
};

template <Round Value>
constexpr RoundingRule Rule(float small, float hundreds, float thousands, float large) {
    return {Value, EnumeratorName<Value>(), {small, hundreds, thousands, large}};
}

constexpr std::array Rules{
    Rule<Round::None>(0, 0, 0, 0),
    Rule<Round::Nearest1>(1, 1, 1, 1),
    Rule<Round::Nearest5>(5, 5, 5, 5),
    Rule<Round::Nearest5_10>(5, 10, 10, 10),
    Rule<Round::Nearest5_10_50>(5, 10, 50, 50),
    Rule<Round::Nearest5_10_50_100>(5, 10, 50, 100),
    Rule<Round::Nearest5_50_100>(5, 50, 100, 100),
    Rule<Round::Nearest5_50_500>(5, 50, 500, 500),
    Rule<Round::Nearest5_50_500_5000>(5, 50, 500, 5000),
    Rule<Round::Nearest10>(10, 10, 10, 10),
    Rule<Round::Nearest50>(50, 50, 50, 50),
    Rule<Round::Nearest100>(100, 100, 100, 100),
    Rule<Round::Nearest500>(500, 500, 500, 500),
    Rule<Round::Nearest1000>(1000, 1000, 1000, 1000),
};

}

void GameBalancePropertyConfig::Describe(Fields& fields) {
    fields("start", start);
    fields("step", step);
    fields("formula", formula);
    fields("round", round);
    fields("provideMeasuringUnits", provideMeasuringUnits);
    fields("measuringUnit", measuringUnit);
    // Every price and amount of the game starts from 0 or more, and a step moves it in the formula's direction: a
    // negative price would take money from the player. A step of 0 keeps a value flat, except as the factor of
    // Exponent, where it zeroes every later level, as a negative one flips its sign.
    fields.Require(std::isfinite(start) && start >= 0, "start must be a number from 0 up");
    if (formula == GameBalanceFormula::Exponent) {
        fields.Require(std::isfinite(step) && step > 0, "step must be a factor above 0");
    } else {
        fields.Require(std::isfinite(step) && step >= 0, "step must be a number from 0 up");
    }
}

double GameBalancePropertyConfig::Calculate(int level) const {
    return RoundValue(GameBalanceValueCalculator::Calculate(formula, start, step, 1, level));
}

double GameBalancePropertyConfig::RoundValue(double value) const {
    const auto* rule = std::ranges::find(Rules, round, &RoundingRule::round);
    const auto band = std::ranges::lower_bound(BandLimits, value) - BandLimits.begin();
    return rule == Rules.end() ? value : Tools::NumberExtensions::RoundToNearest(value, rule->units[band]);
}

}

void FieldCodec<KorvaltCore::Game::GameBalancePropertyConfig::Round>::Read(Round& round, const Source& source) {
    for (const auto& rule : KorvaltCore::Game::Rules) {
        if (source.data == Data(rule.name) || source.data == Write(rule.round)) {
            round = rule.round;
            return;
        }
    }
    source.Fail(fmt::format("{} is not a rounding rule", source.data.Dump()));
}
