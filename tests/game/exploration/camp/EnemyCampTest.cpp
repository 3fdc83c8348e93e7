/*
 * Builds monster camps on a small map and checks how they place bodies, pick monsters, roll
 * quality, hand out loot and settle a defeat. A camp is made through the block controller, and its
 * CreateBattle call ends in a handler that stores the request instead of fighting. The test then
 * finishes the battle by calling the stored win or lose callback, so CreateBattle must come first.
 * For a defeat, the hero record pending in the save manager is compared before and after the
 * player answers.
 */
#include "game/exploration/camp/EnemyCamp.h"

#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "game/combat/Body.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/blocks/BlockController.h"
#include "game/exploration/camp/screens/DefeatCanvas.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/preview/PreviewData.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/items/AutoSellSettings.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/Quickbar.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/save/SaveManager.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

/// The expedition's controllers over a small map without spawns, and a battle service that only remembers what it
/// was asked, so that a test decides how each battle ends.
class EnemyCampTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetSize({1080, 1920});
        AddContent("ScriptableObjects/MapConfig/营地试验.yaml",
                   "asset: MapConfig\nmapName: 营地试验\nSize: 5\nmaxDepth: 14\n");
        DataManager::Init();
        PrefabManager::LoadPrefabs();
        Spawn("{name: Map, MapController: {mapConfig: ScriptableObjects/MapConfig/营地试验}}");
        Spawn("{name: Blocks, BlockController: {}}");
        Spawn("{name: Bodies, BodyController: {}}");
        Spawn("{name: Items, ItemController: {}}");
        Spawn("{name: Player, PlayerController: {}}");
        Step();
        // Runs after the step that starts the controllers, so any blocks laid while the map came
        // up are gone before a test puts its own camp.
        GameContent::Context().mapCtrl->ClearBlocks();
        // The handler returns an empty battle reference, so the camp has to cope with a request
        // that yields no battle. Each new request replaces the one stored before.
        GameContent::battleContent().CreateBattle.Add(GameContent::Context().mapCtrl.Get(),
                                                      [this](GameContext&, BattleCreateArgs args, BattleType) {
                                                          asked = std::move(args);
                                                          return Ref<BattleInstance>();
                                                      });
    }

    /// A camp made by the block controller on the path cell (2, 1), as the map builds one.
    static Ref<EnemyCamp> PutCamp(const std::string& monsters, int amount, PreviewDropList drops = {})
    {
        const Ref<MapController> map = GameContent::Context().mapCtrl;
        // The tile is edited in place through a reference into the current preview. A second camp
        // on the same cell therefore overwrites the monsters, amount and drops of the first.
        PreviewTileInfo& info = *map->currentPreview()->GetTile({2, 1});
        info.hasSpawn = true;
        info.spawnType = SpawnType::Monster;
        info.prefabName = monsters;
        info.spawnAmount = amount;
        info.drops = std::move(drops);
        const Ref<MapBlock> block =
            GameContent::Context().blockCtrl->CreateMapBlock(GameContent::Context(), map->GetMapTile({2, 1}), info, 0);
        return block.As<EnemyCamp>();
    }

    static Ref<Hero> TheHero() { return GameContent::Context().playerCtrl->hero; }

    static std::shared_ptr<ItemInstance> Make(std::string_view name, int quantity = 1)
    {
        return std::make_shared<ItemInstance>(PrefabManager::GetItemData(name), quantity, false,
                                              BlueprintQuality::Normal);
    }

    static HeroSaveData PendingHero()
    {
        HeroSaveData record;
        // A fatal assertion cannot be used in a function that returns a value. When no record is
        // pending the test is marked as failed and a default record is returned.
        EXPECT_TRUE(SaveManager::Instance()->TryGetPendingData("Hero", record));
        return record;
    }

    // An absent inventory and an empty one both give an empty list.
    static std::vector<std::string> Names(const std::optional<InventoryData>& data)
    {
        std::vector<std::string> names;
        if (data)
            for (const auto& item : data->items)
                names.push_back(item->SavedName());
        return names;
    }

    BattleCreateArgs asked;
};

