/*
 * Runs the gift action of the dialogue system against a real hero's backpack and a warehouse made
 * by the test. Shrinking first the backpack and then the warehouse to one slot follows a gift
 * through its places: backpack, warehouse, then a message to the player.
 */
#include "game/base/BaseFixture.h"
#include "game/config/DataManager.h"
#include "game/hero/Hero.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/story/dialogue/DialogueSystem.h"

namespace ringpath::game {
namespace {

/// A dialogue's gift to the hero of the real base.
class DialogueGiftTest : public BaseFixture {
protected:
    // The warehouse is put in place after the base has been entered, so that gifts go to the one
    // the test can inspect.
    void SetUp() override
    {
        BaseFixture::SetUp();
        DataManager::Init();
        DialogueSystem::AutoCreate();
        EnterBase();
        warehouse = std::make_shared<Inventory>("仓库", 1000.0f, 4);
        GameContent::Context().warehouseStorage = warehouse;
    }

    static Inventory& Backpack() { return *Hero::SceneHero()->backpack; }
    static void Give(std::string_view item, int amount)
    {
        DialogueSystem::Instance()->ExecuteAction(
            {.type = DialogueActionType::GiveItem, .param = std::string(item), .amount = amount});
    }
    static int Count(const Inventory& inventory, std::string_view item)
    {
        return inventory.CountItem(PrefabManager::GetItemData(item));
    }

    std::shared_ptr<Inventory> warehouse;
};

TEST_F(DialogueGiftTest, AGiftGoesToTheBackpackThenToTheWarehouseAndIsNeverLostUnannounced)
{
    Backpack().Clear();
    Give("木材", 3);
    EXPECT_EQ(Count(Backpack(), "木材"), 3);
    Give("不存在的东西", 1);
    EXPECT_FALSE(WasLogged("背包已满"));

    // The wood already holds the single slot left, so the venison has no room here.
    Backpack().SetSlotCount(1);
    Give("鹿肉", 2);
    EXPECT_EQ(Count(Backpack(), "鹿肉"), 0);
    EXPECT_EQ(Count(*warehouse, "鹿肉"), 2) << "the full backpack hands the gift to the warehouse";
    EXPECT_FALSE(WasLogged("背包已满"));

    // Now the venison fills the warehouse's slot as well, and the stone fits nowhere.
    warehouse->SetSlotCount(1);
    Give("石头", 1);
    EXPECT_EQ(Count(*warehouse, "石头"), 0);
    EXPECT_TRUE(WasLogged("[PopMsgPanel] ShowMsg: 背包已满")) << "the player hears that it did not fit";
}

} // namespace
} // namespace ringpath::game
