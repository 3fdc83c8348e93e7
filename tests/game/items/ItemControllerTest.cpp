/*
 * Creates items through the CreateItem hook that GameContent holds and checks the quality, wear
 * and enchantments they come out with, then follows one stack through three inventories to see
 * when it is announced. The hook and the announcement both depend on an ItemController living on a
 * node in the scene. SetUp therefore adds the item table first, loads it with DataManager::Init
 * and only then attaches the controller.
 */
#include "game/items/ItemController.h"

#include "ItemFixture.h"
#include "engine/scene/Node.h"
#include "game/config/DataManager.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"

namespace ringpath::game {
namespace {

class ItemControllerTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // The row has to be in the content before Init loads the tables. The fixture's own
        // FixHelmet definition names no quality, so the Fine expected below can only come from
        // here.
        AddContent("configData/ItemConfig.txt", "FixHelmet&&装备&Head&0&&1&&20&0&2&1&0\n");
        DataManager::Init();
        controller = Spawn("{}")->Add<ItemController>();
    }

    // Goes through the hook in itemContent instead of calling the controller, so the tests cover
    // whatever handler is installed there.
    ItemPtr Create(CreateItemArgs args) { return GameContent::Run(GameContent::itemContent().CreateItem, args); }

    Ref<ItemController> controller;
};

TEST_F(ItemControllerTest, TheTableRaisesTheQualityAndUnknownNamesGiveNone)
{
    EXPECT_EQ(Create({.itemName = "FixHelmet", .quantity = 1})->quality, BlueprintQuality::Fine);
    // The table's quality works as a lower limit: a plain request rises to Fine, while a request
    // for Epic stays Epic.
    EXPECT_EQ(Create({.itemName = "FixHelmet", .quantity = 1, .quality = BlueprintQuality::Epic})->quality,
              BlueprintQuality::Epic);
    EXPECT_EQ(Create({.itemName = "FixNothing", .quantity = 1}), nullptr);
    EXPECT_TRUE(WasLogged("[ItemController] 找不到物品: FixNothing，跳过创建"));
    EXPECT_EQ(GameContent::Context().itemCtrl, controller);
}

TEST_F(ItemControllerTest, EnemyDropsOfItemsThatWearComeFragileAndWorn)
{
    // The wear of a drop is checked as a range, not a fixed number, so the check is repeated over
    // 200 drops.
    for (int i = 0; i < 200; ++i) {
        ItemPtr sword = Create({.itemName = "FixSword", .quantity = 1, .isEnemyDrop = true});
        ASSERT_TRUE(sword->isFragile);
        EXPECT_GE(sword->maxDurability, 2);
        EXPECT_LE(sword->maxDurability, 10);
        // The lower limit is a fifth of the maximum but at least 1: a maximum of 10 gives 2, a
        // maximum of 2 gives 0.4 and so 1. The small subtraction absorbs float rounding.
        EXPECT_GE(sword->currentDurability, std::max(1.f, sword->maxDurability * 0.2f) - 1e-4f);
        EXPECT_LE(sword->currentDurability, sword->maxDurability);
    }
    ItemPtr mythic =
        Create({.itemName = "FixSword", .quantity = 1, .quality = BlueprintQuality::Mythic, .isEnemyDrop = true});
    // Mythic drops are exempt and keep the definition's full 10. Wood does not wear, so it is
    // never marked fragile. FixFrail has a maximum of only 0.5, and there the limit of 1 wins.
    EXPECT_FALSE(mythic->isFragile);
    EXPECT_EQ(mythic->currentDurability, 10);
    EXPECT_FALSE(Create({.itemName = "FixWood", .quantity = 1, .isEnemyDrop = true})->isFragile);
    EXPECT_EQ(Create({.itemName = "FixFrail", .quantity = 1, .isEnemyDrop = true})->currentDurability, 1);
}

TEST_F(ItemControllerTest, DeepFloorsEnchantLegendaryItemsOnceEveryTwentyFloors)
{
    struct Case {
        int floor, enchants;
    };
    // The count is (floor - 80) / 20 + 1 in whole numbers: floor 99 gives 0 + 1 = 1 and floor 140
    // gives 3 + 1 = 4. Floor 400 would give 17 but stops at 12.
    for (const Case& c : {Case{79, 0}, Case{80, 1}, Case{99, 1}, Case{140, 4}, Case{400, 12}}) {
        ItemPtr sword = Create(
            {.itemName = "FixSword", .quantity = 1, .quality = BlueprintQuality::Legendary, .infiniteFloor = c.floor});
        EXPECT_EQ(sword->enchantment->totalEnchantCount, c.enchants) << c.floor;
        int sum = 0;
        for (const EnchantSlot& slot : sword->enchantment->slots) {
            // With at most six enchants to a slot, the twelve of floor 400 must be spread over two
            // slots or more.
            EXPECT_LE(slot.enchantCount, 6);
            // totalValue is derived from the count, so code that adds an enchant has to update
            // both.
            EXPECT_FLOAT_EQ(slot.totalValue, static_cast<float>(slot.enchantCount) *
                                                 EnchantPropertyHelper::GetEnchantValue(slot.propertyType));
            sum += slot.enchantCount;
        }
        EXPECT_EQ(sum, c.enchants);
    }
    // Pins the hash to an exact number, so a changed algorithm fails here even if it is still
    // consistent with itself.
    EXPECT_EQ(ItemController::ItemNameHash("abc"), 1099313834);
}

TEST_F(ItemControllerTest, AStackIsAnnouncedOnceWhenItFirstReachesThePlayer)
{
    auto box = std::make_shared<Inventory>("箱子", 5, 10);
    auto backpack = std::make_shared<Inventory>("背包", 8, 15);
    auto warehouse = std::make_shared<Inventory>("仓库", 1e9f, 100);
    // This flag, not the inventory's name, makes a container the player's own; the box keeps the
    // default.
    backpack->isPlayerInventory = warehouse->isPlayerInventory = true;
    int announced = 0;
    using Listener = decltype(GameContent::itemContent().OnItemObtained)::Listener;
    // Sums quantities, so a second announcement of the same stack would bring the total to 8.
    GameContent::itemContent().OnItemObtained.Add(
        Listener::Unowned([&](GameContext&, Ref<ItemData>, int quantity) { announced += quantity; }));

    ItemPtr wood = Make("FixWood", 4);
    box->AddItem(wood);
    ASSERT_TRUE(box->TransferItemTo(wood, backpack));
    EXPECT_EQ(announced, 4);
    // Takes the stack that now lies in the backpack, without assuming that it is still the object
    // wood points to.
    ASSERT_TRUE(backpack->TransferItemTo(backpack->items[0], warehouse));
    EXPECT_EQ(announced, 4) << "between the player's own containers nothing is new";
    EXPECT_TRUE(WasLogged("[ItemController] TryRecordObtain: FixWood x4, source=箱子, target=背包, "
                          "sourceIsNonPlayer=true, targetIsPlayer=true"));
}

} // namespace
} // namespace ringpath::game