TEST_F(EnemyCampTest, MonstersStandInARowAcrossTheirCellAndAMissingTemplateIsSkipped)
{
    const Vector3 cell = GameContent::Context().mapCtrl->GetWorldPosition({2, 1});
    const Ref<EnemyCamp> three = PutCamp("鹿", 3);
    ASSERT_EQ(three->Bodies().size(), 3u);
    // Across the cell the bodies are spaced evenly around the middle, (i - 1) * 0.3, giving -0.3,
    // 0 and 0.3. Their heights go 0, -0.1, 0.1, so the row is slightly uneven.
    const Vector3 offsets[] = {{-0.3f, 0, 0}, {0, -0.1f, 0}, {0.3f, 0.1f, 0}};
    for (int i = 0; i < 3; ++i) {
        const Vector3 offset = three->Bodies()[i]->GetNode()->Position() - cell;
        EXPECT_NEAR(offset.x, offsets[i].x, 1e-4f) << i;
        EXPECT_NEAR(offset.y, offsets[i].y, 1e-4f) << i;
        EXPECT_NEAR(offset.z, offsets[i].z, 1e-4f) << i;
    }
    three->DespawnBodies();
    EXPECT_TRUE(three->Bodies().empty());

    // An amount of 0 still gives one monster, so a camp made from such a tile has something to
    // fight.
    for (const int amount : {0, 1}) {
        const Ref<EnemyCamp> one = PutCamp("", amount);
        ASSERT_EQ(one->Bodies().size(), 1u) << amount;
        EXPECT_EQ(one->Bodies()[0]->BodyName(), "无辜羊") << "an empty name is the fallback";
        one->DespawnBodies();
    }
    // The first pick falls on the name without a template, the second on the deer.
    Rng::QueueValues({0.9f, 0.1f});
    // Both names weigh 1, a total of 2. The draw 0.9 lands at 1.8, past the deer, and 0.1 lands at
    // 0.2, on it. The missing monster is not replaced, which leaves one body for an amount of 2.
    const Ref<EnemyCamp> mixed = PutCamp("鹿|不存在的怪", 2);
    EXPECT_TRUE(WasLogged("[EnemyCamp] 跳过创建怪物: 不存在的怪"));
    ASSERT_EQ(mixed->Bodies().size(), 1u);
    EXPECT_EQ(mixed->Bodies()[0]->BodyName(), "鹿");
}

TEST_F(EnemyCampTest, TheMonsterTextNamesWeightedCandidates)
{
    using Weights = std::vector<std::pair<std::string, float>>;
    // A name without a weight counts as 1, spaces around names are trimmed, and the empty piece
    // after a closing bar is skipped. In ":2" no name stands before the colon, so the whole text
    // becomes the name.
    EXPECT_EQ(EnemyCamp::ParseMonsterWeights("A:3|B"), (Weights{{"A", 3}, {"B", 1}}));
    EXPECT_EQ(EnemyCamp::ParseMonsterWeights(" A | B:0.5 |"), (Weights{{"A", 1}, {"B", 0.5f}}));
    EXPECT_EQ(EnemyCamp::ParseMonsterWeights(":2"), (Weights{{":2", 1}}));
    // No candidates give an empty name rather than an error.
    EXPECT_EQ(EnemyCamp::WeightedPickMonster({}), "");
    EXPECT_EQ(EnemyCamp::WeightedPickMonster({{"A", 5}}), "A");
    // A draw of 0.3 of the way through a total of 4 falls past A's weight of 1.
    Rng::QueueValues({0.3f, 0.2f});
    EXPECT_EQ(EnemyCamp::WeightedPickMonster({{"A", 1}, {"B", 3}}), "B");
    // The second draw lands at 0.2 * 4 = 0.8, still within A's weight of 1.
    EXPECT_EQ(EnemyCamp::WeightedPickMonster({{"A", 1}, {"B", 3}}), "A");
}

