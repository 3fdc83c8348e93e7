#pragma once

#include "engine/scene/Node.h"
#include "game/combat/GameSpeedController.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/map/MapController.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/items/HeroInventory.h"
#include "game/items/ItemInstance.h"
#include "game/save/SaveManager.h"
#include "game/startup/LaunchedGame.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

/// The real content, loaded as at start-up, for a player past the lessons, and the expedition scene's battle objects:
/// the body factory, the release pool, and a battle controller with one place for the hero and five for enemies.
/// A test adds what else it needs under `arena`.
class ExpeditionArena : public LaunchedGame {
protected:
    void SetUp() override
    {
        LaunchedGame::SetUp();
        if (HasFatalFailure())
            return;
        GameSpeedController::AutoCreate();
        arena = Spawn(R"({name: Arena, children: [
            {name: Bodies, BodyController: {}},
            {name: SkillReleasePool, SkillReleasePool: {}},
            {name: BattleRoot},
            {name: BattleController, BattleController: {battleRoot: BattleRoot, friendPoints: [F],
                                                          enemyPoints: [E0, E1, E2, E3, E4]},
             children: [{name: F, position: [-1.4, 0, 0]}, {name: E0, position: [0.8, 0.6, 0]},
                        {name: E1, position: [1, -1.2, 0]}, {name: E2, position: [2, 0, 0]},
                        {name: E3, position: [2.1, 1.5, 0]}, {name: E4, position: [2.2, -2, 0]}]}]})");
        ASSERT_TRUE(arena);
    }

    /// Raises a new game's level as the bot does: each level's offer of the highest quality, and among equals attack,
    /// then health, then defence, then speed, then the rest.
    static void LevelUpTo(int level)
    {
        using enum LevelUpOptionType;
        constexpr std::array preferred{Attack, MaxHealth, Defense, AttackSpeed};
        HeroLevelSystem* levels = HeroLevelSystem::Instance();
        ASSERT_TRUE(levels);
        while (levels->Level < level) {
            levels->AddExp(levels->ExpRequired());
            ASSERT_TRUE(levels->TryLevelUp());
            std::vector<LevelUpOption> options = levels->GenerateLevelUpOptions();
            std::ranges::stable_sort(options, {}, [&](const LevelUpOption& option) {
                return std::ranges::find(preferred, option.type) - preferred.begin();
            });
            std::ranges::stable_sort(options, std::ranges::greater{}, &LevelUpOption::quality);
            levels->ApplyLevelUpOption(options.front());
        }
    }

    /// The expedition's scene on the map, entered as the portal's entry enters it at that depth.
    Ref<Node> EnterMap(const std::string& mapName, PortalEntryType entry, int depth)
    {
        MapController::SetTargetMap(MapController::LoadMapConfig(mapName), entry, depth);
        const Ref<Node> scene = Spawn(R"({name: Expedition, children: [
            {name: Map, MapController: {mapConfig: ScriptableObjects/MapConfig/)" +
                                      mapName + R"(}},
            {name: Blocks, BlockController: {}}, {name: Items, ItemController: {}},
            {name: Player, PlayerController: {}}, {name: Progress, GameProgress: {}}]})");
        Step();
        return scene;
    }

    /// Puts on the hero each piece named, at normal quality; a piece of ammunition comes as a stack of `arrows`.
    static void Dress(Hero& hero, const std::vector<std::string>& gear, int arrows = 1)
    {
        for (const std::string& name : gear) {
            const Ref<ItemData> data = PrefabManager::GetItemData(name);
            const bool ammunition = data && data->equipSlot == HeroSlotType::Ammo;
            EXPECT_TRUE(hero.equipment->TryEquip(
                std::make_shared<ItemInstance>(data, ammunition ? arrows : 1, false, BlueprintQuality::Normal)))
                << name;
        }
    }

    /// Ends the expedition's scene. The hero's module hands what it wore to the next scene's; with that taken back,
    /// each fight starts from a new game's hero.
    void LeaveMap(const Ref<Node>& scene)
    {
        scene->DestroyNow();
        Step();
        SaveManager::Instance()->RemovePendingData("Hero");
    }

    Ref<Node> arena;
};

} // namespace ringpath::game
