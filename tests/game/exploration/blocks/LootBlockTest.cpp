/*
 * Checks the three blocks that hand out loot: boxes and resource points, which fill an inventory
 * from their drops and show it on a screen, and gems, which go into the backpack on entry. Place
 * fills a block from a hand-written cell, Enter opens its screen, and CloseLoot closes it so that
 * the block's logic ends. What a visit leaves stays in the block's own inventory, which is why
 * some tests enter the same block twice.
 */
#include "BlockFixture.h"
#include "game/exploration/blocks/GemDrop.h"
#include "game/exploration/blocks/ItemBox.h"
#include "game/exploration/blocks/ResourcePoint.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/InventoryPanel.h"

namespace ringpath::game {
namespace {

class LootBlockTest : public BlockFixture {
protected:
    static Ref<InventoryCanvas> Screen() { return InventoryCanvas::ActiveCanvas(); }

    /// Closes the box's view of the inventory screen as its back button does.
    void CloseLoot()
    {
        Screen()->Close(false);
        // The tests read the block's logic after this frame, so the close has been noticed by
        // then.
        Step();
    }
};

TEST_F(LootBlockTest, ABoxTakesItsTitleAndDropsSearchableAndSkipsWhatCannotDrop)
{
    // Of the four entries, the null one and the one with amount 0 are skipped, which leaves two
    // items in the plan's order.
    const Ref<ItemBox> box = Place<ItemBox>(
        "ItemBox", Cell({Drop("FixWood", 3), nullptr, Drop("FixArrow", 0), Drop("FixSword", 1)}, "WeaponBox"));
    const Inventory& loot = *box->inventory();
    EXPECT_EQ(loot.inventoryName, "WeaponBox");
    EXPECT_EQ(loot.maxSlots, 10);
    EXPECT_EQ(loot.maxWeight, 5);
    EXPECT_EQ(Count(loot, "FixWood"), 3);
    EXPECT_EQ(Count(loot, "FixArrow"), 0);
    ASSERT_EQ(loot.items.size(), 2u);
    for (const ItemPtr& item : loot.items)
        EXPECT_TRUE(item->需要搜刮) << item->data->itemName;
    EXPECT_TRUE(loot.items[1]->isFragile) << "box equipment arrives like an enemy's";
    EXPECT_FALSE(loot.isResourcePoint);

    // Without a display name the title falls back to a default that depends on the kind of block.
    EXPECT_EQ(Place<ItemBox>("ItemBox", Cell({Drop("FixWood", 1)}))->inventory()->inventoryName, "箱子");
    EXPECT_EQ(Place<ResourcePoint>("树", Cell({Drop("FixWood", 1)}))->inventory()->inventoryName, "资源点");
}

TEST_F(LootBlockTest, AnEmptyBoxIsToppedUpWithFiftyToNinetyNineCoins)
{
    // The amount varies from box to box, so twenty are tried; both ends, 50 and 99, are allowed.
    for (int i = 0; i < 20; ++i) {
        // A zero amount and a null entry count as nothing, so the plan has entries and the box
        // still ends up empty.
        const Ref<ItemBox> box = Place<ItemBox>("ItemBox", Cell({Drop("FixWood", 0), nullptr}));
        const int coins = Count(*box->inventory(), "钱币");
        EXPECT_GE(coins, 50);
        EXPECT_LE(coins, 99);
        EXPECT_TRUE(box->inventory()->items.front()->需要搜刮);
    }
    EXPECT_TRUE(WasLogged("[ItemBox] 箱子掉落为空，触发保底机制"));
}

TEST_F(LootBlockTest, BlueprintsInBoxesFollowTheResearchRulesAndGatheringIgnoresPlannedQuality)
{
    // Without blueprint research every dropped blueprint is of normal quality; other items keep the plan's.
    const Ref<ItemBox> box = Place<ItemBox>(
        "ItemBox", Cell({Drop("FixPlan图纸", 1, BlueprintQuality::Rare), Drop("FixSword", 1, BlueprintQuality::Epic)}));
    EXPECT_EQ(box->inventory()->items[0]->quality, BlueprintQuality::Normal);
    EXPECT_EQ(box->inventory()->items[1]->quality, BlueprintQuality::Epic);

    // The same Epic sword that kept its quality in the box comes out Normal and not fragile when
    // gathered.
    const Ref<ResourcePoint> point = Place<ResourcePoint>("树", Cell({Drop("FixSword", 1, BlueprintQuality::Epic)}));
    EXPECT_EQ(point->inventory()->items[0]->quality, BlueprintQuality::Normal);
    EXPECT_FALSE(point->inventory()->items[0]->isFragile);
    EXPECT_TRUE(point->inventory()->isResourcePoint);
}

TEST_F(LootBlockTest, TheChapterComesFromTheMapsNameAndTheFourthWinsOverTheRest)
{
    struct Case {
        const char* name;
        int chapter;
    };
    // A digit counts like the 第 spelling: 矿洞3 and 第三林 both give 3. In 第二4 both 2 and 4 match, and
    // 4 is taken. A name with neither gives 1. The first element names the type, so the rest can
    // be bare braces.
    for (const Case& c :
         {Case{"云杉原野", 1}, {"第二荒原", 2}, {"矿洞3", 3}, {"第三林", 3}, {"第二4", 4}, {"第四", 4}, {"", 1}})
        EXPECT_EQ(ItemBox::ChapterOfMapName(c.name), c.chapter) << c.name;
    EXPECT_EQ(Place<ItemBox>("ItemBox")->GetCurrentBossChapter(), 1) << "without a map";
}

TEST_F(LootBlockTest, OnlyGatheringAddsTheHerosBonus)
{
    hero->AddGatheringBonus("FixWood", 2);
    const Ref<ResourcePoint> point = Place<ResourcePoint>("树", Cell({Drop("FixWood", 3)}));
    const Ref<ItemBox> box = Place<ItemBox>("ItemBox", Cell({Drop("FixWood", 3)}));
    ASSERT_TRUE(point->inventory()->TransferItemTo(point->inventory()->items.front(), hero->backpack));
    // The bonus of 2 joins the 3 gathered to make 5. The box then adds its plain 3 for 8; with the
    // bonus it would have been 10.
    EXPECT_EQ(Count(*hero->backpack, "FixWood"), 5);
    ASSERT_TRUE(box->inventory()->TransferItemTo(box->inventory()->items.front(), hero->backpack));
    EXPECT_EQ(Count(*hero->backpack, "FixWood"), 8);
}

TEST_F(LootBlockTest, ABoxIsDoneWhenItsScreenClosesAndShowsWhatWasLeftNextTime)
{
    const Ref<ItemBox> box = Place<ItemBox>("ItemBox", Cell({Drop("FixWood", 3), Drop("FixArrow", 2)}));
    const Task first = Enter(box);
    ASSERT_TRUE(Screen() && Screen()->IsOpen());
    EXPECT_TRUE(box->IsLogicRunning());
    // Takes the FixWood and leaves the two FixArrow, which the second visit must still find.
    box->inventory()->TransferItemTo(box->inventory()->items.front(), hero->backpack);
    CloseLoot();
    EXPECT_FALSE(box->IsLogicRunning());

    const Task second = Enter(box);
    EXPECT_TRUE(box->IsLogicRunning());
    ASSERT_EQ(box->inventory()->items.size(), 1u);
    EXPECT_EQ(Count(*box->inventory(), "FixArrow"), 2);
    CloseLoot();
    EXPECT_FALSE(box->IsLogicRunning());
}

TEST_F(LootBlockTest, AnEmptiedContainerIsShownAgainEmptyOnTheNextVisit)
{
    const Ref<ItemBox> box = Place<ItemBox>("ItemBox", Cell({Drop("FixWood", 3), Drop("FixArrow", 2)}));
    const Ref<ResourcePoint> point = Place<ResourcePoint>("树", Cell({Drop("FixWood", 3)}));
    using Visit = std::pair<Ref<MapBlock>, std::shared_ptr<Inventory>>;
    // Enter takes the common MapBlock type, while the inventory is read from the concrete types,
    // so the two travel as a pair.
    for (const auto& [block, container] : {Visit{box, box->inventory()}, Visit{point, point->inventory()}}) {
        const Task first = Enter(block);
        ASSERT_TRUE(Screen() && Screen()->IsOpen()) << block->GetNode()->Name();
        // A refused transfer ends the test here; without the assert the loop would not finish.
        while (!container->items.empty())
            ASSERT_TRUE(container->TransferItemTo(container->items.front(), hero->backpack));
        CloseLoot();

        const Task second = Enter(block);
        ASSERT_TRUE(Screen() && Screen()->IsOpen()) << block->GetNode()->Name();
        const Ref<BoxInventoryUI> left = Screen()->inventoryPanel->leftInventory;
        EXPECT_TRUE(Screen()->inventoryPanel->IsLeftShown());
        EXPECT_EQ(left->inventory, container) << "the same container, with nothing in it";
        EXPECT_TRUE(block->IsLogicRunning()) << "done only when the screen closes";
        CloseLoot();
        EXPECT_FALSE(block->IsLogicRunning());
    }
}

TEST_F(LootBlockTest, GemsGoStraightIntoTheBackpackOnceAndAreLostWhenItIsFull)
{
    const Ref<GemDrop> gems = Place<GemDrop>("GemDrop", Cell({Drop("FixOre", 2), Drop("FixWood", 0), nullptr}));
    const Task first = gems->HeroEnter(hero);
    Step();
    EXPECT_FALSE(gems->IsLogicRunning());
    EXPECT_EQ(Count(*hero->backpack, "FixOre"), 2);
    EXPECT_TRUE(WasLogged("[GemDrop] 获得宝石: FixOre x2"));
    const Task second = gems->HeroEnter(hero);
    Step();
    EXPECT_EQ(Count(*hero->backpack, "FixOre"), 2) << "given once";

    // Slots are capped at the number in use and the weight limit is 0, so the sword finds no room
    // by either limit.
    hero->backpack->maxSlots = static_cast<int>(hero->backpack->items.size());
    hero->backpack->maxWeight = 0;
    const Ref<GemDrop> more = Place<GemDrop>("GemDrop", Cell({Drop("FixSword", 1)}));
    const Task refused = more->HeroEnter(hero);
    Step();
    EXPECT_FALSE(more->IsLogicRunning());
    // The block counts as collected although nothing reached the backpack, so a full backpack does
    // not hold up the walk.
    EXPECT_TRUE(more->IsCollected());
    EXPECT_EQ(Count(*hero->backpack, "FixSword"), 0);
    EXPECT_TRUE(WasLogged("[GemDrop] 背包已满，无法添加宝石: FixSword"));

    const Ref<GemDrop> none = Place<GemDrop>("GemDrop");
    // No step follows, so the logic has to end within the HeroEnter call itself.
    const Task empty = none->HeroEnter(hero);
    EXPECT_FALSE(none->IsLogicRunning()) << "an empty plan is done at once";
}

} // namespace
} // namespace ringpath::game
