/*
 * Two guarantees are exercised here: gems, counted by opened boxes, and rare items, counted by
 * failed tries. SetUp writes the recipe and drop tables before the data and prefabs load, then
 * creates both systems, whose counters the tests move forward. Gem boxes are opened through
 * ItemDropManager or recorded directly, while rare tries are made to miss by queued random values.
 * The last tests cover what a rare drop may be: its quality range by map and the items allowed.
 */
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "game/config/DataManager.h"
#include "game/config/MapConfig.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/drops/DropTable.h"
#include "game/exploration/drops/GemPitySystem.h"
#include "game/exploration/drops/RareDropSystem.h"
#include "game/exploration/map/MapController.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"
#include "game/items/ItemController.h"
#include "game/items/ItemInstance.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class PitySystemTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        AddContent("configData/WeaponFormulaConfig.txt",
                   "木剑&木剑&装备台&&1&4木材&&&&&\n狼牙戒指&狼牙戒指&装备台&&1&1硬狼牙&&&&&\n"
                   "燧石箭袋&燧石箭袋&装备台&&1&1燧石&&&&&\n力量符文&力量符文&装备台&&1&1燧石&&&&&\n"
                   "浆果&浆果&装备台&&1&1木材&&&&&\n无此物&无此物&装备台&&1&1木材&&&&&\n");
        // The one gem row belongs to 石滩 while the boxes are opened on 草原, so a 玉 found there can
        // come from the pity alone, which looks for gems across maps.
        AddContent("configData/ItemDropConfig.txt",
                   "石&石&草原&1&50&0.5&False&\n玉&玉&石滩&1&50&0.000001&False&宝石\n");
        DataManager::Init();
        Task loading = PrefabManager::LoadPrefabs();
        GemPitySystem::AutoCreate();
        RareDropSystem::AutoCreate();
        Spawn("{}")->Add<ItemController>();
        Step();
    }

    // Both accessors dereference Instance(), so they are usable once SetUp has created the systems
    // and stepped.
    static GemPitySystem& Gems() { return *GemPitySystem::Instance(); }
    static RareDropSystem& Rare() { return *RareDropSystem::Instance(); }

    /// The boxes, counted from 1, whose simulated opening gave the gem 玉.
    static std::vector<int> GemBoxes(int boxes)
    {
        std::vector<int> found;
        // One generator runs through all the boxes; a box that gave two gems would be listed
        // twice.
        Random random(8);
        for (int box = 1; box <= boxes; ++box)
            for (const auto& [name, isBlueprint] : ItemDropManager::SimulateBoxOpen("草原", 1, &random))
                if (name == "玉")
                    found.push_back(box);
        return found;
    }

    /// Tries that miss until the next one is the guaranteed one.
    static void MissUntilThePity(int tries)
    {
        // One 0.5 is queued for each try, a roll that misses. None is left over, so the try after
        // these succeeds by the guarantee and not by a prepared value.
        for (int each = 0; each < tries; ++each)
            Rng::QueueValues({0.5f});
        std::shared_ptr<Inventory> scratch = std::make_shared<Inventory>("temp", 1, 100);
        for (int each = 0; each < tries; ++each)
            ASSERT_FALSE(Rare().TryRareDrop(*scratch, {"木剑"}, "怪物掉落"));
    }
};

TEST_F(PitySystemTest, AGemComesAtThe40thAnd100thBoxAndThenEvery60Without)
{
    // The newcomer pities fall at total boxes 40 and 100, then each gap is 60: 160 and 220. Box
    // 230 is therefore 10 past the last gem.
    EXPECT_EQ(GemBoxes(230), (std::vector<int>{40, 100, 160, 220}));
    EXPECT_EQ(Gems().TotalBoxOpened(), 230);
    EXPECT_EQ(Gems().SinceLastGem(), 10);
    EXPECT_TRUE(WasLogged("[ItemDropManager] 保底触发！掉落宝石: 玉"));
}

TEST_F(PitySystemTest, ANaturalGemUsesUpTheNewcomerPityItReached)
{
    for (int box = 0; box < 45; ++box)
        Gems().RecordBoxOpen();
    EXPECT_TRUE(Gems().CheckPity());
    Gems().RecordGemObtained();
    EXPECT_FALSE(Gems().CheckPity());
    // The second newcomer pity is measured in total boxes, not from the gem just obtained, so 55
    // remain rather than 60.
    EXPECT_EQ(Gems().GetRemainingToPity(), 100 - 45);
    EXPECT_TRUE(WasLogged("[GemPity] 新手保底1已触发"));
    EXPECT_FALSE(WasLogged("[GemPity] 新手保底2已触发"));
}

