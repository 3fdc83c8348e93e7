/*
 * Checks group lookup, lookaround, replacement and errors of the regex wrapper on text that mixes
 * Chinese and Latin characters.
 */
#include "engine/core/Regex.h"

#include "engine/core/Error.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

TEST(RegexTest, GroupsAreNumberedNamedAndOptional)
{
    // The named group is numbered in its place with the others: stat is 1, the plus sign 2, the
    // digits 3 and 回合 4.
    const std::vector<Match> matches =
        Regex(R"((?<stat>[\u4E00-\u9FA5]+)(\+)?(\d+)(回合)?)").Matches("攻击+5回合, 防御12");
    ASSERT_EQ(matches.size(), 2);
    EXPECT_EQ(matches[0].Value(), "攻击+5回合");
    EXPECT_TRUE(matches[0].Has(4));
    EXPECT_EQ(matches[1]["stat"], "防御");
    EXPECT_EQ(matches[1][3], "12");
    EXPECT_FALSE(matches[1].Has(2));
    // An optional group that took no part reads as empty text, and Has tells the difference. A
    // number or name the pattern lacks throws.
    EXPECT_EQ(matches[1][4], "");
    EXPECT_THROW(matches[0][5], Error);
    EXPECT_THROW(matches[0]["value"], Error);
}

TEST(RegexTest, LooksBehindAndAhead)
{
    const Regex crit(R"((?<![A-Za-z])Crit(?!Dmg):?(\d+))");
    // The lookbehind rejects NoCrit and the lookahead CritDmg, which leaves the last entry.
    EXPECT_EQ(crit.Search("NoCrit:1&CritDmg:2&Crit:3").value()[1], "3");
    EXPECT_FALSE(crit.IsMatch("crit:3"));
    EXPECT_FALSE(crit.IsMatch({}));
}

TEST(RegexTest, ReplacesEveryMatchEvenEmptyOnes)
{
    EXPECT_EQ(Regex("<.*?>").Replace("<b>狼</b>人", ""), "狼人");
    // There are four matches: the empty one before 狼, the x, the empty one before 人 and the empty
    // one at the end.
    EXPECT_EQ(Regex("x*").Replace("狼x人", "-"), "-狼--人-");
    EXPECT_EQ(Regex(R"((\w)=(\d))").Replace("甲=1;乙=2", [](const Match& pair) { return pair[2] + pair[1]; }),
              "1甲;2乙");
}

TEST(RegexTest, BadPatternsAndBadTextAreFormatErrors)
{
    EXPECT_THROW(Regex("(a"), FormatError);
    EXPECT_THROW(Regex("a").Matches("a\xFF"), FormatError);
}

} // namespace
} // namespace ringpath
