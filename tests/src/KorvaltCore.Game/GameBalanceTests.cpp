/*
 * Pins down the numbers a balance config yields: a formula's value at a level, the rounding
 * applied to it, the checks made when it is read from data, and the cut to an int. Calculate is
 * compared level by level with tables that include rounding, while RoundValue is called on its own
 * for the bands and their edges. FromData fills either a whole config or just its rounding rule,
 * and rejects bad input with DataError.
 */
#include "KorvaltCore.Game/GameBalance/GameBalancePropertyConfig.h"

#include <gtest/gtest.h>

#include <climits>

namespace KorvaltCore::Game {
namespace {

using Round = GameBalancePropertyConfig::Round;
using enum GameBalanceFormula;

TEST(GameBalanceTest, FormulasGiveTheirValuesLevelByLevel) {
    // Level 1 gives the start value and later levels step on from it, so 100 by 1.5 gives 100 *
    // 1.5 * 1.5 = 225 at level 3. Level 0 gives 0, and -1 gives the start value.
    const std::array levels{-1, 0, 1, 2, 3, 4, 5, 7};
    // Rounding applies to the finished result and is not carried on: 225 becomes 220, yet level 4
    // is 340, from 337.5 and not from 220 * 1.5 = 330.
    const std::vector<std::pair<GameBalancePropertyConfig, std::array<double, 8>>> cases{
        {{100, 1.5, Exponent}, {100, 0, 100, 150, 225, 337.5, 506.25, 1139.0625}},
        {{100, 1.5, Exponent, Round::Nearest5_10}, {100, 0, 100, 150, 220, 340, 510, 1140}},
        {{100, 1.5, Exponent, Round::Nearest5_50_500_5000}, {100, 0, 100, 150, 200, 350, 500, 1000}},
        {{200, 10, PercentPlus}, {200, 0, 200, 220, 240, 260, 280, 320}},
        {{200, 10, PercentMinus}, {200, 0, 200, 180, 160, 140, 120, 80}},
        {{3, 2, Plus}, {3, 0, 3, 5, 7, 9, 11, 15}},
        {{100, 63, Minus, Round::Nearest5_50_500}, {100, 0, 100, 35, -25, -90, -150, -280}},
    };
    for (std::size_t row = 0; row < cases.size(); ++row) {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_DOUBLE_EQ(cases[row].first.Calculate(levels[i]), cases[row].second[i])
                << "row " << row << ", level " << levels[i];
        }
    }
    using namespace GameBalanceValueCalculator;
    // Each step takes ten percent of the running value, 200 to 180 to 162, where PercentMinus
    // would take 20 both times and end at 160.
    EXPECT_DOUBLE_EQ(PercentPrev(4, 200, 2, 10, DirectionType::Decrement), 162);
    EXPECT_THROW(Calculate(static_cast<GameBalanceFormula>(9), 1, 1, 1, 2), std::out_of_range);
}

TEST(GameBalanceTest, EachRuleRoundsEachBandToItsUnit) {
    // One value for each band, so a rule with fewer units repeats its last one in the remaining
    // columns, as Nearest5_10 does with 160, 2760 and 13760.
    const std::array values{63.4, 163.4, 2763.4, 13763.4};
    const std::map<std::string, std::array<double, 4>> cases{
        {"None", values},
        {"Nearest1", {63, 163, 2763, 13763}},
        {"Nearest5", {65, 165, 2765, 13765}},
        {"Nearest5_10", {65, 160, 2760, 13760}},
        {"Nearest5_10_50", {65, 160, 2750, 13750}},
        {"Nearest5_10_50_100", {65, 160, 2750, 13800}},
        {"Nearest5_50_100", {65, 150, 2800, 13800}},
        {"Nearest5_50_500", {65, 150, 3000, 14000}},
        {"Nearest5_50_500_5000", {65, 150, 3000, 15000}},
        {"Nearest10", {60, 160, 2760, 13760}},
        {"Nearest50", {50, 150, 2750, 13750}},
        {"Nearest100", {100, 200, 2800, 13800}},
        {"Nearest500", {0, 0, 3000, 14000}},
        {"Nearest1000", {0, 0, 3000, 14000}},
    };
    GameBalancePropertyConfig config;
    for (const auto& [rule, rounded] : cases) {
        FromData(Data(rule), config.round);
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_EQ(config.RoundValue(values[i]), rounded[i]) << rule;
        }
    }
    FromData(Data(400), config.round);
    EXPECT_EQ(config.RoundValue(2250), 2000);