TEST_F(PitySystemTest, TheFirstRareItemIsCertainAtThe100thTryAndFine)
{
    // 99 misses leave the counter one short, which makes the next call the hundredth try.
    MissUntilThePity(99);
    EXPECT_EQ(Rare().GetPityCounter(), 99);
    std::shared_ptr<Inventory> loot = std::make_shared<Inventory>("loot", 100, 10);
    ASSERT_TRUE(Rare().TryRareDrop(*loot, {"木剑"}, "怪物掉落"));
    ASSERT_EQ(loot->items.size(), 1u);
    const auto& sword = loot->items.front();
    EXPECT_EQ(sword->quality, BlueprintQuality::Fine);
    EXPECT_LT(sword->currentDurability, sword->data->maxDurability) << "no full durability on the first pity";
    EXPECT_TRUE(WasLogged("【首次保底】"));
    EXPECT_EQ(Rare().GetPityCounter(), 0);
    EXPECT_EQ(Rare().GetRemainingToPity(), 200) << "later guarantees come after 200 tries";
}

TEST_F(PitySystemTest, AFullContainerGrowsSoThatTheRareItemIsKept)
{
    MissUntilThePity(99);
    // The last argument is the slot count. The stack of wood takes the only slot, so the rare item
    // fits only if maxSlots grows from 1 to 2.
    std::shared_ptr<Inventory> loot = std::make_shared<Inventory>("loot", 100, 1);
    loot->AddItem(std::make_shared<ItemInstance>(PrefabManager::GetItemData("木材"), 3));
    ASSERT_TRUE(Rare().TryRareDrop(*loot, {"木剑"}, "箱子掉落"));
    EXPECT_EQ(loot->maxSlots, 2);
    ASSERT_EQ(loot->items.size(), 2u);
    EXPECT_EQ(loot->items.back()->data->itemName, "木剑");
}

TEST_F(PitySystemTest, TheMapsChapterBoundsTheRareQuality)
{
    struct Case {
        const char* map;
        BlueprintQuality min, max;
    };
    const Case cases[] = {{"云杉原野_Boss", BlueprintQuality::Normal, BlueprintQuality::Fine},
                          {"石溪村外围", BlueprintQuality::Excellent, BlueprintQuality::Epic},
                          {"咚咚山脚村落", BlueprintQuality::Normal, BlueprintQuality::Legendary}};
    // Checked before a controller is put in the context: without a map the range is Normal to
    // Fine.
    EXPECT_EQ(Rare().GetQualityRangeByCurrentMap(), std::pair(BlueprintQuality::Normal, BlueprintQuality::Fine));
    const Ref<MapController> controller = Spawn("{}")->Add<MapController>();
    GameContent::Context().mapCtrl = controller;
    // The controller refers to this local, so its reference and the one in the context are cleared
    // after the loop, before the config goes out of scope.
    MapConfig map;
    for (const Case& each : cases) {
        map.mapName = each.map;
        controller->mapConfig = Ref<MapConfig>(&map);
        EXPECT_EQ(Rare().GetQualityRangeByCurrentMap(), std::pair(each.min, each.max)) << each.map;
    }
    controller->mapConfig = {};
    GameContent::Context().mapCtrl = {};

    // Lower qualities are likelier: over three steps the weights are 3:2:1, so 600 rolls give
    // about 300, 200 and 100.
    std::map<BlueprintQuality, int> rolled;
    for (int roll = 0; roll < 600; ++roll)
        ++rolled[RareDropSystem::RollRareQuality(0, 2)];
    EXPECT_NEAR(rolled[BlueprintQuality::Normal], 300, 60);
    EXPECT_NEAR(rolled[BlueprintQuality::Excellent], 200, 50);
    EXPECT_NEAR(rolled[BlueprintQuality::Fine], 100, 40);
    // A minimum above the maximum still yields a quality instead of failing.
    EXPECT_EQ(RareDropSystem::RollRareQuality(4, 2), BlueprintQuality::Epic);
}

TEST_F(PitySystemTest, RingsAmmunitionAndRunesNeverDropAsRareItems)
{
    // SetUp lists six recipes, and 木剑 alone passes; 浆果 and 无此物 are left out along with the ring,
    // the quiver and the rune.
    EXPECT_EQ(RareDropSystem::GetEligibleDropItems(), std::vector<std::string>{"木剑"});
}

} // namespace
} // namespace ringpath::game
