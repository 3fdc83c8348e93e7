/*
 * Checks the effects that turn one attribute into a bonus on another: a modifier string goes onto
 * a body through EquipmentEffectManager, and the bonus is read back as a named source on the
 * target attribute. The bonus is not there when ApplyEffects returns, so a test first steps a
 * frame, starts a battle or causes another trigger. Set prepares the input attributes and Source
 * reads the result, while the base fixture supplies bodies, frames and battles. The later tests
 * cover what a bonus counts, when it is recomputed and what is left once the effect is taken off.
 */
#include "game/combat/BattleScene.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "game/effects/EffectBattle.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/effects/conversions/AtkToDefEffect.h"
#include "game/effects/conversions/AttackSpeedToHealthEffect.h"
#include "game/effects/conversions/AttributeConversionLock.h"
#include "game/effects/conversions/DefToAtkEffect.h"
#include "game/effects/conversions/HpToAtkEffect.h"
#include "game/effects/conversions/ShieldToAttackEffect.h"

namespace ringpath::game {
namespace {

class ConversionEffectTest : public EffectBattle {
protected:
    // Creates the attribute when the body lacks it and returns it by reference, so a test can
    // change its base or sources in place.
    static AttributeSet& Set(Ref<Body> body, PropertyType type)
    {
        return body->character()->data.GetOrCreateAttribute(type);
    }
    // Reads the flat part (x) of one named source. It uses Find, so looking never creates an
    // attribute, and a missing attribute or key reads as 0, the same as a bonus of 0.
    static float Source(Ref<Body> body, PropertyType type, const std::string& key)
    {
        const AttributeSet* set = body->character()->data.Find(type);
        Vector3 source(0);
        return set && set->GetSources().TryGetValue(key, source) ? source.x : 0;
    }
};

TEST_F(ConversionEffectTest, EachConversionGivesItsBonusOneFrameAfterItIsPutOn)
{
    struct Case {
        const char* modifiers;
        float attack, attackPercent, defense;
        PropertyType type;
        const char* key;
        float bonus;
        const char* label;
    };
    // Divisions drop the fraction and count percent sources: 20 × 1.5 = 30 attack gives 30 / 3 =
    // 10 defence, and 29 / 3 gives 9. Attack speed is multiplied instead, 10 × 3 = 30. The
    // unparsable ratio 1.2.3 and the body without a shield both end with a bonus of 0 and no
    // label.
    const Case cases[] = {
        {"AtkToDef:3", 20, 0.5f, 0, PropertyType::Defense, "AtkToDefEffect", 10, "坚毅 防御+10"},
        {"AtkToDef:3", 29, 0, 0, PropertyType::Defense, "AtkToDefEffect", 9, "坚毅 防御+9"},
        {"AtkToDef:1.2.3", 30, 0, 0, PropertyType::Defense, "AtkToDefEffect", 0, ""},
        {"DefToAtk:4", 10, 0, 20, PropertyType::Attack, "DefToAtkEffect", 5, "铁壁 攻击+5"},
        {"HpToAtk:15", 10, 0, 0, PropertyType::Attack, "HpToAtkEffect", 6, "生机 攻击+6"},
        {"AtkSpdToHealth:3", 10, 0, 0, PropertyType::MaxHealth, "AtkSpdToHealth", 30, "攻速转化 生命+30"},
        {"ShieldToAtk:2", 10, 0, 0, PropertyType::Attack, "ShieldToAtk", 0, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.modifiers);
        const Ref<Body> body = Make("岩牙", Character::PlayerCamp);
        Set(body, PropertyType::Attack).SetBase(each.attack);
        // The second component is the percent, so 0.5 raises attack by half.
        Set(body, PropertyType::Attack).Add("potion", Vector2(0, each.attackPercent));
        Set(body, PropertyType::Defense).SetBase(each.defense);
        EquipmentEffectManager::ApplyEffects(body, nullptr, each.modifiers, nullptr);
        EXPECT_EQ(Source(body, each.type, each.key), 0) << "not before the next frame";
        Step();
        EXPECT_EQ(Source(body, each.type, each.key), each.bonus);
        EXPECT_EQ(Label(body, each.key), each.label);
    }
}

TEST_F(ConversionEffectTest, GrowthCountsQualityStepsAboveTheRowOrForShieldToAttackTheWholeQuality)
{
    // The rows have to be in place before DataManager::Init, and the item names are looked up
    // through PrefabManager further down.
    AddContent("configData/ItemConfig.txt", "疾风护腿&&装备&Legs&0&AtkSpdToHealth:2(+0.5)&1&&40&1&1&9&0\n"
                                            "盾击护腕&&装备&Gloves&0&ShieldToAtk:1(+0.5)&0.5&&30&1&1&9&0\n");
    DataManager::Init();
    struct Case {
        const char* item;
        const char* modifiers;
        BlueprintQuality quality;
        PropertyType type;
        const char* key;
        float bonus;
    };
    // Attack speed 10 and 7 points of shield. The leggings' row stands at Excellent: Rare is two steps above it, so
    // the ratio is 2 + 2 × 0.5 = 3; the bracers count their whole quality, Fine (2): 1 + 2 × 0.5 = 2.
    const Case cases[] = {
        {"疾风护腿", "AtkSpdToHealth:2(+0.5)", BlueprintQuality::Rare, PropertyType::MaxHealth, "AtkSpdToHealth", 30},
        {"疾风护腿", "AtkSpdToHealth:2(+0.5)", BlueprintQuality::Excellent, PropertyType::MaxHealth, "AtkSpdToHealth",
         20},
        {"盾击护腕", "ShieldToAtk:1(+0.5)", BlueprintQuality::Fine, PropertyType::Attack, "ShieldToAtk", 14},
        {"盾击护腕", "ShieldToAtk:1(+0.5)", BlueprintQuality::Normal, PropertyType::Attack, "ShieldToAtk", 7},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.modifiers);
        const Ref<Hero> hero = MakeHero(100);
        // The shield is given before the battle starts, because the conversion reads it at that
        // point: 7 × 2 = 14 at Fine, 7 × 1 = 7 at Normal.
        hero->selfBody->character()->Shield.GetShield("test", 7);
        auto item = std::make_shared<ItemInstance>(PrefabManager::GetItemData(each.item), 1);
        item->quality = each.quality;
        // The item goes along with the string because its quality decides how often the (+0.5)
        // growth is added; the same string gives 30 at Rare and 20 at Excellent.
        EquipmentEffectManager::ApplyEffects(hero->selfBody, hero, each.modifiers, item);
        Fight(hero, {Make("石头人", Character::EnemyCamp, 1000, "")});
        EXPECT_EQ(Source(hero->selfBody, each.type, each.key), each.bonus);
        // Ends this case's battle before the next one makes its own hero and fight.
        controller->EndBattle(true);
    }
}

// Each conversion leaves the other's bonus out of its input: 30 / 3 = 10 defence and 20 / 4 = 5
// attack. If the bonuses fed back, 35 attack would give 11 defence and 30 defence would give 7
// attack, and the totals would drift with each recompute. The repeated actions give such a drift
// time to show.
TEST_F(ConversionEffectTest, AttackAndDefenceConvertEachOtherWithoutFeedingBack)
{
    const Ref<Body> body = Make("岩牙", Character::PlayerCamp);
    Set(body, PropertyType::Attack).SetBase(30);
    Set(body, PropertyType::Defense).SetBase(20);
    EquipmentEffectManager::ApplyEffects(body, nullptr, "AtkToDef:3,DefToAtk:4", nullptr);
    Step();
    for (int action = 0; action < 5; ++action)
        OwnerActs(Make("野狼", Character::EnemyCamp));
    EXPECT_EQ(Stat(body, PropertyType::Defense), 30);
    EXPECT_EQ(Stat(body, PropertyType::Attack), 35);

    // The same string that was applied is passed again, and no frame is stepped before the checks,
    // so removal has to clear both bonuses by itself.
    EquipmentEffectManager::RemoveEffects(body, nullptr, "AtkToDef:3,DefToAtk:4", nullptr);
    EXPECT_EQ(Stat(body, PropertyType::Defense), 20) << "taken off at once";
    EXPECT_EQ(Stat(body, PropertyType::Attack), 30);
    EXPECT_TRUE(body->GetTempEffects().empty());
}

TEST_F(ConversionEffectTest, HealthToAttackFollowsTheMaximumNotTheCurrentHealth)
{
    const Ref<Body> body = Make("岩牙", Character::PlayerCamp);
    EquipmentEffectManager::ApplyEffects(body, nullptr, "HpToAtk:15", nullptr);
    Step();
    // Changing the health triggers a recompute. Counting the current 40 would give 40 / 15 = 2, so
    // a bonus still at 6 shows that the maximum of 100 is the input.
    body->character()->SetHealth(40);
    EXPECT_EQ(Source(body, PropertyType::Attack, "HpToAtkEffect"), 6);
    Set(body, PropertyType::MaxHealth).Add("ring", Vector2(5, 0));
    EXPECT_EQ(Source(body, PropertyType::Attack, "HpToAtkEffect"), 6) << "until the next trigger";
    // By now the maximum is 105, so this trigger gives 105 / 15 = 7.
    body->character()->SetHealth(41);
    EXPECT_EQ(Source(body, PropertyType::Attack, "HpToAtkEffect"), 7);
    const auto rows = EquipmentEffectManager::GetEffectValues(body);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Value, "每15血+1攻(+7)");
}

