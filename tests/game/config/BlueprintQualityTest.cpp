/*
 * Checks the static helper that maps a blueprint quality to its name, suffix, colours, multiplier
 * and boss chapter, and that derives qualities from bench levels, item names and drops. The
 * qualities form a ladder of eight steps numbered 0 to 7, from Normal to Mythic, and most
 * expectations follow from a position on it. The helper keeps no state between the calls made
 * here, so the lookups run as plain tests, and only the frame sprites need the engine fixture.
 */
#include "game/config/BlueprintQuality.h"

#include "engine/render/Sprite.h"
#include "game/config/ItemData.h"
#include "support/EngineTest.h"

#include <limits>

namespace ringpath::game {
namespace {

using Helper = BlueprintQualityHelper;
using enum BlueprintQuality;

// Makes a quality from any number, so the tests can pass values that have no enumerator, such as
// -1, 8 or 12.
constexpr BlueprintQuality Q(int value)
{
    return static_cast<BlueprintQuality>(value);
}

TEST(BlueprintQualityTest, NumbersOutsideTheTableReadAsNormalButStillMultiply)
{
    struct Case {
        int value;
        float multiplier;
    };
    // The texts, colours and chapter fall back to those of Normal, but the multiplier is still the
    // number plus one: 8 gives 9 and -1 gives 0.
    for (const Case each : {Case{0, 1}, {8, 9}, {-1, 0}}) {
        EXPECT_EQ(Helper::GetQualityName(Q(each.value)), "普通");
        EXPECT_EQ(Helper::GetQualitySuffix(Q(each.value)), "");
        EXPECT_EQ(Helper::GetQualityColorHex(Q(each.value)), "#FFFFFF");
        EXPECT_EQ(Helper::GetQualityColor(Q(each.value)).ToHex(), "FFFFFF");
        EXPECT_EQ(Helper::GetRequiredBossChapter(Q(each.value)), 1);
        EXPECT_FLOAT_EQ(Helper::GetMultiplier(Q(each.value)), each.multiplier);
    }
    EXPECT_EQ(Helper::GetQualitySuffix(Rare), "·稀有");
    EXPECT_EQ(Helper::GetQualityColorHex(Fine), "#3388FF");
    // The colour object isn't parsed from the hex text: the 88 in #3388FF would give about 0.533,
    // not 0.5.
    EXPECT_FLOAT_EQ(Helper::GetQualityColor(Fine).g, 0.5f);
    EXPECT_EQ(Helper::GetRequiredBossChapter(Mythic), 8);
}

TEST(BlueprintQualityTest, BenchesAndNextQualities)
{
    struct Case {
        int level;
        BlueprintQuality best;
    };
    // Level 3 is the first above Normal, and each further level adds one step until Mythic at 9.
    // The lowest int would wrap round to a high quality if the level were reduced before it is
    // clamped.
    for (const Case each : {Case{std::numeric_limits<int>::min(), Normal},
                            {-1, Normal},
                            {0, Normal},
                            {2, Normal},
                            {3, Excellent},
                            {5, Rare},
                            {8, Legendary},
                            {9, Mythic},
                            {100, Mythic}})
        EXPECT_EQ(Helper::GetMaxCraftableQuality(each.level), each.best) << each.level;
    EXPECT_EQ(Helper::GetNextQuality(Legendary), Mythic);
    EXPECT_EQ(Helper::GetNextQuality(Normal), Excellent);
    EXPECT_EQ(Helper::GetNextQuality(Mythic), std::nullopt);
    EXPECT_EQ(Helper::GetNextQuality(Q(12)), std::nullopt);
}

TEST(BlueprintQualityTest, NamesCarryOneSuffix)
{
    EXPECT_EQ(Helper::ParseQualityFromName("石斧图纸·神话"), Mythic);
    EXPECT_EQ(Helper::ParseQualityFromName("石斧图纸"), Normal);
    EXPECT_EQ(Helper::ParseQualityFromName(""), Normal);
    EXPECT_EQ(Helper::GetBaseBlueprintName("石斧图纸·精良"), "石斧图纸");
    // Just the last suffix is cut, so a name with two keeps the first.
    EXPECT_EQ(Helper::GetBaseBlueprintName("石斧图纸·优秀·稀有"), "石斧图纸·优秀");
    EXPECT_EQ(Helper::GetBaseBlueprintName("·史诗"), "");
    EXPECT_EQ(Helper::GetQualifiedBlueprintName("石斧图纸", Epic), "石斧图纸·史诗");
    EXPECT_TRUE(Helper::IsBlueprint("石斧制作图纸"));
    EXPECT_TRUE(Helper::IsBlueprint("图纸"));
    EXPECT_FALSE(Helper::IsBlueprint("石斧"));
    EXPECT_FALSE(Helper::IsBlueprint(Ref<ItemData>()));
}

TEST(BlueprintQualityTest, ADroppedBlueprintIsOneAboveItsResearchWhereTheChapterAllows)
{
    struct Case {
        std::optional<BlueprintQuality> researched;
        int chapter;
        BlueprintQuality drop;
    };
    // The drop is the step after the researched one, held down to what the chapter allows. Epic
    // leads to Outstanding, which chapter 6 allows, while chapter 3 holds it at Fine. Nothing
    // researched gives Normal, chapter 0 still gives Normal, and researched Mythic stays Mythic
    // even in chapter 1.
    const Case cases[] = {{std::nullopt, 3, Normal}, {Normal, 1, Normal}, {Normal, 2, Excellent}, {Epic, 3, Fine},
                          {Epic, 6, Outstanding},    {Mythic, 1, Mythic}, {Mythic, 4, Mythic},    {Rare, 0, Normal}};
    for (const Case& each : cases)
        EXPECT_EQ(Helper::DetermineDropQuality(each.researched, each.chapter), each.drop)
            << (each.researched ? EnumName(*each.researched) : "none") << " " << each.chapter;
}

class BlueprintFrameTest : public EngineTest {};

TEST_F(BlueprintFrameTest, EveryQualityHasItsOwnFrame)
{
    // The set holds addresses, so two qualities sharing one sprite would leave fewer than eight
    // entries.
    std::set<const Sprite*> frames;
    for (int value = 0; value <= 7; ++value) {
        ASSERT_TRUE(Helper::GetQualityFrameSprite(Q(value))) << value;
        frames.insert(Helper::GetQualityFrameSprite(Q(value)).Get());
    }
    EXPECT_EQ(frames.size(), 8u);
    EXPECT_EQ(Helper::GetQualityFrameSprite(Q(9)), Helper::GetQualityFrameSprite(Normal));
    EXPECT_TRUE(Helper::GetEmptyFrameSprite());
}

} // namespace
} // namespace ringpath::game
