/*
 * Checks the text given for amounts, durations, split names and escaped URLs, mostly through
 * tables of input and expected output. None of it needs a running app, so plain TEST is used
 * without a fixture.
 */
#include "KorvaltCore.Plugins/Extensions/StringExtensions.h"
#include "KorvaltCore.Plugins/Text/TextFormatter.h"
#include "KorvaltCore.Plugins/Utils/TimeUtils.h"
#include "KorvaltCore.Plugins/Utils/UrlUtils.h"

#include <gtest/gtest.h>

namespace KorvaltCore::Tools {
namespace {

using namespace TextFormatter;

TEST(TextTest, AmountsAreCutToAMantissaAndASuffix) {
    const std::vector<std::pair<double, std::string>> cases{
        {-5, "0"},      {0, "0"},        {1e-7, "0"},      {0.0005, "0"},       {0.001, "0"},    {0.5, "0"},
        {12.5, "12"},   {100, "100"},    {999.999, "999"}, {1000, "1K"},        {1150, "1.15K"}, {1234, "1.23K"},
        {1500, "1.5K"}, {1999, "1.99K"}, {100001, "100K"}, {999999, "999.99K"}, {1e6, "1M"},     {1e9, "1G"},
        {1e12, "1T"},   {1e15, "1Aa"},   {1e18, "1Ab"}};
    // Digits are cut and never rounded up, so 999999 stays 999.99K. The case 1150 is delicate,
    // since 1.15 * 100 falls just short of 115 in binary and a careless cut would print 1.14K.
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(ToIdleFormat(amount, 2, 1, {}), text) << amount;
        EXPECT_EQ(ToIdleFormat(static_cast<float>(amount), 2, 1, {}), text) << amount << " as a float";
    }
    EXPECT_EQ(ToIdleFormat(1999, 2, 2, {}), "1K");
    EXPECT_EQ(ToIdleFormat(1234, 2, 1, {','}), "1,23K");
    // Letter pairs begin at 1e15 with Aa and advance every three powers of ten: (93 - 15) / 3 = 26
    // steps pass Az and reach Ba.
    EXPECT_EQ(ToIdleFormat(2.5e93, 0, 1, {}), "2Ba");
    EXPECT_EQ(prefix(PrefixCount - 1), "Dz");
    EXPECT_EQ(FormatCoinsSpeed(2000), "2K/ SEC");
}

TEST(TextTest, DurationsShowOnlyTheUnitsTheyNeed) {
    // Fractions are dropped, and 90000 seconds are one day of 86400 plus one hour.
    for (const auto& [seconds, text] : std::map<double, std::string>{
             {4.9, "04"}, {59, "59"}, {184, "03:04"}, {3600, "01:00:00"}, {90000, "01 01:00:00"}}) {
        EXPECT_EQ(ToHumanTimeFormat(seconds), text);
    }
    EXPECT_EQ(TimeUtils::NiceTime(307), "05:07");
    // NiceTime has no hours field, so its minutes run past 59.
    EXPECT_EQ(TimeUtils::NiceTime(6000), "100:00");
}

TEST(TextTest, NamesAreSplitAndUrlsEscaped) {
    EXPECT_EQ(StringExtensions::SplitCamelCase(" CoffeeTable "), "Coffee Table");
    EXPECT_EQ(StringExtensions::SplitCamelCase("  "), "");
    // The accented letter is escaped as its two UTF-8 bytes, and a space becomes %20 and not a
    // plus sign.
    EXPECT_EQ(UrlUtils::MyEscapeURL("a b+c&é"), "a%20b%2Bc%26%C3%A9");
}

}
}
