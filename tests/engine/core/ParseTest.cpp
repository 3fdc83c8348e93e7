/*
 * Checks which texts the number and bool parsers accept, and that the program's locale affects
 * neither reading nor writing. A refusal is an empty optional, not an exception.
 */
#include "engine/core/Parse.h"

#include "engine/core/Format.h"

#include <gmock/gmock.h>

#include <locale>

namespace ringpath {
namespace {

TEST(ParseTest, AllowsASignAndBlanks)
{
    EXPECT_EQ(ParseInt(" +12\r\n"), 12);
    // The digits alone exceed the greatest int by one, so they cannot be read as a positive int
    // and negated afterwards.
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
    // Every text here must fail for both types. "12个" and "1 2" begin with a valid number, so
    // parsing may not stop at the first character that does not fit.
    for (const char* text : {"", " ", "+", "+-1", "++1", "1 2", "12个", "0x10", "1,5", "nan", "inf", "1e99"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(ParseInt("1.0"), std::nullopt);
    EXPECT_EQ(ParseBool("1"), std::nullopt);
}

// As a library might set it: a comma for the point and dots between thousands.
TEST(ParseTest, TheProgramsLocaleChangesNoNumber)
{
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet and deletes it. The call to global returns the
    // previous locale, which is kept for restoring.
    const std::locale own = std::locale::global(std::locale(std::locale::classic(), new Comma));
    // Results are gathered while the comma locale is in force and compared once the old one is
    // back, so a failing check cannot leave the locale changed for other tests.
    const auto written = std::tuple(ToText(1234.5f), ToText(1234.5f, "N1"), Format("{0:F2}", 0.5f));
    const auto read = std::tuple(ParseFloat("1234.5"), ParseDouble("0.25"), ParseFloat("1234,5"));
    std::locale::global(own);
    EXPECT_EQ(written, std::tuple("1234.5", "1,234.5", "0.50"));
    EXPECT_EQ(read, std::tuple(1234.5f, 0.25, std::nullopt));
}

} // namespace
} // namespace ringpath
