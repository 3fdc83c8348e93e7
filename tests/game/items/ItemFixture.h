/*
 * Writes a fixed set of item definitions into the content, loads them as prefabs and gives derived
 * tests helpers that build items and a hero from them. The loading happens once, inside SetUp, so
 * a test class that needs further definitions calls Define before this SetUp runs. Other
 * configuration, such as tables and managers, is set up by the derived class afterwards.
 */
#pragma once

#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/stats/AttributeSet.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/items/ItemInstance.h"
#include "support/EngineTest.h"
#include "support/fixtures/BodyStats.h"

#include <initializer_list>
#include <utility>

namespace ringpath::game {

/// Item definitions of our own laid over the content: wood, arrows and ore stack; equipment for each kind of slot.
class ItemFixture : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        struct Definition {
            const char *type, *name, *fields;
        };
        // The third column is YAML text that Define pastes into a map. The fields decide which
        // rules an item falls under: stackable with maxStack 0 means a stack without limit, and an
        // item without maxDurability takes no wear.
        const Definition definitions[] = {
            {"资源", "FixWood", "stackable: true, maxStack: 10, weight: 0.5"},
            {"材料", "FixArrow", "stackable: true, maxStack: 10, weight: 0.1"},
            {"资源", "FixLog", "stackable: true, maxStack: 10, itemTags: [燃料]"},
            {"材料", "FixOre", "stackable: true, maxStack: 0, weight: 1"},
            {"装备", "FixSword", "maxStack: 1, maxDurability: 10, equipSlot: LeftHand, weight: 2"},
            {"装备", "FixHelmet", "maxStack: 1, maxDurability: 20, durabilityLossRate: 0, equipSlot: Head, weight: 1"},
            {"装备", "FixFrail", "maxStack: 1, maxDurability: 0.5, equipSlot: Gloves"},
            {"消耗品", "FixPotion", "maxStack: 1, weight: 0.2"},
            {"装备", "FixBlade", "maxStack: 1, maxDurability: 10, equipSlot: RightHand"},
            {"装备", "FixBow", "maxStack: 1, maxDurability: 10, equipSlot: RightHand, itemTags: [弓]"},
            {"装备", "FixRing", "maxStack: 1, equipSlot: Ring"},
            {"装备", "FixOtherRing", "maxStack: 1, equipSlot: Ring"},
            {"装备", "FixRune", "maxStack: 1, equipSlot: Rune2"},
            {"装备", "FixPack", "maxStack: 1, maxDurability: 10, equipSlot: Backpack"},
            {"装备", "FixWornBlade", "maxStack: 1, maxDurability: 10, durabilityLossRate: 2, equipSlot: LeftHand"},
            {"装备", "FixShield",
             "maxStack: 1, maxDurability: 10, durabilityLossRate: 0, equipSlot: RightHand, itemTags: [盾牌]"},
            {"资源", "钱币", "stackable: true, maxStack: 0"},
            {"资源", "银币", "stackable: true, maxStack: 0"},
            {"装备", "FixPick", "maxStack: 1, maxDurability: 10, equipSlot: LeftHand"},
            {"材料", "FixPlan图纸", "stackable: true, maxStack: 5"},
        };
        for (const Definition& item : definitions)
            Define(item.type, item.name, item.fields);
        // Loading is a task, so a Step follows before a test looks up a definition.
        Task loading = PrefabManager::LoadPrefabs();
        Step();
    }

    // Builds both the path and the YAML from the same type and name, which keeps them in
    // agreement. FixLog of type 资源 lands in ScriptableObjects/ItemSO/资源/FixLog.yaml. The doubled
    // braces are fmt's escape for the literal braces of the map. It only adds content; the
    // definition becomes an item when prefabs are loaded.
    void Define(std::string_view type, std::string_view name, std::string_view fields)
    {
        AddContent(fmt::format("ScriptableObjects/ItemSO/{}/{}.yaml", type, name),
                   fmt::format("{{asset: ItemData, itemName: {}, itemType: {}, {}}}", name, type, fields));
    }

    /// The scene's hero on a body of its own, with those stats; without a player controller it is the one hero there.
    Ref<Hero> MakeHero(std::initializer_list<std::pair<PropertyType, float>> stats)
    {
        const Ref<Node> node = Spawn("{}");
        const Ref<Body> body = node->Add<Body>();
        const Ref<Character> character = node->Add<Character>();
        CharacterData data = StatsOf(stats);
        // The character receives its stats before the hero is initialised on the body of the same
        // node. The data is moved, so it must not be used after this.
        character->Init(Character::PlayerCamp, std::move(data));
        return node->Add<Hero>()->Init(body);
    }

    // Also finds items of the game's own content, such as 木棍, because the definitions here are
    // added to that content.
    static Ref<ItemData> Def(std::string_view name) { return PrefabManager::GetItemData(name); }

    // Constructs the instance directly instead of going through CreateItem, so table quality, drop
    // wear and floor enchants play no part. The quantity is taken as given: twelve FixWood make
    // one stack of 12 although maxStack is 10.
    static std::shared_ptr<ItemInstance> Make(std::string_view name, int quantity = 1,
                                              BlueprintQuality quality = BlueprintQuality::Normal)
    {
        return std::make_shared<ItemInstance>(Def(name), quantity, false, quality);
    }
};

} // namespace ringpath::game
