/*
 * Checks text and number helpers, mostly with tables of inputs and expected results. The cases sit
 * at the edges: short or odd colour text, multi-byte characters, unit limits, week ends and
 * version parts of unequal count. Most helpers depend on their arguments alone; the smoothing
 * function keeps the last input per channel, so the order of its calls matters.
 */
#include "engine/core/Ordered.h"
#include "framework/text/ApplicationTools.h"
#include "framework/text/Joining.h"
#include "framework/text/NumberWords.h"
#include "framework/text/RichText.h"
#include "framework/text/Smoothing.h"
#include "framework/text/TextCuts.h"
#include "framework/text/TimeText.h"
#include "support/EngineTest.h"

#include <cmath>

namespace ringpath {
namespace {

using namespace framework::OtherTool;

class OtherToolTest : public EngineTest {};

TEST_F(OtherToolTest, ColoursAreReadFromHexadecimalText)
{
    struct Case {
        const char* hex;
        Color32 color;
    };
    // The first entry names Case so that the list's type can be deduced. Seven digits leave the
    // alpha incomplete, so it stays 255; four give the fixed colour (255, 0, 255); the pair "F "
    // reads as 15.
    for (auto [hex, color] : {Case{"FFA0A0", {255, 160, 160, 255}},
                              {"#ffa0a0", {255, 160, 160, 255}},
                              {"0A0B0C80", {10, 11, 12, 128}},
                              {"0A0B0C8", {10, 11, 12, 255}},
                              {"FFA0", {255, 0, 255, 255}},
                              {"#F A0A0", {15, 160, 160, 255}}})
        EXPECT_EQ(HexToColor(hex), color) << hex;
    EXPECT_THROW(HexToColor("GG0000"), FormatError);
    // One leading # is accepted, but a second is read as a digit and refused.
    EXPECT_THROW(HexToColor("##FFA0"), FormatError);
}

TEST_F(OtherToolTest, TagsWrapTheText)
{
    // A component of 0.5 is 127.5 of 255 and is rounded up to 128, written 80. Colour text given
    // directly goes into the tag unchanged, lower case included.
    EXPECT_EQ(ToStringColor("狼", Color{1, 0.5f, 0}), "<color=#FF8000>狼</color>");
    EXPECT_EQ(ToStringColor("狼", "a0a0ff"), "<color=#a0a0ff>狼</color>");
    EXPECT_EQ(ToStringSize("狼", 0.5f), "<size=50.0%>狼</size>");
    EXPECT_EQ(ToStringBadge("剑", "+3", 0.5f), "剑<size=50.0%>+3</size>");
}

TEST_F(OtherToolTest, TextIsCutInCharacters)
{
    // Just the Chinese characters count towards the limit, and the cut falls before the first one
    // too many, so the comma after the second is kept.
    EXPECT_EQ(StringLimitChineseCharacters("狼,牙,棒", 2), "狼,牙,");
    EXPECT_EQ(StringLimitChineseCharacters("a狼b", 1), "a狼b");
    // A limit of 0 still keeps the leading Latin letters.
    EXPECT_EQ(StringLimitChineseCharacters("ab狼", 0), "ab");
    EXPECT_EQ(SubtractStrings("aabbcc", "b"), "aacc");
    EXPECT_EQ(SubtractStrings("aabbcc", ""), "aabbcc");
    EXPECT_EQ(SubtractStrings("狼牙棒", "牙"), "狼棒");
    // Start and length count characters, not bytes; each of these takes three bytes in UTF-8.
    EXPECT_EQ(Substring_Quick("狼牙棒", 1, 2), "牙棒");
    EXPECT_EQ(Substring_Quick("", 0, 0), "");
    // Start 1 plus length 2 runs past the two characters, which throws instead of returning a
    // shorter text.
    EXPECT_THROW(Substring_Quick("狼牙", 1, 2), Error);
    EXPECT_TRUE(IsNullOrEmpty(""));
}

TEST_F(OtherToolTest, CollectionsAreJoined)
{
    EXPECT_EQ(ListToString(std::vector{1, 2, 3}, ","), "1,2,3");
    EXPECT_EQ(ListToString(std::vector<std::string>(), ","), "");
    OrderedMap<std::string, std::string> one{{"a", "1"}};
    // Each entry ends with a line break, the last one included, unlike the list's separator, which
    // stands between items.
    EXPECT_EQ(DictToString(one), "a:1\n");
    EXPECT_EQ(DictToString(OrderedMap<std::string, std::string>()), "");
}

TEST_F(OtherToolTest, LargeNumbersAreShortened)
{
    struct Case {
        double number;
        const char* text;
    };
    // One decimal is kept and a zero decimal dropped: 1.2345e8 gives 1.2亿, 1e8 gives 1亿. 兆 is the
    // largest unit, so 1e16 becomes 10000兆. Negative numbers are written in full.
    for (auto [number, text] : {Case{9999, "9999"},
                                {10000, "1万"},
                                {15000, "1.5万"},
                                {1e8, "1亿"},
                                {1.2345e8, "1.2亿"},
                                {1e12, "1兆"},
                                {1e16, "10000兆"},
                                {-50000, "-50000"}})
        EXPECT_EQ(ToChineseNumber(number), text) << number;
    EXPECT_EQ(ToChineseNumber(std::int64_t{25000}), "2.5万");
    // The result is all nines with as many digits as the input, but at least four: 500 gives 9999,
    // 12345 gives 99999.
    EXPECT_EQ(FormatNumber(500), 9999);
    EXPECT_EQ(FormatNumber(10000), 99999);
    EXPECT_EQ(FormatNumber(12345), 99999);
    EXPECT_EQ(FormatNumber(100000), 999999);
}

TEST_F(OtherToolTest, TimesAreCountedAndWritten)
{
    using namespace std::chrono_literals;
    // 26 hours carry over into 1 day and 2 hours. Seconds are dropped, not rounded, so 59 seconds
    // read as 00 minutes.
    EXPECT_EQ(ToTimeSpanString(26h + 5min + 30s), "1天02小时05分");
    EXPECT_EQ(ToTimeSpanString(59s), "0天00小时00分");
    const DateTime sunday = DateTime::FromLocal(2026, 12, 27, 12);
    // Days count from Monday as 1 to Sunday as 7, so Sunday is not 0.
    EXPECT_EQ(GetDayOfWeekTto7(sunday), 7);
    EXPECT_EQ(GetDayOfWeekTto7(DateTime::FromLocal(2026, 12, 28)), 1);
    EXPECT_EQ(ToTimeSeconds(DateTime::FromUnixSeconds(1'700'000'000)), 1'700'000'000);
    EXPECT_EQ(ToDateTime(ToTimeSeconds(sunday)), sunday);
}

TEST_F(OtherToolTest, VersionsCompareNumberByNumber)
{
    struct Case {
        const char* first;
        const char* second;
        int order;
    };
    // Parts compare as numbers, so 2 comes before 10. When the shared parts are equal the longer
    // version is greater, even if its extra part is 0.
    for (auto [first, second, order] :
         {Case{"1.2", "1.2.0", -1}, {"2.0", "10.0", -1}, {"1.3", "1.3", 0}, {"1.10", "1.9", 1}, {"1.2.0", "1.2", 1}})
        EXPECT_EQ(ApplicationTools::VersionCompare(first, second), order) << first << " " << second;
    EXPECT_THROW(ApplicationTools::VersionCompare("1..2", "1.2"), FormatError);
}

TEST_F(OtherToolTest, SmoothingRemembersEachChannelsLastInput)
{
    const auto channel = SmoothDynamicValueTag::CameraFollow_Update;
    // Zero input with nothing remembered gives 0, and leaves 0 as the channel's last input.
    EXPECT_EQ(SmoothDynamicValue(channel, 0, 1), 0);
    EXPECT_FLOAT_EQ(SmoothDynamicValue(channel, 4, 1), 4 * 2 / 4.0f);
    // The divisor 13 is this input 9 plus the channel's last input 4; in the call before it was 4
    // plus 0.
    EXPECT_FLOAT_EQ(SmoothDynamicValue(channel, 9, 1), 9 * 3 / 13.0f);
    // The other channel has its own memory: 4 again gives 4 * 2 / 4 = 2, unaffected by the 9
    // above.
    EXPECT_FLOAT_EQ(SmoothDynamicValue(SmoothDynamicValueTag::CameraFollow_FixedUpdate, 4, 1), 2);
}

} // namespace
} // namespace ringpath
