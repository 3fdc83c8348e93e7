/*
 * Exercises the quickbar outside battle, where a use takes effect within the call. The bar only
 * refers to stacks that lie in the backpack: setting a slot moves nothing, and a stack that leaves
 * the backpack leaves its slot as well. The fixture records the bar's two events, messages for the
 * player and slot changes, so that the tests can tell a silent refusal from an announced one.
 * Saved positions are backpack indices, which are resolved again on import.
 */
#include "game/items/Quickbar.h"

#include "HeroFixture.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/save/CrossSavePrefs.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

class QuickbarTest : public HeroFixture {
protected:
    void SetUp() override
    {
        HeroFixture::SetUp();
        using Message = Multicast<void(int, const std::string&)>::Listener;
        using Change = Multicast<void(int, const ItemPtr&)>::Listener;
        // The listeners write into the fixture's vectors, so these must outlive whatever the bar
        // still sends. The slot number is put before the text: a message for slot 3 is recorded as
        // "3该物品已在快捷栏中".
        Bar().OnSlotMessage.Add(Message::Unowned(
            [this](int slot, const std::string& text) { messages.push_back(std::to_string(slot) + text); }));
        Bar().OnSlotChanged.Add(
            Change::Unowned([this](int slot, const ItemPtr& item) { changes.emplace_back(slot, item); }));
    }

    std::vector<std::string> messages;
    std::vector<std::pair<int, ItemPtr>> changes;
};

TEST_F(QuickbarTest, SetsOnlyBackpackStacksAndEachInOneSlot)
{
    const auto bread = Carry("FixBread", 3);
    EXPECT_FALSE(Bar().SetSlot(0, Make("FixBread"))) << "a stack that is not in the backpack";
    EXPECT_TRUE(WasLogged("物品不在背包中，无法添加到快捷栏"));
    EXPECT_FALSE(Bar().SetSlot(5, bread));
    EXPECT_FALSE(Bar().SetSlot(-1, bread));
    ASSERT_TRUE(Bar().SetSlot(1, bread));
    EXPECT_FALSE(Bar().SetSlot(3, bread));
    EXPECT_EQ(Bar().GetSlot(3), nullptr);
    // Of the four refusals only the duplicate sends a slot message; a stack from outside is
    // logged, and the two slots out of range send nothing.
    EXPECT_THAT(messages, ElementsAre("3该物品已在快捷栏中"));
    EXPECT_TRUE(Bar().SetSlot(1, bread)) << "its own slot again";
    // Setting a stack into its own slot again succeeds and announces a change again, while the
    // refused calls announce none.
    EXPECT_THAT(changes, ElementsAre(std::pair{1, bread}, std::pair{1, bread}));
}

TEST_F(QuickbarTest, UsingEatsOneUnitAndTheLastOneEmptiesTheSlot)
{
    const auto bread = Carry("FixBread", 2);
    ASSERT_TRUE(Bar().SetSlot(2, bread));
    // Drops the change that SetSlot announced, so that only the one from the use is left to
    // compare.
    changes.clear();
    ASSERT_TRUE(Bar().UseSlot(2));
    // Bread heals 20 a unit: 50, then 70, then 90 after the second.
    EXPECT_FLOAT_EQ(Health(), 70);
    EXPECT_EQ(bread->quantity, 1);
    EXPECT_EQ(Bar().GetSlot(2), bread);
    EXPECT_THAT(changes, ElementsAre(std::pair{2, bread})) << "the slot's view refreshes";
    ASSERT_TRUE(Bar().UseSlot(2));
    EXPECT_FLOAT_EQ(Health(), 90);
    EXPECT_EQ(Bar().GetSlot(2), nullptr);
    EXPECT_TRUE(hero->backpack->items.empty());
    // Slot 2 has just been emptied, slot 0 was not filled, and 5 and -1 lie outside the five
    // slots. All four fail without a message.
    for (int slot : {2, 0, 5, -1})
        EXPECT_FALSE(Bar().UseSlot(slot)) << slot;
    EXPECT_TRUE(messages.empty());
}

TEST_F(QuickbarTest, AUseWhoseStackLeftTheBackpackGivesNothing)
{
    const auto bread = Carry("FixBread", 3);
    ASSERT_TRUE(Bar().SetSlot(0, bread));
    auto box = std::make_shared<Inventory>("箱子", 100, 10);
    ASSERT_TRUE(hero->backpack->TransferItemTo(bread, box));
    EXPECT_EQ(Bar().GetSlot(0), nullptr) << "moving the stack out clears its slot";
    // A use that the battle AI held until the hero's turn comes after the stack was stored.
    Bar().ExecuteConsumableEffect(bread, body, 0);
    EXPECT_FLOAT_EQ(Health(), 50);
    ASSERT_EQ(box->items.size(), 1u);
    EXPECT_EQ(box->items[0]->quantity, 3);

    const auto other = Carry("FixBread", 1);
    ASSERT_TRUE(Bar().SetSlot(4, other));
    // The stack holds a single unit, so removing one destroys it whole, and the slot must let go
    // of it.
    ASSERT_TRUE(hero->backpack->RemoveItemInstance(other, 1));
    EXPECT_EQ(Bar().GetSlot(4), nullptr) << "destroying it too";
}

