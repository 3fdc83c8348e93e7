/*
 * Checks how numbers, dates, vectors, enums and colours become text, and how several of them are
 * read back. ToText formats a single value, while Format fills numbered placeholders in a pattern.
 * A pattern that cannot be filled makes TryFormat give an empty optional and Format throw.
 */
#include "engine/core/Format.h"

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <bit>

namespace ringpath {
namespace {

enum class Stuff { 材料, Weapon };
RINGPATH_ENUM(Stuff, 材料, Weapon)

TEST(FormatTest, WritesFloatsInEveryFormat)
{
    struct Case {
        float value;
        const char* format;
        const char* text;
    };
    // Halves go away from zero and are judged on the short decimal text, not on the stored binary
    // value: 0.35f is really about 0.34999999, yet F1 gives 0.4. A negative value that rounds to
    // zero loses its sign, so -0.4 becomes "0". A '#' drops a trailing zero that a '0' would keep:
    // 7 gives "7" with "0.##" but "7.0" with "0.0".
    for (auto [value, format, text] : {
             Case{10, "", "10"},
             {0.3f, "", "0.3"},
             {-0.00001f, "", "-0.00001"},
             {-0.0f, "", "0"},
             {std::numeric_limits<float>::max(), "", "3.4028235E+38"},
             {std::numeric_limits<float>::quiet_NaN(), "F1", "NaN"},
             {-std::numeric_limits<float>::infinity(), "P0", "-Infinity"},
             {2.5f, "F0", "3"},
             {-2.5f, "F0", "-3"},
             {0.5f, "F0", "1"},
             {-0.4f, "F0", "0"},
             {0.06f, "F0", "0"},
             {0.35f, "F1", "0.4"},
             {99.96f, "F1", "100.0"},
             {0.005f, "F2", "0.01"},
             {0, "F2", "0.00"},
             {0.145f, "P0", "15%"},
             {0, "P0", "0%"},
             {0.5f, "P1", "50.0%"},
             {999999.5f, "N0", "1,000,000"},
             {3.3000002f, "G7", "3.3"},
             {12345678, "G7", "1.234568E+07"},
             {7.4f, "00", "07"},
             {7.6f, "0", "8"},
             {-0.4f, "0", "0"},
             {1234.5f, "0", "1235"},
             {1.5f, "0.00", "1.50"},
             {-2.004f, "0.00", "-2.00"},
             {0.05f, "0.0", "0.1"},
             {7, "0.0", "7.0"},
             {7, "0.##", "7"},
             {7.104f, "0.##", "7.1"},
             {0.125f, "0.##", "0.13"},
         })
        EXPECT_EQ(ToText(value, format), text) << value << " as " << format;
}

TEST(FormatTest, PlainFloatTextReadsBackExactly)
{
    Random random(1);
    for (int i = 0; i < 5000; ++i) {
        // Casting raw bits reaches tiny, huge and denormal floats alike. Infinities and NaN are
        // skipped, since NaN does not even equal itself.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random.NextBits()));
        if (std::isfinite(value))
            ASSERT_EQ(ParseFloat(ToText(value)), value);
    }
}

TEST(FormatTest, FillsPlaceholdersWithEveryKindOfValue)
{
    // Doubled braces stand for single ones, so "{{{0}}}" is a brace, the placeholder and a brace.
    // Arguments may be repeated, taken out of order or left unused.
    EXPECT_EQ(Format("{1}+{0:F1} {1} {{{0}}}", 2, "攻击", "unused"), "攻击+2.0 攻击 {2}");
    // D3 pads the digits to three and never cuts them: 7 becomes 007, while -1234 stays whole.
    EXPECT_EQ(Format("{0:D3} {1:D3} {2:N0} {3}", 7, -1234, -123456, std::size_t{100}), "007 -1234 -123,456 100");
    EXPECT_EQ(Format("{0} {1}", std::numeric_limits<std::int64_t>::min(), 0.1), "-9223372036854775808 0.1");
    EXPECT_EQ(Format("{0} {1} {2}", true, Stuff::材料, Stuff{7}), "True 材料 7");
    EXPECT_EQ(Format("{0} {1:F1}", Vector2Int(3, -4), Vector3(1, 2, 3)), "(3, -4) (1.0, 2.0, 3.0)");
    EXPECT_EQ(Format("○ {0:MM/dd HH:mm:ss}", DateTime::FromLocal(2025, 3, 7, 9, 5, 1)), "○ 03/07 09:05:01");
    // Text put in by a placeholder is not scanned again, so its own braces survive, and a numeric
    // format leaves a string unchanged.
    EXPECT_EQ(Format("{0:N}", std::string("{1}")), "{1}");
    EXPECT_EQ(Format("{0:0}/{1:0}", 12, 2.6f), "12/3");
    EXPECT_EQ(Format("{0:00}:{1:0.##}", 5, 0.5f), "05:0.5");
}

TEST(FormatTest, EnumsAreNamedAndReadByNameOrNumber)
{
    EXPECT_EQ(EnumName(Stuff::材料), "材料");
    EXPECT_EQ(EnumName(Stuff{9}), "9");
    EXPECT_THAT(EnumValues<Stuff>(), testing::ElementsAre(Stuff::材料, Stuff::Weapon));
    EXPECT_EQ(ParseEnum<Stuff>(" Weapon "), Stuff::Weapon);
    EXPECT_EQ(ParseEnum<Stuff>("0"), Stuff::材料);
    // A name must match in full and in case; only blanks around it are forgiven, as in " Weapon "
    // above.
    for (const char* unknown : {"weapon", "", "材", "1.0"})
        EXPECT_EQ(ParseEnum<Stuff>(unknown), std::nullopt) << unknown;
}

TEST(FormatTest, ColoursGoToHexAndBack)
{
    EXPECT_EQ((Color{0.55f, 0.76f, 0.29f}).ToHex(), "8CC24A");
    // Channels are clamped before they are scaled: 2 becomes FF and -1 becomes 00. The half gives
    // 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ((Color{2, -1, 0.5f, 0}).ToHexWithAlpha(), "FF008000");
    EXPECT_EQ(Color::Parse("#8CC24A")->ToHex(), "8CC24A");
    // Each digit of the short form is doubled, and a missing alpha means opaque.
    EXPECT_EQ(Color::Parse("#F80")->ToHexWithAlpha(), "FF8800FF");
    EXPECT_EQ(Color::Parse("orange")->ToHex(), "FFA500");
    for (const char* bad : {"8CC24A", "#8CC24", "#GG0000", "#", "Orange"})
        EXPECT_EQ(Color::Parse(bad), std::nullopt) << bad;
}

TEST(FormatTest, ABadPlaceholderFailsRecoverably)
{
    // Only argument 0 exists and it is a float, so "{1}" points past the end and D3 does not apply
    // to it.
    for (const char* pattern : {"{1}", "{", "}", "{0", "{}", "{x}", "{-1}", "{0x}", "{0}}", "{0:Q}", "{0:D3}",
                                "{0:F999}", "{0:{0}", "{99999999999999999999}"})
        EXPECT_EQ(TryFormat(pattern, 1.5f), std::nullopt) << pattern;
    EXPECT_THROW(Format("{0}"), FormatError);
}

} // namespace
} // namespace ringpath
