#include "game/combat/stats/CharacterDataEx.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "game/effects/EffectBattle.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/items/HeroInventory.h"
#include "game/items/ItemController.h"
#include "game/items/ItemInstance.h"

#include <cmath>
#include <map>
#include <random>

namespace ringpath::game {
namespace {

/// Full outfits drawn from the real content, at any quality, enchanted and with mythic effects, worn by the hero
/// and, as their plain strings, by a teammate and the enemies; each outfit fights one battle to its end.
class RandomOutfitsTest : public EffectBattle {
protected:
    void SetUp() override
    {
        EffectBattle::SetUp();
        DataManager::Init();
        Step();
        for (const auto& [name, data] : PrefabManager::itemSOCacheFromName())
            if (data->itemType == ItemType::装备 && data->equipSlot != HeroSlotType::None && Row(name))
                bySlot[data->equipSlot].push_back(data);
    }

    static const ItemConfig* Row(std::string_view name)
    {
        return DataManager::Find(DataManager::ItemConfigData(), name);
    }

    template <class T>
    T Draw(const std::vector<T>& from)
    {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
    }

    ItemPtr Piece(const Ref<ItemData>& data)
    {
        const auto quality = static_cast<BlueprintQuality>(std::uniform_int_distribution(0, 7)(random));
        auto item = std::make_shared<ItemInstance>(data, 1, false, quality);
        if (quality >= BlueprintQuality::Legendary)
            ItemController::ApplyAutoEnchantment(
                *item, std::uniform_int_distribution(ItemController::AutoEnchantFloor, 320)(random), data->itemName);
        if (quality == BlueprintQuality::Mythic)
            item->InitializeMythicEffect();
        return item;
    }

    /// The modifiers of one random row at a random quality, as an enemy or a teammate wears them.
    std::string Modifiers()
    {
        const Ref<ItemData> data = Draw(Draw(slots));
        const ItemConfig* row = Row(data->itemName);
        const auto quality = static_cast<BlueprintQuality>(std::uniform_int_distribution(0, 7)(random));
        return CharacterDataEx::ApplyQualityToModifiers(row->modifiers, quality,
                                                        static_cast<BlueprintQuality>(row->defaultQuality));
    }

    static void ExpectFinite(Ref<Body> body, int outfit)
    {
        if (!body || !body->character())
            return;
        for (const PropertyType type : engine::EnumValues<PropertyType>())
            ASSERT_TRUE(std::isfinite(Stat(body, type))) << "outfit " << outfit << ": " << engine::EnumName(type);
        ASSERT_TRUE(std::isfinite(Health(body))) << "outfit " << outfit;
    }

    std::mt19937 random{14};
    std::map<HeroSlotType, std::vector<Ref<ItemData>>> bySlot;
    std::vector<std::vector<Ref<ItemData>>> slots;
};

TEST_F(RandomOutfitsTest, HundredsOfOutfitsFightToTheEndWithoutFaultEndlessChainOrNaN)
{
    constexpr std::string_view fedClasses[] = {"BlockEffect",    "CritChanceEffect",         "FrenzyEffect",
                                               "BowShootEffect", "BattleStartBowAttackBuff", "DamageReductionEffect"};
    ASSERT_GE(bySlot.size(), 8u);
    for (const auto& [slot, items] : bySlot)
        slots.push_back(items);

    const int outfits = RunLength(300);
    int won = 0, lost = 0, worn = 0;
    for (int outfit = 0; outfit < outfits; ++outfit) {
        const Ref<Body> wolf = Make("岩牙", Character::PlayerCamp, 600, "FixtureHit");
        const Ref<Hero> hero = wolf->GetNode()->Add<Hero>()->Init(wolf);
        Armed(wolf, 20);
        for (const auto& [slot, items] : bySlot)
            worn += hero->ReceiveItem(Piece(Draw(items)));
        const Ref<Body> mate = Wear(Fighter("队友", Character::PlayerCamp, 300, 10), Modifiers());
        std::vector<Ref<Body>> enemies;
        for (int i = 0; i < 2; ++i)
            enemies.push_back(
                Wear(Fighter("野狼", Character::EnemyCamp, 250, std::uniform_real_distribution(5.0f, 150.0f)(random)),
                     Modifiers() + "," + Modifiers()));

        // Every blow in the battle is counted per frame: an effect that answers a hit with a hit that it answers
        // again would pile them up within one frame.
        int hitsThisFrame = 0, mostInAFrame = 0;
        const Ref<Node> counter = Node::Create("counter");
        for (const Ref<Body>& body : {wolf, mate, enemies[0], enemies[1]})
            body->battle()->mOnMakeAttack.Add(
                counter, [&](Ref<SkillRelease>, Ref<Body>, const Battle::Message&) { ++hitsThisFrame; });

        outcome.clear();
        Fight(hero, enemies, {mate});
        for (int frame = 0; frame < 6000 && outcome.empty(); ++frame) {
            hitsThisFrame = 0;
            Step(1, 0.1f);
            mostInAFrame = std::max(mostInAFrame, hitsThisFrame);
        }
        ASSERT_EQ(outcome.size(), 1u) << "outfit " << outfit << " did not end its battle";
        ASSERT_LE(mostInAFrame, 64) << "outfit " << outfit;
        (outcome.front() == "win" ? won : lost) += 1;
        for (const Ref<Body>& body : {wolf, mate, enemies[0], enemies[1]})
            ExpectFinite(body, outfit);
        if (HasFatalFailure())
            return;

        // A hero still standing takes everything off again: nothing of it is left on the sheet, and no effect but those
        // fed from every source, which outlive their last item.
        if (hero) {
            for (const auto& [slot, item] : hero->equipment->GetAllEquippedItems())
                if (item)
                    hero->equipment->UnequipItem(slot);
            EXPECT_TRUE(EquipmentEffectManager::GetEffectValues(wolf).empty()) << "outfit " << outfit;
            for (const Ref<EquipmentEffect>& effect : EquipmentEffectManager::EffectsOn(wolf))
                EXPECT_NE(std::ranges::find(fedClasses, effect->Type().name), std::end(fedClasses))
                    << "outfit " << outfit << ": " << effect->Type().name;
        }
        counter->Destroy();
        for (const Ref<Body>& body : {wolf, mate, enemies[0], enemies[1]})
            if (body)
                body->GetNode()->Destroy();
        Step();
    }
    EXPECT_GT(worn, outfits * 4) << "most slots take a piece";
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
}

} // namespace
} // namespace ringpath::game
