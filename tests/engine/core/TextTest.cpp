/*
 * Checks the UTF-8 helpers: counting, cutting, splitting, trimming, decoding files and hashing.
 * Positions and lengths count whole characters, not bytes. Strict functions throw a FormatError on
 * malformed text, while DecodeLenient and Trim still give a result.
 */
#include "engine/core/Text.h"

#include "engine/core/Error.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

using testing::ElementsAre;

TEST(TextTest, LengthsAndCutsCountCharacters)
{
    // Five characters, though they take twelve bytes in UTF-8.
    EXPECT_EQ(Text::Length("图纸:🐺a"), 5);
    EXPECT_EQ(Text::Substring("图纸:木剑", 3), "木剑");
    EXPECT_EQ(Text::Substring("图纸:木剑", 1, 2), "纸:");
    // Starts past the end and negative counts give empty text, not an error.
    EXPECT_EQ(Text::Substring("图纸", 5), "");
    EXPECT_EQ(Text::Left("🐺狼", 1), "🐺");
    EXPECT_EQ(Text::Left("狼", -1), "");
    EXPECT_EQ(Text::IndexOf("狼:人:3", ":"), 1);
    EXPECT_EQ(Text::IndexOf("狼", ":"), -1);
    // The wolf lies beyond U+FFFF, so UTF-16 needs a surrogate pair for it.
    EXPECT_EQ(Text::ToUtf16("狼🐺"), u"\x72FC\xD83D\xDC3A");
    EXPECT_EQ(Text::Encode(Text::Decode("a狼🐺")), "a狼🐺");
}

TEST(TextTest, MalformedTextIsAnErrorButCanStillBeDrawnAndTrimmed)
{
    // In order: a byte UTF-8 never uses, a continuation byte without a start, a cut sequence, an
    // overlong zero, an encoded surrogate, and a value above U+10FFFF. Lenient decoding turns each
    // whole sequence into one U+FFFD, not one per byte.
    for (const std::string bad : {"\xFF", "\x80", "\xE7\x8B", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_THROW(Text::Length("a" + bad), FormatError);
        EXPECT_THROW(Text::Decode(bad + "a"), FormatError);
        EXPECT_EQ(Text::DecodeLenient("a" + bad), U"a\uFFFD");
        EXPECT_EQ(Text::DecodeLenient(bad + "a"), U"\uFFFDa");
        EXPECT_EQ(Text::Trim(" a" + bad + " "), "a" + bad);
    }
    EXPECT_THROW(Text::Encode(char32_t{0xD800}), FormatError);
}

TEST(TextTest, SplitsTrimsAndReplaces)
{
    // Split keeps the empty pieces, also at both ends, whereas SplitTrimmed drops blank ones.
    EXPECT_THAT(Text::Split("，甲，，乙，", "，"), ElementsAre("", "甲", "", "乙", ""));
    EXPECT_THAT(Text::SplitTrimmed(" A:3 | |B", "|"), ElementsAre("A:3", "B"));
    EXPECT_EQ(Text::Trim("\u3000\t狼 人\u00A0\r\n"), "狼 人");
    EXPECT_EQ(Text::Trim("你怠"), "你怠") << "their last byte is that of a no-break space";
    EXPECT_TRUE(Text::IsBlank(" \u3000"));
    // The search goes on behind the inserted text, so the new 'a' does not join the last one into
    // another match. An empty search text changes nothing.
    EXPECT_EQ(Text::Replace("aaa", "aa", "a狼"), "a狼a");
    EXPECT_EQ(Text::Replace("abc", "", "x"), "abc");
    EXPECT_TRUE(Text::EqualsIgnoreCase("ConfigData/狼", "configdata/狼"));
    EXPECT_FALSE(Text::EqualsIgnoreCase("a", "ab"));
}

TEST(TextTest, PunctuationLeavesOutSymbols)
{
    for (const char32_t mark : std::u32string(U"，。！…—【·,-"))
        EXPECT_TRUE(Text::IsPunctuation(mark)) << Text::Encode(mark);
    for (const char32_t other : std::u32string(U"~～+狼a "))
        EXPECT_FALSE(Text::IsPunctuation(other)) << Text::Encode(other);
}

TEST(TextTest, AFilesMarkSelectsItsEncoding)
{
    using namespace std::string_view_literals;
    // The little-endian UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so the longer
    // one has to be recognised first.
    for (const std::string_view bytes :
         {"🐺"sv, "\uFEFF🐺"sv, "\xFF\xFE\x3D\xD8\x3A\xDC"sv, "\xFE\xFF\xD8\x3D\xDC\x3A"sv,
          "\xFF\xFE\0\0\x3A\xF4\x01\0"sv, "\0\0\xFE\xFF\0\x01\xF4\x3A"sv})
        EXPECT_EQ(Text::FromFileContents(bytes), "🐺");
    // The first input ends in half a UTF-16 unit, the second in a high surrogate without its
    // partner.
    EXPECT_THROW(Text::FromFileContents("\xFF\xFE\x3D"), FormatError);
    EXPECT_THROW(Text::FromFileContents("\xFF\xFE\x3D\xD8"), FormatError);
}

TEST(TextTest, TheStableHashNeverChanges)
{
    // Both constants have their top bit set, so as ints these hashes are negative.
    EXPECT_EQ(Text::StableHash("foobar"), static_cast<int>(0xBF9CF968));
    EXPECT_EQ(Text::StableHash("环途"), static_cast<int>(0xF657C8D8));
}

} // namespace
} // namespace ringpath