TEST_F(ConversionEffectTest, AttackSpeedRaisesHealthAtTheBattlesStartAndTakingItOffCapsHealth)
{
    const Ref<Hero> hero = MakeHero(100);
    const Ref<Body> body = hero->selfBody;
    EquipmentEffectManager::ApplyEffects(body, hero, "AtkSpdToHealth:3", nullptr);
    Step();
    EXPECT_EQ(body->MaxHealth(), 130);
    EXPECT_EQ(body->CurrentHealth(), 100) << "outside a battle's start only the maximum moves";
    // The new speed makes the bonus 12 × 3 = 36. When the battle starts, current health rises by
    // the 6 that the maximum gains over 130, not by the whole 36, hence 106.
    Set(body, PropertyType::AttackSpeed).SetBase(12);
    Fight(hero, {Make("石头人", Character::EnemyCamp, 1000, "")});
    EXPECT_EQ(body->MaxHealth(), 136);
    EXPECT_EQ(body->CurrentHealth(), 106);

    // Health is filled to the raised maximum first; otherwise the cap on removal would have
    // nothing to cut.
    body->character()->SetHealth(136);
    EquipmentEffectManager::RemoveEffects(body, hero, "AtkSpdToHealth:3", nullptr);
    EXPECT_EQ(body->MaxHealth(), 100);
    EXPECT_EQ(body->CurrentHealth(), 100) << "no more than the maximum that is left";
}

