/*
 * Converts values between numbers, truth values, text and an enum through ConvertValue, first with
 * input that fits and then with input that must end in a FormatError. The local enum takes part
 * because RINGPATH_ENUM lists its names, which the text conversions match and print.
 */
#include "framework/containers/ValueConversion.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

enum class Side { Hero, Enemy };
RINGPATH_ENUM(Side, Hero, Enemy)

TEST(ValueConversionTest, ConvertsBetweenNumbersTruthEnumsAndText)
{
    EXPECT_EQ(ConvertValue<int>(std::string(" 42 ")), 42);
    EXPECT_EQ(ConvertValue<float>(std::string("1.5")), 1.5f);
    EXPECT_EQ(ConvertValue<bool>(std::string("TRUE")), true);
    EXPECT_EQ(ConvertValue<Side>(std::string("Enemy")), Side::Enemy);
    EXPECT_EQ(ConvertValue<Side>(1), Side::Enemy);
    EXPECT_EQ(ConvertValue<int>(Side::Enemy), 1);
    EXPECT_EQ(ConvertValue<std::string>(2.5f), "2.5");
    EXPECT_EQ(ConvertValue<std::string>(false), "False");
    EXPECT_EQ(ConvertValue<std::string>(Side::Hero), "Hero");
    EXPECT_EQ(ConvertValue<int>(2.5), 2);
    // Together with 2.5 giving 2, this shows halves going to the even neighbour: truncation would
    // give 3 here.
    EXPECT_EQ(ConvertValue<int>(3.5f), 4);
    EXPECT_EQ(ConvertValue<bool>(0.0f), false);
    EXPECT_EQ(ConvertValue<double>(7), 7.0);
}

TEST(ValueConversionTest, RefusesWhatDoesNotFit)
{
    EXPECT_THROW(ConvertValue<int>(std::string("1.5")), FormatError);
    EXPECT_THROW(ConvertValue<std::int8_t>(300), FormatError);
    EXPECT_THROW(ConvertValue<std::uint8_t>(std::string("-1")), FormatError);
    // 3e10 is beyond the largest 32-bit int, about 2.1e9.
    EXPECT_THROW(ConvertValue<int>(3e10f), FormatError);
    EXPECT_THROW(ConvertValue<bool>(std::string("yes")), FormatError);
    EXPECT_THROW(ConvertValue<Side>(std::string("Boss")), FormatError);
}

} // namespace
} // namespace ringpath
