/*
 * Checks the plain Inventory: adding, removing, moving, sorting and saving stacks under a slot
 * limit. Tests fill the item list directly, call one operation and compare the resulting names and
 * quantities in list order, often together with the events raised. The figures rest on a stack
 * size of 10 for wood and arrows and of one for swords.
 */
#include "game/items/Inventory.h"

#include "ItemFixture.h"
#include "engine/core/Json.h"
#include "game/hub/GameContent.h"
#include "game/hub/ItemContent.h"

namespace ringpath::game {
namespace {

class InventoryTest : public ItemFixture {
protected:
    using Listener = Multicast<void(const ItemPtr&)>::Listener;

    // Bypasses AddItem, so nothing is merged, checked or announced. Tests can thus start from
    // split, over-full or otherwise unusual lists.
    std::shared_ptr<Inventory> Filled(int slots, std::initializer_list<std::pair<const char*, int>> stacks)
    {
        auto inventory = std::make_shared<Inventory>("背包", 8, slots);
        for (auto [name, quantity] : stacks)
            inventory->items.push_back(Make(name, quantity));
        return inventory;
    }

    // Quality is left out, so tests that care about it check it separately.
    static std::vector<std::pair<std::string, int>> Contents(const Inventory& inventory)
    {
        std::vector<std::pair<std::string, int>> contents;
        for (const ItemPtr& item : inventory.items)
            contents.emplace_back(item->data->itemName, item->quantity);
        return contents;
    }