TEST_F(EnemyCampTest, TheVillageChiefsQualityRollGainsLevelsByFloorAndStopsAtLegendary)
{
    struct Case {
        BlueprintQuality base;
        int floor;
        float roll;
        BlueprintQuality expected;
    };
    using enum BlueprintQuality;
    // Below floor 20 the running sums are 0.05, 0.15, 0.35 and 0.65; from floor 40 they are doubled.
    for (const auto [base, floor, roll, expected] : {Case{Normal, 1, 0.04f, Epic},
                                                     {Normal, 1, 0.14f, Rare},
                                                     {Normal, 1, 0.34f, Fine},
                                                     {Normal, 1, 0.64f, Excellent},
                                                     {Normal, 1, 0.66f, Normal},
                                                     {Outstanding, 40, 0.99f, Legendary},
                                                     {Outstanding, 60, 0.0f, Legendary}}) {
        // A roll takes the first sum it is below, and an earlier sum means a larger gain: 0.14
        // misses 0.05 but is under 0.15, so Normal becomes Rare. At floor 40 the last sum is 1.3,
        // so even 0.99 gains something. At floor 60 a roll of 0 earns the largest gain and still
        // stops at Legendary.
        Rng::QueueValues({roll});
        EXPECT_EQ(EnemyCamp::RollVillageChiefItemQuality(base, floor), expected) << floor << " " << roll;
    }
}

TEST_F(EnemyCampTest, LootThatOutgrowsItsTenSlotsGetsRoomAndSmallLootIsLeftAlone)
{
    const char* names[] = {"木材", "石头", "燧石",   "纤维", "草叶", "皮碎片",
                           "兽皮", "骨头", "硬狼牙", "鹿肉", "琥珀", "松子"};
    Inventory small("战利品", 5, 10);
    // Ten different items fill the ten slots exactly, so the limit must not move yet.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(AddToLoot(small, Make(names[i])));
    EXPECT_EQ(small.maxSlots, 10);

    Inventory large("战利品", 5, 10);
    // The eleventh and twelfth items find no free slot and the inventory grows for them. It ends
    // with 12 slots for 12 items, so growth adds no spare room. A null item is refused.
    for (const char* name : names)
        EXPECT_TRUE(AddToLoot(large, Make(name))) << name;
    EXPECT_EQ(large.UsedSlots(), 12);
    EXPECT_EQ(large.maxSlots, 12);
    EXPECT_FALSE(AddToLoot(large, nullptr));
}

TEST_F(EnemyCampTest, AWinWithNothingToLootReleasesTheWalkAtOnce)
{
    const Ref<EnemyCamp> camp = PutCamp("鹿", 1);
    // The flag stands for the walk waiting on this camp. The win has to clear it, or the walk
    // would never go on.
    camp->SetLogicRunning(true);
    camp->CreateBattle();
    ASSERT_EQ(asked.enemyCampBodies.size(), 1u);
    asked.playerWinCallback();
    EXPECT_FALSE(camp->IsLogicRunning());
    EXPECT_TRUE(WasLogged("[EnemyCamp] 没有掉落物，跳过战利品界面"));
}

TEST_F(EnemyCampTest, AWinShowsThePlannedLootAndTheWalkGoesOnWhenItCloses)
{
    // The first drop has a final amount of 2, while the second names an item but sets no amount.
    auto drop = std::make_shared<PreviewDropInfo>();
    drop->item = PrefabManager::GetItemData("鹿肉");
    drop->finalAmount = 2;
    auto none = std::make_shared<PreviewDropInfo>();
    none->item = PrefabManager::GetItemData("木材");
    const Ref<EnemyCamp> camp = PutCamp("鹿", 1, {drop, none});
    camp->SetLogicRunning(true);
    camp->CreateBattle();
    asked.playerWinCallback();
    Step(2);
    const Ref<InventoryCanvas> screen = BaseCanvas::Loaded<InventoryCanvas>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(camp->IsLogicRunning()) << "the loot is still on show";
    // Closing the loot screen is what clears the flag here. With nothing to loot, the win callback
    // does so itself.
    screen->Close(false);
    EXPECT_FALSE(camp->IsLogicRunning());
}

