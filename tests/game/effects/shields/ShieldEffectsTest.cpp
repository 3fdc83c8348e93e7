/*
 * Tests shields that worn items give at the start of a battle and after the wearer's actions. Each
 * effect writes to named sources on the character's shield, and the tests read the total of them.
 * A start source is set to its amount rather than added to, and it outlives the effect that made
 * it. The fixture supplies its own item rows so that the default qualities behind the growth are
 * known.
 */
#include "game/config/DataManager.h"
#include "game/effects/EffectBattle.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/effects/shields/BattleShieldEffect.h"
#include "game/effects/shields/ClayRingShieldEffect.h"
#include "game/effects/shields/ShieldEffect.h"
#include "game/effects/sustain/RegenEffect.h"
#include "game/items/ItemInstance.h"

#include <gtest/gtest.h>

namespace ringpath::game {
namespace {

class ShieldEffectsTest : public EffectBattle {
protected:
    void SetUp() override
    {
        EffectBattle::SetUp();
        // The rows have to be in place before Init reads the table, and both come before any item
        // is made from them.
        AddContent("configData/ItemConfig.txt", "黏土戒指&&装备&Ring&0&ClayShield:6(+2):3(+2)&0.2&&0&0&3&14&0\n"
                                                "树皮护甲&&装备&Body&0&BattleShield:12(+3)&2.5&&50&1&2&9&0\n");
        DataManager::Init();
        hero = MakeHero(200);
        enemy = Make("狼蛛", Character::EnemyCamp, 1000);
    }

    static ItemPtr Item(const std::string& name, BlueprintQuality quality)
    {
        auto item = std::make_shared<ItemInstance>(PrefabManager::GetItemData(name), 1);
        item->quality = quality;
        return item;
    }

    // A reference to the character's live shield, so removing a source through it changes the
    // hero.
    Shield& ShieldOf() { return hero->selfBody->character()->Shield; }

    Ref<Hero> hero;
    Ref<Body> enemy;
};

TEST_F(ShieldEffectsTest, EachEffectRefillsItsOwnSourcesInABattle)
{
    struct Case {
        const char* item;
        BlueprintQuality quality;
        const char* modifiers;
        // Total shield right after the battle starts, and again after one action of the wearer.
        // ShieldRegen brings 12 to 12 + 3 = 15, and the clay ring goes from 8 to 8 + 5 = 13.
        float atStart, afterAction;
    };
    // Clay ring: quality 4 against its row's 3 gives 6+2 and 3+2. Bark armour: one below its row's 2 gives 12-3.
    const Case cases[] = {
        {nullptr, BlueprintQuality::Normal, "Shield:20", 20, 20},
        {nullptr, BlueprintQuality::Normal, "BattleShield:12,ShieldRegen:3", 12, 15},
        {"树皮护甲", BlueprintQuality::Excellent, "BattleShield:12(+3)", 9, 9},
        {"黏土戒指", BlueprintQuality::Epic, "ClayShield:6(+2):3(+2)", 8, 13},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.modifiers);
        // Rows without an item name get a blank instance, which the removal below needs as well.
        const ItemPtr item = each.item ? Item(each.item, each.quality) : std::make_shared<ItemInstance>();
        EquipmentEffectManager::ApplyEffects(hero->selfBody, hero, each.modifiers, item);
        Fight(hero, {enemy});
        EXPECT_FLOAT_EQ(ShieldOf().Value(), each.atStart);
        OwnerActs(hero->selfBody);
        EXPECT_FLOAT_EQ(ShieldOf().Value(), each.afterAction);
        EquipmentEffectManager::RemoveEffects(hero->selfBody, hero, each.modifiers, item);
        controller->EndBattle(true);
        // Sources stay on the shield after their effect is off, and the hero is shared by all
        // rows, so what is left here would add to the next row's total.
        for (const char* source :
             {"ShieldEffect", "BattleShield", "ShieldRegen", "ClayRingShield", "ClayRingShield_round"})
            ShieldOf().RemoveShield(source);
    }
}

TEST_F(ShieldEffectsTest, AStartSourceIsRefilledNotAddedAndStaysAfterTheItemIsOff)
{
    const ItemPtr ring = std::make_shared<ItemInstance>();
    EquipmentEffectManager::ApplyEffects(hero->selfBody, hero, "Shield:20", ring);
    // Puts 5 into the effect's own source beforehand. Starting a battle must bring it to 20;
    // adding would give 25.
    ShieldOf().GetShield("ShieldEffect", 5);
    // Calls the battle-creation hook directly, so nothing but the start handlers has run.
    GameContent::Run(GameContent::battleContent().UOnCreateBattle);
    EXPECT_FLOAT_EQ(ShieldOf().Value(), 20);
    EquipmentEffectManager::RemoveEffects(hero->selfBody, hero, "Shield:20", ring);
    EXPECT_FALSE(EquipmentEffectManager::Find<ShieldEffect>(hero->selfBody));
    EXPECT_FLOAT_EQ(ShieldOf().Value(), 20);
}

TEST_F(ShieldEffectsTest, NamesInsideLongerNamesMakeNoOtherEffectAndRowsTellTheNumbers)
{
    const Ref<Body> body = hero->selfBody;
    // ClayShield, BattleShield and ShieldRegen contain the names Shield or Regen, yet must not
    // create those effects.
    EquipmentEffectManager::ApplyEffects(body, hero, "ClayShield:6(+2):3(+2)", std::make_shared<ItemInstance>());
    EquipmentEffectManager::ApplyEffects(body, hero, "BattleShield:12,ShieldRegen:3", std::make_shared<ItemInstance>());
    EXPECT_FALSE(EquipmentEffectManager::Find<ShieldEffect>(body));
    EXPECT_FALSE(EquipmentEffectManager::Find<RegenEffect>(body)) << "ShieldRegen heals no health";
    EXPECT_TRUE(EquipmentEffectManager::Find<ClayRingShieldEffect>(body));
    const Ref<BattleShieldEffect> battleShield = EquipmentEffectManager::Find<BattleShieldEffect>(body);
    ASSERT_TRUE(battleShield);
    EXPECT_EQ(battleShield->GetValueInfo()->Value, "+12 +3/回合");
    // The blank item adds no growth, so the text shows the entry's plain 6 and 3.
    EXPECT_EQ(body->GetTempEffects().find(ClayRingShieldEffect::SHIELD_KEY)->second.description,
              "黏土护盾 开始+6 回合+3");
}

TEST_F(ShieldEffectsTest, AbsurdNumbersOnlyWarn)
{
    EquipmentEffectManager::ApplyEffects(hero->selfBody, hero, "Shield:99999999999", std::make_shared<ItemInstance>());
    const Ref<ShieldEffect> shield = EquipmentEffectManager::Find<ShieldEffect>(hero->selfBody);
    ASSERT_TRUE(shield);
    // The amount is held at one million and the effect is still created.
    EXPECT_EQ(shield->shieldAmount, 1000000);
    EXPECT_TRUE(WasLogged("超出范围"));
}

} // namespace
} // namespace ringpath::game