TEST_F(QuickbarTest, APermanentGainIsReplacedByTheNextOfTheSameFood)
{
    const auto tonic = Carry("FixTonic", 2);
    ASSERT_TRUE(Bar().SetSlot(0, tonic));
    ASSERT_TRUE(Bar().UseSlot(0));
    EXPECT_FLOAT_EQ(body->character()->data.Attack(), 13);
    ASSERT_TRUE(Bar().UseSlot(0));
    // Still 13 after the second tonic: the same food's gain takes the place of the earlier one
    // instead of adding to it.
    EXPECT_FLOAT_EQ(body->character()->data.Attack(), 13);
    EXPECT_TRUE(body->GetFoodBuffs().empty());
}

TEST_F(QuickbarTest, TimedMeatFillsTheSatietyAndIsThenRefused)
{
    // The body's satiety holds two meat buffs; a stew of two round counts makes two.
    const auto stew = Carry("FixStew", 2);
    const auto jerky = Carry("FixJerky", 2);
    ASSERT_TRUE(Bar().SetSlot(0, stew));
    ASSERT_TRUE(Bar().SetSlot(1, jerky));
    ASSERT_TRUE(Bar().UseSlot(0));
    EXPECT_EQ(body->MeatFoodBuffCount(), 2);
    // The stew is accepted and reports that it has filled the satiety; the jerky below is turned
    // away with a different text.
    EXPECT_THAT(messages, ElementsAre("0已饱腹"));
    EXPECT_FALSE(Bar().UseSlot(1));
    EXPECT_EQ(jerky->quantity, 2) << "a refusal eats nothing";
    EXPECT_THAT(messages, ElementsAre("0已饱腹", "1已饱腹，无法使用肉类"));
}

TEST_F(QuickbarTest, TheVegetarianRefusesAllMeatAndTheHerbWolfHoldsOneMorePortion)
{
    // The talent system is created and given a frame before Instance() is used below.
    WolfTalentSystem::AutoCreate();
    Step();
    // Unlocks both talents by writing their saved flags directly, with the key made of the prefix
    // and the type's name. This has to come before SwitchTalent.
    for (const WolfTalentType type : {WolfTalentType::Vegetarian, WolfTalentType::Herb})
        CrossSavePrefs::SetInt(std::string(WolfTalentSystem::PREFS_TALENT_UNLOCKED_PREFIX) + EnumName(type), 1);
    const auto jerky = Carry("FixJerky", 5);
    const auto bread = Carry("FixBread", 1);
    ASSERT_TRUE(Bar().SetSlot(0, jerky));
    ASSERT_TRUE(Bar().SetSlot(1, bread));

    ASSERT_TRUE(WolfTalentSystem::Instance()->SwitchTalent(WolfTalentType::Vegetarian));
    EXPECT_FALSE(Bar().UseSlot(0)) << "even with room in the satiety";
    EXPECT_TRUE(WasLogged("❌ 素食狼不能食用肉类：FixJerky"));
    EXPECT_TRUE(Bar().UseSlot(1)) << "bread is no meat";

    ASSERT_TRUE(WolfTalentSystem::Instance()->SwitchTalent(WolfTalentType::Herb));
    // The body's two portions and the talent's extra one take three of the five jerky. The refused
    // fourth use leaves the other two.
    for (int portion = 0; portion < 3; ++portion)
        EXPECT_TRUE(Bar().UseSlot(0)) << portion;
    EXPECT_FALSE(Bar().UseSlot(0)) << "two portions and the talent's one";
    EXPECT_EQ(jerky->quantity, 2);
    // Only one of the three accepted portions reports fullness, and the bread reports nothing.
    EXPECT_THAT(messages, ElementsAre("0素食狼不能食用肉类", "0已饱腹", "0已饱腹，无法使用肉类"));
}

TEST_F(QuickbarTest, SavesPositionsAndRestoresOnlyThoseTheBackpackStillHas)
{
    std::vector<ItemPtr> stacks;
    for (int i = 0; i < 4; ++i)
        stacks.push_back(Carry("FixBread", 1));
    ASSERT_TRUE(Bar().SetSlot(0, stacks[3]));
    ASSERT_TRUE(Bar().SetSlot(1, stacks[0]));
    // Each slot stores the backpack index of its stack: the fourth stack gives 3, the first gives
    // 0, and an empty slot gives -1.
    EXPECT_THAT(Bar().Export().itemIndices, ElementsAre(3, 0, -1, -1, -1));
    // Fresh data holds 0, which is a valid backpack index and not the mark of an empty slot, so
    // Export has to write each -1 itself.
    EXPECT_THAT(QuickbarData{}.itemIndices, ElementsAre(0, 0, 0, 0, 0));

    auto restored = std::make_shared<Inventory>("背包", 8, 15);
    restored->items = {Make("FixBread"), Make("FixTonic")};
    Quickbar bar(restored);
    QuickbarData saved = Bar().Export();
    // Index 3 lies past the two stacks of this backpack, so slot 0 stays empty; index 0 finds the
    // bread for slot 1.
    bar.Import(&saved);
    EXPECT_EQ(bar.GetSlot(0), nullptr);
    EXPECT_EQ(bar.GetSlot(1), restored->items[0]);
    // Importing null leaves the bar as it was instead of clearing it.
    bar.Import(nullptr);
    EXPECT_EQ(bar.GetSlot(1), restored->items[0]);
}

} // namespace
} // namespace ringpath::game