    using Contents_ = std::vector<std::pair<std::string, int>>;
};

TEST_F(InventoryTest, AStackThatFitsPartlyTakesAnEntryBeyondAFullContainer)
{
    auto backpack = Filled(15, {{"FixArrow", 8}});
    for (int i = 1; i < 15; ++i)
        backpack->items.push_back(Make("FixPotion"));
    auto arrows = Make("FixArrow", 5);
    ASSERT_TRUE(backpack->CanAddItem(arrows));
    // Arrows stand at 8 of 10 and potions fill the other 14 slots. Two of the 5 arrows top up the
    // first stack, and the remaining 3 become a 16th entry, for which the passed stack itself is
    // used.
    EXPECT_TRUE(backpack->AddItem(arrows));
    EXPECT_EQ(backpack->items[0]->quantity, 10);
    EXPECT_EQ(backpack->UsedSlots(), 16);
    EXPECT_EQ(backpack->items.back(), arrows);
    EXPECT_EQ(arrows->quantity, 3);

    // With both arrow stacks at 10 there is nothing to top up, so the add is refused outright and
    // the count stays at 20.
    backpack->items.back()->quantity = 10;
    EXPECT_FALSE(backpack->AddItem(Make("FixArrow", 5)));
    EXPECT_TRUE(WasLogged("❌ 背包格子已满，无法添加物品"));
    EXPECT_EQ(backpack->UsedSlots(), 16);
    EXPECT_EQ(backpack->CountItem(Def("FixArrow")), 20);
    // This very object is already in the list. Adding it again would list one stack twice, so it
    // is refused by identity.
    EXPECT_FALSE(backpack->AddItem(arrows));
    EXPECT_TRUE(WasLogged("[Inventory] 物品 FixArrow 已存在于 背包，跳过重复添加"));
}

TEST_F(InventoryTest, NonStackablesTakeOneSlotPerUnitOrNothing)
{
    auto box = Filled(4, {{"FixWood", 1}, {"FixWood", 1}});
    auto swords = Make("FixSword", 3);
    // Three swords need three slots and two are free. None goes in, unlike arrows, where a partial
    // fit opens an extra entry.
    EXPECT_FALSE(box->AddItem(swords));
    EXPECT_EQ(box->UsedSlots(), 2);
    box->SetSlotCount(5);
    EXPECT_TRUE(box->AddItem(swords));
    EXPECT_EQ(box->UsedSlots(), 5);
    EXPECT_EQ(swords->quantity, 3) << "the passed stack stays outside, unchanged";
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(box->items[i]->quantity, 1);
        EXPECT_NE(box->items[i], swords);
    }
}

TEST_F(InventoryTest, RemovingByDefinitionRegroupsWithinEachQuality)
{
    auto backpack = Filled(15, {{"FixWood", 5}, {"FixWood", 4}});
    std::vector<int> removedQuantities;
    backpack->OnItemRemoved.Add(
        Listener::Unowned([&](const ItemPtr& item) { removedQuantities.push_back(item->quantity); }));
    // 5 + 4 - 7 leaves 2, regrouped into one stack. The stack that drops out is announced once,
    // with its quantity already at 0, so listeners cannot read from it how much was taken.
    EXPECT_TRUE(backpack->RemoveItem(Def("FixWood"), 7));
    EXPECT_EQ(Contents(*backpack), (Contents_{{"FixWood", 2}}));
    EXPECT_EQ(removedQuantities, std::vector<int>{0});
    // Asking for more than is held returns false but still takes the 2 that are there. Callers
    // that need all or nothing must count first.
    EXPECT_FALSE(backpack->RemoveItem(Def("FixWood"), 20));
    EXPECT_TRUE(backpack->items.empty());

    // A rare stack is never pooled into a normal one, and over-full stacks keep every unit.
    auto mixed = Filled(15, {{"FixWood", 25}, {"FixWood", 3}, {"FixWood", 1}});
    mixed->items.push_back(Make("FixWood", 2, BlueprintQuality::Rare));
    mixed->items.push_back(Make("FixWood", 1, BlueprintQuality::Rare));
    // The one unit comes out of the normal wood: 25 + 3 + 1 - 1 = 28, and the 3 rare ones stay
    // untouched.
    EXPECT_TRUE(mixed->RemoveItem(Def("FixWood"), 1));
    EXPECT_EQ(mixed->CountItem(Def("FixWood")), 31);
    int rare = 0, normal = 0;
    for (const ItemPtr& item : mixed->items)
        (item->quality == BlueprintQuality::Rare ? rare : normal) += item->quantity;
    EXPECT_EQ(rare, 3);
    EXPECT_EQ(normal, 28);
    // 28 normal units regroup as 10 + 10 + 8, and the rare 2 + 1 share one stack.
    EXPECT_EQ(mixed->UsedSlots(), 3 + 1);
}

TEST_F(InventoryTest, AMoveDeliversWhatFitsAndTheSourceLeavesItsListFirst)
{
    auto backpack = Filled(15, {{"FixWood", 6}});
    auto warehouse = std::make_shared<Inventory>("仓库", 1e9f, 1);
    warehouse->items.push_back(Make("FixWood", 7));
    int recorded = 0;
    using Record = decltype(GameContent::itemContent().TryRecordObtain)::Listener;
    GameContent::itemContent().TryRecordObtain.Add(
        Record::Unowned([&](GameContext&, std::shared_ptr<Inventory>, std::shared_ptr<Inventory>, ItemPtr, int count) {
            recorded += count;
        }));
    // The warehouse stack has room for 3 of the 6. A partial move still returns true, so a caller
    // must look at the source to learn whether anything stayed behind.
    EXPECT_TRUE(backpack->TransferItemTo(backpack->items[0], warehouse));
    EXPECT_EQ(Contents(*warehouse), (Contents_{{"FixWood", 10}}));
    EXPECT_EQ(Contents(*backpack), (Contents_{{"FixWood", 3}}));
    // The record counts the delivered units, not the 6 that were offered.
    EXPECT_EQ(recorded, 3);

    EXPECT_FALSE(backpack->TransferItemTo(backpack->items[0], warehouse)) << "full and no stack space";
    EXPECT_EQ(Contents(*backpack), (Contents_{{"FixWood", 3}}));

    auto box = std::make_shared<Inventory>("箱子", 5, 10);
    // Starts at -1, so that a weight of 0 also proves the listener ran.
    float weightSeen = -1;
    backpack->OnItemRemoved.Add(Listener::Unowned([&](const ItemPtr&) { weightSeen = backpack->CurrentWeight(); }));
    EXPECT_TRUE(backpack->TransferItemTo(backpack->items[0], box));
    EXPECT_EQ(weightSeen, 0) << "listeners see the backpack without the stack";
    EXPECT_EQ(Contents(*box), (Contents_{{"FixWood", 3}}));

    // A stack moved onto its own container would stack onto itself and then leave: nothing moves.
    box->items.push_back(Make("FixSword"));
    // Iterates over a copy of the list, because a transfer may change the original while the loop
    // runs.
    for (const ItemPtr& item : ItemList(box->items))
        EXPECT_FALSE(box->TransferItemTo(item, box)) << item->data->itemName;
    EXPECT_EQ(Contents(*box), (Contents_{{"FixWood", 3}, {"FixSword", 1}}));
}

TEST_F(InventoryTest, SortingMergesStacksAndOrdersByTypeNameAndQuantity)
{
    auto backpack = Filled(15, {{"FixSword", 1}, {"FixWood", 3}, {"FixWood", 5}, {"FixPotion", 1}});
    int events = 0;
    backpack->OnItemAdded.Add(Listener::Unowned([&](const ItemPtr&) { ++events; }));
    backpack->OnItemRemoved.Add(Listener::Unowned([&](const ItemPtr&) { ++events; }));
    backpack->Sort();
    // The wood stacks merge to 3 + 5 = 8 and move ahead of the sword that stood first. No events
    // are raised, so a view relying on them has to be refreshed separately.
    EXPECT_EQ(Contents(*backpack), (Contents_{{"FixWood", 8}, {"FixSword", 1}, {"FixPotion", 1}}));
    EXPECT_EQ(events, 0);
}

TEST_F(InventoryTest, AnImportDropsUnknownItemsWithAWarningAndKeepsTheRestInOrder)
{
    auto backpack = Filled(15, {{"FixWood", 2}, {"FixSword", 1}, {"FixArrow", 4}});
    InventoryData saved = backpack->Export();
    Define("资源", "FixGone", "stackable: true");
    saved.items[1]->data = nullptr;
    // A record that names a definition no longer there: reload it by a name that does not exist.
    InventoryData reloaded = saved;
    auto unknown = std::make_shared<ItemInstance>();
    // The list is now wood, unknown, sword, arrows. The blank record must drop out without
    // shifting or ending the rest, and the sword must return although its data pointer was
    // cleared.
    reloaded.items.insert(reloaded.items.begin() + 1, unknown);

    auto restored = std::make_shared<Inventory>("x", 0, 0);
    restored->Import(&reloaded);
    // The name and slot count come from the record and replace the constructor's "x" and 0.
    EXPECT_EQ(restored->inventoryName, "背包");
    EXPECT_EQ(restored->maxSlots, 15);
    EXPECT_EQ(Contents(*restored), (Contents_{{"FixWood", 2}, {"FixSword", 1}, {"FixArrow", 4}}));

    // A null record is logged and leaves the current name, slots and items as they are.
    restored->Import(nullptr);
    EXPECT_TRUE(WasLogged("📦 还原失败，InventoryData 为 null"));
    EXPECT_EQ(restored->UsedSlots(), 3);
}

TEST_F(InventoryTest, ASavedInventoryComesBackByItemNameWithEverythingThatBelongsToTheStack)
{
    auto box = Filled(10, {{"FixWood", 7}});
    ItemPtr sword = Make("FixSword", 1, BlueprintQuality::Legendary);
    sword->enchantment->slots[2] = {EnchantPropertyType::Burn, 2, 2};
    sword->enchantment->totalEnchantCount = 2;
    sword->currentDurability = 4.5f;
    sword->isFragile = sword->hasBeenObtained = sword->需要搜刮 = true;
    box->items.push_back(sword);

    const std::string saved = ToJson(box->Export());
    // The closing quote in the search text makes sure the name ends there and is not part of a
    // longer one.
    EXPECT_EQ(saved.find("FixSword\"") != std::string::npos, true) << "stored by name";
    auto loaded = std::make_shared<Inventory>("", 0, 0);
    const InventoryData data = FromJson<InventoryData>(saved);
    loaded->Import(&data);
    ASSERT_EQ(loaded->UsedSlots(), 2);
    const ItemInstance& copy = *loaded->items[1];
    // Compares pointers: the loaded stack must refer to the shared definition, not to a copy read
    // from the text.
    EXPECT_EQ(copy.data, Def("FixSword"));
    EXPECT_EQ(copy.quality, BlueprintQuality::Legendary);
    EXPECT_EQ(copy.itemSeed, sword->itemSeed);
    // Exact comparison is fine here, since 4.5 has an exact binary form.
    EXPECT_EQ(copy.currentDurability, 4.5f);
    EXPECT_TRUE(copy.isFragile && copy.hasBeenObtained && copy.需要搜刮);
    ASSERT_TRUE(copy.enchantment);
    EXPECT_EQ(copy.enchantment->slots[2].propertyType, EnchantPropertyType::Burn);
    EXPECT_EQ(copy.enchantment->totalEnchantCount, 2);
    EXPECT_EQ(loaded->items[0]->quantity, 7);
}

} // namespace
} // namespace ringpath::game