TEST_F(EnemyCampTest, ALossOffersTheLostItemsAndKeepsTheChosenRecordOverTheFallenHero)
{
    const Ref<Hero> hero = TheHero();
    hero->backpack->AddItem(Make("木材", 5));
    hero->backpack->AddItem(Make("鹿肉", 2));
    ASSERT_TRUE(hero->equipment->TryEquip(Make("木棍")));
    ASSERT_TRUE(hero->equipment->TryEquip(Make("狼牙戒指")));
    ASSERT_TRUE(hero->equipment->TryEquip(Make("力量符文")));
    hero->autoLoot = true;
    ASSERT_TRUE(hero->autoSellSettings);
    // Exported before the fall, so both later records can be compared with the filters the player
    // had set.
    const AutoSellSettingsData filters = hero->autoSellSettings->Export();

    const Ref<EnemyCamp> camp = PutCamp("鹿", 1);
    camp->CreateBattle();
    asked.playerLoseCallback();
    Step(2);
    const Ref<DefeatCanvas> dialog = BaseCanvas::Loaded<DefeatCanvas>();
    ASSERT_TRUE(dialog);
    std::vector<std::string> rows;
    for (const LostItemInfo& info : dialog->LostItems())
        rows.push_back(info.itemData->itemName + (info.isEquipped ? "@" + info.slotName : ""));
    // The rows name only what would be lost: the two backpack stacks and the stick with the slot
    // it was worn in. The ring and the rune are missing because they are kept.
    EXPECT_EQ(rows, (std::vector<std::string>{"木材", "鹿肉", "木棍@左手"}));

    // Until the player answers, the saved hero is the hero as it fell, filters and all.
    HeroSaveData kept = PendingHero();
    EXPECT_EQ(Names(kept.backpack), (std::vector<std::string>{"木材", "鹿肉"}));
    EXPECT_EQ(kept.autoSellQuality, -1);
    ASSERT_TRUE(kept.autoSellSettingsData);
    EXPECT_EQ(ToJson(*kept.autoSellSettingsData), ToJson(filters));
    EXPECT_FALSE(SaveManager::Instance()->IsRegistered(*hero)) << "the fallen hero is no longer captured";

    StepSeconds(0.5f);
    dialog->OnConfirmLoseClicked();
    EXPECT_TRUE(WasLogged("玩家死亡，已清空背包和部分装备（保留符文和戒指）。"));
    // The fallen body goes a second after its death, and hands nothing over.
    hero->GetNode()->DestroyNow();
    Step(3);
    const HeroSaveData cleared = PendingHero();
    EXPECT_TRUE(Names(cleared.backpack).empty());
    // Only the contents are lost; the backpack keeps its size.
    EXPECT_EQ(cleared.backpack->maxSlots, kept.backpack->maxSlots);
    EXPECT_EQ(Names(cleared.equipment), (std::vector<std::string>{"狼牙戒指", "力量符文"}));
    ASSERT_TRUE(cleared.quickbar);
    EXPECT_EQ(cleared.quickbar->itemIndices, std::vector<int>(Quickbar::SLOT_COUNT, -1)) << "every shortcut empty";
    EXPECT_TRUE(cleared.autoLoot);
    EXPECT_EQ(cleared.autoSellQuality, -1);
    ASSERT_TRUE(cleared.autoSellSettingsData);
    EXPECT_EQ(ToJson(*cleared.autoSellSettingsData), ToJson(filters));
    EXPECT_TRUE(WasLogged("[EnemyCamp] gameProgress 为 null，直接加载 Building 场景"));
}

TEST_F(EnemyCampTest, OnlyTheRingAndTheFirstTwoRunesSurviveADefeat)
{
    using enum HeroSlotType;
    // Walks every slot of the enum, so a slot added later is expected to be lost unless this rule
    // is changed with it.
    for (const HeroSlotType slot : EnumValues<HeroSlotType>())
        EXPECT_EQ(EnemyCamp::IsSlotKeptOnDeath(slot), slot == Ring || slot == Rune1 || slot == Rune2) << EnumName(slot);
    EXPECT_EQ(EnemyCamp::GetSlotDisplayName(Gloves), "手套");
    // Ring2 has no display name of its own and falls back to the enum's name. It is also not kept
    // on death, although Ring is.
    EXPECT_EQ(EnemyCamp::GetSlotDisplayName(Ring2), "Ring2");
}

} // namespace
} // namespace ringpath::game
