#include "engine/core/Parse.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

TEST(ParseTest, AllowsASignAndBlanks)
{
    EXPECT_EQ(ParseInt(" +12\r\n"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(ParseLong("4102444800"), 4102444800);
    EXPECT_EQ(ParseFloat("+.5"), 0.5f);
    EXPECT_EQ(ParseFloat("-1.5E+03"), -1500);
    EXPECT_EQ(ParseDouble("0.1"), 0.1);
    EXPECT_EQ(ParseBool(" tRUE "), true);
    EXPECT_EQ(ParseBool("False"), false);
}

TEST(ParseTest, RefusesWhatIsNotWhollyAValueOfTheType)
{
    for (const char* text : {"", " ", "+", "+-1", "++1", "1 2", "12个", "0x10", "1,5", "nan", "inf", "1e99"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(ParseInt("1.0"), std::nullopt);
    EXPECT_EQ(ParseBool("1"), std::nullopt);
}

} // namespace
} // namespace ringpath
