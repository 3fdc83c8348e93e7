#include "game/config/PrefabManager.h"
#include "game/effects/EffectBattle.h"
#include "game/effects/strikes/CritChanceEffect.h"

namespace ringpath::game {
namespace {

class StrikeEffectsTest : public EffectBattle {
protected:
    /// What each of the hero's first hits takes from an enemy of defence 10, the hero's attack 30 and crit ×2.
    std::vector<float> HitsOf(const std::string& modifiers, int hits, BlueprintQuality quality)
    {
        const Ref<Hero> hero = Wolf(30);
        // A real item whose row states its modifiers at quality Normal: each quality above grows N(+G) by G.
        Wear(hero->selfBody, modifiers,
             std::make_shared<ItemInstance>(PrefabManager::GetItemData("鹰眼戒指"), 1, false, quality));
        const Ref<Body> enemy = Fighter("鹿", Character::EnemyCamp, 100000, 0);
        enemy->character()->data.GetOrCreateAttribute(PropertyType::Defense).SetBase(10);
        Fight(hero, {enemy});
        std::vector<float> taken;
        float before = Health(enemy);
        PlayActions(hero->selfBody, hits, [&](int) {
            taken.push_back(before - Health(enemy));
            before = Health(enemy);
        });
        return taken;
    }
};

TEST_F(StrikeEffectsTest, EachHitTakesWhatTheEntrySays)
{
    struct Case {
        std::string modifiers;
        std::vector<float> taken;
        BlueprintQuality quality = BlueprintQuality::Normal;
    };
    const Case cases[] = {
        {"", {20, 20}},
        {"FirstStrike:8", {28, 20, 20}},
        {"CritOnNth:2:20", {20, 80, 20, 80}},
        {"ArmorPen:50", {25, 25}},
        {"FirstCrit", {40, 20}},
        {"CritChance:100", {40, 40}},
        {"CritOnNth:1:0,CritDmg:50", {50, 50}},
        // The charge comes with every 2nd action's end; the next action's hit is made from attack 60 and releases it.
        {"Charge:2:100", {20, 20, 50, 20, 50, 20}},
        // Names inside longer names are not theirs: the battle-start stack ignores a fifth of the defence, and no
        // second fifth comes from ArmorPen.
        {"BattleArmorPen:20@5", {22, 22}},
        {"BowArmorPen:10", {20}},
        // Growth with the item's quality, two grades above its row's.
        {"FirstStrike:8(+2)", {32, 20}, BlueprintQuality::Fine},
        {"CritOnNth:2:20(+5)", {20, 100}, BlueprintQuality::Fine},
        {"CritOnNth:1:0,CritDmg:50(+10)", {54, 54}, BlueprintQuality::Fine},
        // Penetration and the crit chance read no growth.
        {"ArmorPen:50(+10)", {25}, BlueprintQuality::Fine},
        {"CritChance:0(+50)", {20, 20}, BlueprintQuality::Fine},
    };
    for (const Case& each : cases)
        EXPECT_EQ(HitsOf(each.modifiers, static_cast<int>(each.taken.size()), each.quality), each.taken)
            << each.modifiers << " at " << engine::EnumName(each.quality);
}

TEST_F(StrikeEffectsTest, CritChanceSourcesAddUpAndLeaveOneByOne)
{
    const Ref<Body> body = Fighter("岩牙", Character::PlayerCamp);
    Wear(body, "CritChance:10");
    Wear(body, "CritChance:15");
    EXPECT_EQ(CritChanceEffect::CritSum(body), 25);
    EquipmentEffectManager::RemoveEffects(body, nullptr, "CritChance:10", nullptr);
    EXPECT_EQ(CritChanceEffect::CritSum(body), 15);
    EquipmentEffectManager::RemoveEffects(body, nullptr, "CritChance:15", nullptr);
    EXPECT_EQ(CritChanceEffect::CritSum(body), 0);
    const Ref<CritChanceEffect> effect = EquipmentEffectManager::Find<CritChanceEffect>(body);
    ASSERT_TRUE(effect) << "the component waits for a next source";
    EXPECT_FALSE(effect->GetValueInfo());

    for (int source = 0; source < 3; ++source)
        Wear(body, "CritChance:999999999999");
    EXPECT_EQ(CritChanceEffect::CritSum(body), 3000) << "absurd chances are cut, and their sum stays whole";
    EXPECT_TRUE(WasLogged("超出范围"));
}

TEST_F(StrikeEffectsTest, ACritBonusOnABodyWithoutACritMultiplierStartsFromTwoAndGoesBackToIt)
{
    const Ref<Body> body = Fighter("岩牙", Character::PlayerCamp);
    EXPECT_FALSE(body->character()->data.Find(PropertyType::CritDamageRatio));
    Wear(body, "CritDmg:50");
    EXPECT_FLOAT_EQ(body->character()->data.CritDamageRatio(), 2.5f);
    EquipmentEffectManager::RemoveEffects(body, nullptr, "CritDmg:50", nullptr);
    EXPECT_FLOAT_EQ(body->character()->data.CritDamageRatio(), 2);
}

} // namespace
} // namespace ringpath::game
