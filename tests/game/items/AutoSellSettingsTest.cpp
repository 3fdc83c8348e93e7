/*
 * Checks the rules that decide whether an item is sold automatically, and the numeric record those
 * rules are saved as. Marks on quality, item type and slot are set on one settings object, and
 * Sells asks it about a freshly made item. The marks stay in place through a test, so each
 * expectation depends on the calls above it. The last test sends the same states through Export
 * and Import.
 */
#include "game/items/AutoSellSettings.h"

#include "ItemFixture.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using State = AutoSellFilterState;

class AutoSellSettingsTest : public ItemFixture {
protected:
    // The three items are defined before the base SetUp, which loads the definitions. They cover a
    // second hand slot, a third ring slot and equipment with no slot at all.
    void SetUp() override
    {
        Define("装备", "FixBow2", "maxStack: 1, equipSlot: RightHand2");
        Define("装备", "FixRing3", "maxStack: 1, equipSlot: Ring3");
        Define("装备", "FixCharm", "maxStack: 1");
        ItemFixture::SetUp();
    }

    bool Sells(std::string_view name, BlueprintQuality quality = BlueprintQuality::Normal) const
    {
        // The item made here lives until the end of the full expression, which is long enough for
        // ShouldAutoSell to use the raw pointer.
        return settings.ShouldAutoSell(Make(name, 1, quality).get());
    }

    AutoSellSettings settings;
};

// Include on quality or slot is needed to sell, and one Exclude on any of the three marks
// overrules it. An Excellent FixPotion has the quality mark but stays until its type goes from
// Exclude to None.
TEST_F(AutoSellSettingsTest, SellsOnAQualityOrSlotMarkUnlessAnyMarkKeeps)
{
    constexpr auto Excellent = BlueprintQuality::Excellent;
    EXPECT_TRUE(settings.HasAnyFilter()) << "three item types are kept by default";
    EXPECT_FALSE(Sells("FixSword", Excellent));

    settings.SetQualityState(Excellent, State::Include);
    EXPECT_TRUE(Sells("FixSword", Excellent));
    EXPECT_FALSE(Sells("FixSword"));
    EXPECT_FALSE(Sells("FixPotion", Excellent)) << "consumables are kept";
    settings.SetItemTypeState(ItemType::消耗品, State::None);
    EXPECT_TRUE(Sells("FixPotion", Excellent));

    settings.SetSlotState(HeroSlotType::RightHand, State::Exclude);
    EXPECT_FALSE(Sells("FixBow2", Excellent)) << "the second right hand reads as the right hand";
    EXPECT_FALSE(Sells("FixBlade", Excellent));
}

// A type mark can only hold an item back: Include on 装备 sells nothing until a slot or quality mark
// joins it. From there the Ring mark stays on Include, so the later refusals of FixRing3 come from
// the type's Exclude and then from the quality's.
TEST_F(AutoSellSettingsTest, ATypeMarkAloneSellsNothingAndSlotsFoldOntoTheirBase)
{
    settings.SetItemTypeState(ItemType::装备, State::Include);
    EXPECT_FALSE(Sells("FixSword"));
    settings.SetSlotState(HeroSlotType::Ring, State::Include);
    EXPECT_TRUE(Sells("FixRing3"));
    EXPECT_FALSE(Sells("FixCharm")) << "equipment without a slot matches no slot mark";
    settings.SetItemTypeState(ItemType::装备, State::Exclude);
    EXPECT_FALSE(Sells("FixRing3"));
    settings.SetItemTypeState(ItemType::装备, State::None);
    settings.SetQualityState(BlueprintQuality::Normal, State::Exclude);
    EXPECT_FALSE(Sells("FixRing3"));

    // Rune1 is the base of the rune slots, so a mark set on it is read back through Rune4.
    settings.SetSlotState(HeroSlotType::Rune1, State::Exclude);
    EXPECT_EQ(settings.GetSlotState(HeroSlotType::Rune4), State::Exclude);
    EXPECT_EQ(AutoSellSettings::NormalizeSlot(HeroSlotType::Body2), HeroSlotType::Body);
    EXPECT_EQ(AutoSellSettings::NormalizeSlot(HeroSlotType::Head), HeroSlotType::Head);
    EXPECT_FALSE(settings.ShouldAutoSell(nullptr));
}

// States are stored as numbers by position: 0 is None, 1 is Include and 2 is Exclude. Changing the
// order of the qualities, types or slots would therefore change the meaning of records already
// saved.
TEST_F(AutoSellSettingsTest, ExportsByPositionAndAShorterRecordKeepsTheRest)
{
    const AutoSellSettingsData defaults = settings.Export();
    EXPECT_THAT(defaults.qualityStates, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(defaults.itemTypeStates, ElementsAre(2, 2, 0, 2));
    EXPECT_EQ(defaults.slotStates, std::vector<int>(10, 0));

    // Three of eight qualities and two of ten slots are given, and no types. The empty type list
    // leaves 2, 2, 0, 2 in place and does not turn it into zeros.
    const AutoSellSettingsData shorter{.qualityStates = {1, 2, 1}, .itemTypeStates = {}, .slotStates = {0, 1}};
    settings.Import(&shorter);
    EXPECT_THAT(settings.Export().qualityStates, ElementsAre(1, 2, 1, 0, 0, 0, 0, 0));
    EXPECT_THAT(settings.Export().itemTypeStates, ElementsAre(2, 2, 0, 2));
    EXPECT_EQ(settings.GetSlotState(HeroSlotType::RightHand), State::Include);

    // A null record does not keep the imported 1, 2, 1: it brings back the defaults.
    settings.Import(nullptr);
    EXPECT_EQ(settings.Export().qualityStates, defaults.qualityStates);
    EXPECT_EQ(settings.Export().slotStates, defaults.slotStates);
    EXPECT_EQ(AutoSellSettings::GetSlotDisplayName(HeroSlotType::Rune1), "符文");
    // A slot that is not a base has no display name of its own and falls back to its enum name.
    EXPECT_EQ(AutoSellSettings::GetSlotDisplayName(HeroSlotType::Ring2), "Ring2");
    EXPECT_EQ(AutoSellSettings::GetItemTypeDisplayName(ItemType::消耗品), "消耗品");
}

} // namespace
} // namespace ringpath::game
