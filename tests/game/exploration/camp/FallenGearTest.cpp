#include "engine/core/Random.h"
#include "game/combat/BattleController.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/ExpeditionArena.h"
#include "game/effects/EnemyEquipmentSystem.h"
#include "game/exploration/blocks/BlockController.h"
#include "game/exploration/camp/EnemyCamp.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/preview/PreviewData.h"
#include "game/exploration/tower/DimensionTowerSystem.h"
#include "game/exploration/tower/TowerSlots.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/PlayerController.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/InventoryPanel.h"
#include "game/save/SaveManager.h"

namespace ringpath::game {
namespace {

/// A boss camp that the block controller makes on a real map, fought to its end by the real battle, in which the
/// first monster falls long before the last: what each monster wore must still be rolled for the loot.
class FallenGearTest : public ExpeditionArena {
protected:
    /// The camp on the path cell (2, 1), as the map builds one from its preview: that many of the monster, the first
    /// wearing the first piece, and so on.
    static Ref<EnemyCamp> PutBossCamp(const std::string& monster, const std::vector<std::string>& pieces)
    {
        const GameContext& context = GameContent::Context();
        const Ref<MapController> map = context.mapCtrl;
        map->ClearBlocks();
        PreviewTileInfo& info = *map->currentPreview()->GetTile({2, 1});
        info.hasSpawn = true;
        info.spawnType = SpawnType::Monster;
        info.prefabName = monster;
        info.spawnAmount = static_cast<int>(pieces.size());
        info.isBoss = true;
        info.drops.clear();
        const Ref<EnemyCamp> camp =
            context.blockCtrl->CreateMapBlock(GameContent::Context(), map->GetMapTile({2, 1}), info, 0).As<EnemyCamp>();
        EXPECT_TRUE(camp);
        if (!camp)
            return camp;
        EXPECT_EQ(camp->Bodies().size(), pieces.size());
        // What each wears is decided here rather than by the map's roll, so that every monster wears one known piece.
        for (std::size_t i = 0; i < camp->Bodies().size() && i < pieces.size(); ++i) {
            const Ref<Body>& body = camp->Bodies()[i];
            body->equippedItems.clear();
            EnemyEquipmentData piece{.itemName = pieces[i],
                                     .quality = BlueprintQuality::Normal,
                                     .slot = PrefabManager::GetItemData(pieces[i])->equipSlot};
            EnemyEquipmentSystem::ApplyEquipmentToEnemy(body, piece);
            body->equippedItems.push_back(piece);
        }
        return camp;
    }

    /// The first monster falls at the first blow; the battle then runs to its end. False when the hero lost or the
    /// first monster's body was still about when the battle ended, which would not show what is tested.
    bool FightWithAnEarlyFall(EnemyCamp& camp, int healthBonusPieces)
    {
        const std::vector<Ref<Body>> monsters = camp.Bodies();
        monsters.front()->character()->SetHealth(1);
        // The later ones take long enough to fall that the first one's body has long gone by then.
        for (std::size_t i = 1; i < monsters.size(); ++i)
            EnemyEquipmentSystem::ApplyEquipmentHealthBonus(monsters[i], healthBonusPieces);
        const Ref<Hero> hero = GameContent::Context().playerCtrl->hero;
        hero->selfBody->character()->SetHealth(hero->selfBody->MaxHealth());
        camp.SetLogicRunning(true);
        camp.CreateBattle();
        const Ref<BattleController> battles = GameContent::Context().battleCtrl;
        float firstFell = -1, time = 0;
        for (; battles->battle() && time < 600; time += 1.0f / 30) {
            Step(1, 1.0f / 30);
            if (firstFell < 0 && monsters.front()->IsDead())
                firstFell = time;
        }
        EXPECT_GE(firstFell, 0) << "the first monster never fell";
        EXPECT_FALSE(monsters.front()) << "the first monster's body was still there at the end";
        EXPECT_GT(time - firstFell, 3) << "the first fell " << time - firstFell << " s before the end";
        EXPECT_TRUE(hero->selfBody->IsActiveLife()) << "the hero lost after " << time << " s";
        return !monsters.front() && hero->selfBody->IsActiveLife();
    }

    /// The names of the loot on show.
    static std::vector<std::string> Loot()
    {
        std::vector<std::string> names;
        const Ref<InventoryCanvas> screen = InventoryCanvas::ActiveCanvas();
        if (!screen || !screen->IsOpen() || !screen->inventoryPanel->leftInventory->inventory)
            return names;
        for (const ItemPtr& item : screen->inventoryPanel->leftInventory->inventory->items)
            names.push_back(item->data->itemName);
        return names;
    }

    void ExpectEveryPieceDropped(const std::vector<std::string>& pieces)
    {
        Step(3);
        const std::vector<std::string> loot = Loot();
        for (const std::string& piece : pieces) {
            EXPECT_NE(std::ranges::find(loot, piece), loot.end()) << piece;
            EXPECT_TRUE(WasLogged("[EnemyEquipmentSystem] 敌人掉落装备: 普通 " + piece)) << piece;
        }
    }
};

TEST_F(FallenGearTest, AMonsterThatFellLongBeforeTheEndStillDropsWhatItWore)
{
    Rng::Seed(3);
    LevelUpTo(10);
    EnterMap("云杉原野", PortalEntryType::FromStart, 0);
    const std::vector<std::string> pieces{"木棍", "皮帽"};
    const Ref<EnemyCamp> camp = PutBossCamp("鹿", pieces);
    ASSERT_TRUE(camp);
    ASSERT_TRUE(FightWithAnEarlyFall(*camp, 20));
    ExpectEveryPieceDropped(pieces);
}

TEST_F(FallenGearTest, InTheTowerWhereEquipmentIsTheOnlyLootNoFallenMonstersPieceIsLost)
{
    // Two more of the account's slots join the hero as its team; the team is what the slots last saved.
    DimensionTowerSystem::AutoCreate();
    WolfTalentSystem::AutoCreate();
    const int current = SaveManager::Instance()->CurrentSlotIndex();
    const std::vector<int> team{current, (current + 1) % 6, (current + 2) % 6};
    for (const int slot : team)
        WriteSlotSnapshot(slot, 20, WolfTalentType::Normal);
    DimensionTowerSystem::Instance()->StartTowerMode(team);
    ASSERT_TRUE(WasLogged("[DimensionTower] 开始次元之塔模式，队伍人数: 3"));
    Rng::Seed(5);
    LevelUpTo(20);
    EnterMap("次元之塔", PortalEntryType::FromStart, 0);
    Dress(*GameContent::Context().playerCtrl->hero, {"铁剑", "铁甲", "铁盔"});
    ASSERT_TRUE(GameContent::Context().mapCtrl->mapConfig->disableDrops);
    const std::vector<std::string> pieces{"木棍", "皮帽", "木盾"};
    const Ref<EnemyCamp> camp = PutBossCamp("骷髅怪", pieces);
    ASSERT_TRUE(camp);
    ASSERT_TRUE(FightWithAnEarlyFall(*camp, 0));
    EXPECT_TRUE(WasLogged("[EnemyCamp] 次元之塔模式：禁用普通掉落，保留装备掉落"));
    ExpectEveryPieceDropped(pieces);
    DimensionTowerSystem::Instance()->EndTowerMode();
}

} // namespace
} // namespace ringpath::game