TEST_F(ConversionEffectTest, ShieldToAttackCountsTheShieldBeforeEachAttackAndEndsWithTheBattle)
{
    const Ref<Hero> hero = MakeHero(100, "FixtureHit");
    const Ref<Body> body = hero->selfBody;
    EquipmentEffectManager::ApplyEffects(body, hero, "ShieldToAtk:2", nullptr);
    // The shield comes after ApplyEffects, and the bonus still counts it because the battle's
    // creation recomputes: 7 × 2 = 14.
    body->character()->Shield.GetShield("test", 7);
    const Ref<Body> enemy = Make("石头人", Character::EnemyCamp, 1000, "");
    std::vector<float> blows;
    enemy->character()->mOnGetHPDamage.Add(controller,
                                           [&](float damage, float, Ref<Body>) { blows.push_back(damage); });
    Fight(hero, {enemy});
    EXPECT_EQ(Source(body, PropertyType::Attack, "ShieldToAtk"), 14) << "at the battle's creation";
    // Waits at most 600 frames for the first blow, so a hero that never strikes fails the
    // assertion below instead of hanging the test.
    for (int frame = 0; frame < 60 * 10 && blows.empty(); ++frame)
        Step();
    ASSERT_FALSE(blows.empty());
    EXPECT_EQ(blows[0], 24) << "10 of attack and 14 from the shield";
    EXPECT_EQ(Label(body, "ShieldToAtk"), "护盾转攻 攻击+14");

    body->character()->Shield.RemoveShield("test");
    OwnerActs(body);
    EXPECT_EQ(Source(body, PropertyType::Attack, "ShieldToAtk"), 0) << "recomputed after the owner's action";
    EXPECT_EQ(Label(body, "ShieldToAtk"), "") << "a bonus of 0 takes the label off";
    // Remembers how many blows there were, so the loop waits for one struck after the recompute.
    // If none came, back() would still be an earlier blow and the comparison with 10 would fail.
    const std::size_t before = blows.size();
    for (int frame = 0; frame < 60 * 10 && blows.size() == before; ++frame)
        Step();
    EXPECT_EQ(blows.back(), 10);
}

TEST_F(ConversionEffectTest, WhileTheLockIsHeldOnlyTheUnguardedConversionsRecompute)
{
    const Ref<Body> body = Make("岩牙", Character::PlayerCamp);
    Set(body, PropertyType::Attack).SetBase(30);
    EquipmentEffectManager::ApplyEffects(body, nullptr, "AtkToDef:3,HpToAtk:10,AtkSpdToHealth:1", nullptr);
    // Lock and Unlock are static calls that no fixture teardown here undoes. The checks between
    // them are therefore EXPECTs: a failing ASSERT would return from the test before Unlock.
    AttributeConversionLock::Lock();
    Step();
    EXPECT_EQ(Source(body, PropertyType::Defense, "AtkToDefEffect"), 0);
    EXPECT_EQ(Source(body, PropertyType::MaxHealth, "AtkSpdToHealth"), 0);
    // Health to attack does not look at the lock, so it is computed on the stepped frame: 100 / 10
    // = 10.
    EXPECT_EQ(Source(body, PropertyType::Attack, "HpToAtkEffect"), 10);
    AttributeConversionLock::Unlock();
    // Unlocking alone is not relied on to recompute; the owner's action is the trigger. Defence
    // then comes from (30 + 10) / 3 = 13, so a bonus from another conversion does count as attack.
    OwnerActs(body);
    EXPECT_EQ(Source(body, PropertyType::MaxHealth, "AtkSpdToHealth"), 10);
    EXPECT_EQ(Source(body, PropertyType::Defense, "AtkToDefEffect"), 13) << "attack 30 and the health's 10";
}

} // namespace
} // namespace ringpath::game