    // The band goes by the value before rounding, each one up to and including its limit; halves go to even.
    const struct {
        Round round;
        double value, rounded;
    } edges[]{{Round::Nearest5_50_500, 960, 950},   {Round::Nearest5_50_500, 1250, 1000},
              {Round::Nearest5_10, 103, 100},       {Round::Nearest5, 103, 105},
              {Round::Nearest1, 12.5, 12},          {Round::Nearest1, 13.5, 14},
              {Round::Nearest5_10, -37.5, -40},     {Round::Nearest5_10_50, 1025, 1000},
              {static_cast<Round>(7), 12.34, 12.34}};
    // 960 stays in the band of unit 50 and gives 950, although unit 500 would give 1000. For 1250
    // / 500 = 2.5 the half goes to 2, hence 1000. A rule number that matches no rule leaves the
    // value as it is.
    for (const auto& row : edges) {
        config.round = row.round;
        EXPECT_EQ(config.RoundValue(row.value), row.rounded) << row.value << " by rule " << static_cast<int>(row.round);
    }
    EXPECT_THROW(FromData(Data("Nearest7"), config.round), DataError);
}

TEST(GameBalanceTest, AFormulaStartsFromZeroOrMoreAndNeverStepsBackwards) {
    const struct {
        std::string_view json;
        std::string_view error;
    } cases[]{
        {R"({"start": 0, "step": 0.2, "formula": "Plus"})", ""},
        {R"({"start": 2.5, "step": 0.35, "formula": "Minus"})", ""},
        {R"({"start": 15, "step": 0, "formula": "PercentPlus"})", ""},
        {R"({"start": -10, "step": 1e300, "formula": "Exponent"})", "Prices.json: start must be a number from 0 up"},
        {R"({"start": 10, "step": 0})", "Prices.json: step must be a factor above 0"},
        {R"({"start": 10, "step": -1.5, "formula": "Exponent"})", "Prices.json: step must be a factor above 0"},
        {R"({"start": 10})", "Prices.json: step must be a factor above 0"},
        {R"({"start": 10, "step": -1, "formula": "Plus"})", "Prices.json: step must be a number from 0 up"},
    };
    // Without a formula a config is held to the factor check of Exponent, and a missing step fails
    // just like a step of 0.
    for (const auto& [json, error] : cases) {
        GameBalancePropertyConfig config;
        try {
            FromData(Data::Parse(json), config, "Prices.json");
            EXPECT_EQ(error, "") << json;
        } catch (const DataError& thrown) {
            EXPECT_EQ(thrown.what(), error) << json;
        }
    }
    GameBalancePropertyConfig endless;
    Data huge = Data::Parse(R"({"start": 1, "step": 2})");
    huge.Set("start", std::numeric_limits<double>::infinity());
    EXPECT_THROW(FromData(huge, endless), DataError);
}

TEST(GameBalanceTest, IntegerPricesTruncateAndSaturate) {
    EXPECT_EQ(GameBalancePropertyConfig{99.9}.CalculateToInt(1), 99);
    // Level 40 is 100 * 2^39, finite but far above INT_MAX, while level 5000 overflows a double to
    // infinity. Both must survive the rounding and come out as INT_MAX.
    for (const int level : {40, 5000}) {
        EXPECT_EQ((GameBalancePropertyConfig{100, 2, Exponent, Round::Nearest5}).CalculateToInt(level), INT_MAX);
    }
}

}
}
