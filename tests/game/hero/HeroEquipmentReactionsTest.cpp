/*
 * Checks what worn items do to a hero, and that taking them off undoes exactly that. A shared
 * fixture lays test content, reads the tables and builds a hero with round numbers; the tests then
 * equip through the hero and unequip through its equipment, and look at buff objects, body effects
 * and attribute sources. The cases cover items that share a buff, a saved and restored outfit,
 * stat conversions, enchantments and mythic effects, and at the end a table of shipped items with
 * their expected numbers.
 */
#include "../items/ItemFixture.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/config/DataManager.h"
#include "game/config/MythicEffectManager.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/effects/defensive/BlockEffect.h"
#include "game/effects/itembuffs/ItemStatBuffs.h"
#include "game/effects/itembuffs/OnHitEffectBuff.h"
#include "game/effects/sustain/LifeStealEffect.h"
#include "game/effects/sustain/RegenEffect.h"
#include "game/hero/Hero.h"
#include "game/items/EnchantmentData.h"
#include "game/items/HeroInventory.h"

#include <gtest/gtest.h>

#include <functional>

namespace ringpath::game {
namespace {

/// A hero of 100 health, attack 10 and defence 10 who puts items on through its real equipment.
class HeroWearer : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // A virtual call made from SetUp, when the object is fully built, so a derived fixture's
        // content is in place before Init reads the tables.
        LayContent();
        DataManager::Init();
        Step();
        hero = MakeHero();
    }

    /// Files laid over the shipped content before the tables are read.
    virtual void LayContent() {}

    Ref<Hero> MakeHero()
    {
        return ItemFixture::MakeHero({{PropertyType::MaxHealth, 100.0f},
                                      {PropertyType::Attack, 10.0f},
                                      {PropertyType::Defense, 10.0f},
                                      {PropertyType::Crit, 0.0f}});
    }

    CharacterData& Data() { return hero->selfBody->character()->data; }

    /// The attack that the conversions give, apart from the item's own stats.
    float Converted() { return Data().Find(PropertyType::Attack)->GetSources().Get("StatConvert_DefenseToAttack").x; }

    Ref<Hero> hero;
};

class HeroEquipmentReactionsTest : public HeroWearer {
protected:
    void LayContent() override
    {
        // Items that share a modifier carry different numbers where a test must tell them apart: 5
        // against 7 attack at low health, 10% against 5% healing. The two burns are alike, so
        // those are told by their count. The sword gives one attack per 2 defence and the blade
        // one per 5, which at 10 defence is 5 and 2.
        AddContent("configData/ItemConfig.txt",
                   "FixRing&&装备&Ring&0&LowHpAttack:+5,HealOnBattleEnd:+10%,BurnOnHit:+30+5,Block:20&0&&10&1&0&1&0\n"
                   "FixHelmet&&装备&Head&0&LowHpAttack:+7,HealOnBattleEnd:+5%,BurnOnHit:+30+5&0&&10&1&0&1&0\n"
                   "FixSword&&装备&LeftHand&0&StatConvert:Defense:Attack:2&0&&10&1&0&1&0\n"
                   "FixBlade&&装备&RightHand&0&StatConvert:Defense:Attack:5&0&&10&1&0&1&0\n"
                   "FixRune&&装备&Rune2&0&&0&&10&1&0&1&0\n"
                   "FixPack&&装备&Backpack&0&LifeSteal:10&0&&10&1&0&1&0\n");
    }
};

TEST_F(HeroEquipmentReactionsTest, ABuffThatAnotherWornItemNamesComesBackFromThatItem)
{
    const ItemPtr ring = Make("FixRing"), helmet = Make("FixHelmet");
    ASSERT_TRUE(hero->ReceiveItem(ring));
    ASSERT_TRUE(hero->ReceiveItem(helmet));
    ASSERT_TRUE(hero->lowHpAttackBuff);
    // The three modifiers combine in different ways. The low-health bonus stays with the first
    // item, so it is 5 and not 7 or 12; the healing adds up, 10 + 5 = 15; the burns are kept as
    // one entry for each item.
    EXPECT_EQ(hero->lowHpAttackBuff->attackBonus, 5);
    EXPECT_EQ(hero->selfBody->healOnBattleEndPercent, 15);
    ASSERT_TRUE(hero->onHitEffectBuff);
    EXPECT_EQ(hero->onHitEffectBuff->burnEffects.size(), 2u);

    // Taking off the item that did not make the buff leaves that very buff, with its state.
    const Ref<LowHpAttackBuff> fromRing = hero->lowHpAttackBuff;
    hero->equipment->UnequipItem(HeroSlotType::Head);
    EXPECT_EQ(hero->lowHpAttackBuff, fromRing);
    // The helmet goes back on so that, when the ring comes off, another worn item still names the
    // buff.
    ASSERT_TRUE(hero->ReceiveItem(helmet));

    hero->equipment->UnequipItem(HeroSlotType::Ring);
    ASSERT_TRUE(hero->lowHpAttackBuff);
    // The bonus is now the helmet's 7. The healing drops by the ring's share, 15 - 10 = 5, and one
    // of the two burns remains.
    EXPECT_EQ(hero->lowHpAttackBuff->attackBonus, 7);
    EXPECT_EQ(hero->selfBody->healOnBattleEndPercent, 5);
    EXPECT_EQ(hero->onHitEffectBuff->burnEffects.size(), 1u);

    // With no worn item naming them, the buffs must end instead of passing on, and the healing
    // returns to 0.
    hero->equipment->UnequipItem(HeroSlotType::Head);
    EXPECT_FALSE(hero->lowHpAttackBuff);
    EXPECT_FALSE(hero->onHitEffectBuff);
    EXPECT_EQ(hero->selfBody->healOnBattleEndPercent, 0);
}

// A restore takes the old equipment off and puts the saved items on: the buff then belongs to a restored item, and
// taking the restored items off ends it.
TEST_F(HeroEquipmentReactionsTest, ARestoredOutfitOwnsItsBuffsAndTakesThemOffAgain)
{
    ASSERT_TRUE(hero->ReceiveItem(Make("FixRing")));
    ASSERT_TRUE(hero->ReceiveItem(Make("FixHelmet")));
    // The capture is an argument, so it is complete before ApplyData begins to take the old outfit
    // off.
    hero->ApplyData(hero->CaptureData());
    ASSERT_TRUE(hero->lowHpAttackBuff);
    // The buff's item is looked up by pointer among the worn items, so a buff still tied to an
    // item from before the restore would give None.
    EXPECT_NE(hero->equipment->GetSlotByItem(hero->lowHpAttackBuff->item.get()), HeroSlotType::None);
    // Each restored item is put on once.
    EXPECT_EQ(hero->selfBody->healOnBattleEndPercent, 15);
    EXPECT_EQ(hero->onHitEffectBuff->burnEffects.size(), 2u);
    const Ref<BlockEffect> block = EquipmentEffectManager::Find<BlockEffect>(hero->selfBody);
    ASSERT_TRUE(block);
    // The ring's Block:20 is a percentage, read here as a chance of 0.2.
    EXPECT_FLOAT_EQ(block->Chance(), 0.2f);

    hero->equipment->UnequipItem(HeroSlotType::Ring);
    hero->equipment->UnequipItem(HeroSlotType::Head);
    // The effect is asked through the reference taken while the ring was on; it must have dropped
    // its data along with the item.
    EXPECT_FALSE(block->HasData());
    EXPECT_FALSE(hero->lowHpAttackBuff);
    EXPECT_FALSE(hero->onHitEffectBuff);
    // The buff object and its attribute source are separate, so the source is checked as well: a
    // leftover one would keep its key on the attack attribute.
    EXPECT_FALSE(Data().Find(PropertyType::Attack)->Contains(LowHpAttackBuff::BuffKey));
}

TEST_F(HeroEquipmentReactionsTest, TakingOffAConversionEndsThatItemsOwnAndTheOtherRecomputes)
{
    // The item pointers are kept, since the test later asks which of the two the remaining
    // conversion belongs to.
    const ItemPtr sword = Make("FixSword"), blade = Make("FixBlade");
    const std::string key = "StatConvert_DefenseToAttack";
    ASSERT_TRUE(hero->ReceiveItem(sword));
    EXPECT_EQ(Converted(), 5);
    ASSERT_TRUE(hero->ReceiveItem(blade));
    // Both conversions are listed side by side even though they write to the same attack key.
    ASSERT_EQ(hero->statConvertBuffs.size(), 2u);

    hero->equipment->UnequipItem(HeroSlotType::LeftHand);
    ASSERT_EQ(hero->statConvertBuffs.size(), 1u);
    EXPECT_EQ(hero->statConvertBuffs[0]->item, blade);
    // The blade's conversion (every 5 defence) holds at once, not the sword's.
    EXPECT_EQ(Converted(), 2);
    // Once the last conversion is off, the key itself must be gone from attack, not merely hold 0.
    hero->equipment->UnequipItem(HeroSlotType::RightHand);
    EXPECT_FALSE(Data().Find(PropertyType::Attack)->Contains(key));
}

TEST_F(HeroEquipmentReactionsTest, ARestoredHerosItemsComeOffWhole)
{
    // A loaded game puts the saved items on once: taking them off leaves neither their effects nor their buffs.
    ASSERT_TRUE(hero->ReceiveItem(Make("FixPack")));
    ASSERT_TRUE(hero->ReceiveItem(Make("FixSword")));
    hero->ApplyData(hero->CaptureData());
    ASSERT_TRUE(EquipmentEffectManager::Find<LifeStealEffect>(hero->selfBody));
    EXPECT_EQ(Converted(), 5);

    // The item test passes over slots that hold nothing. The slots are walked from the equipment
    // itself, so the restored items needn't be named.
    for (const auto& [slot, item] : hero->equipment->GetAllEquippedItems())
        if (item)
            hero->equipment->UnequipItem(slot);
    // This covers the pack's life steal, which lives on the body, while the next two checks cover
    // the sword's conversion buff and its attack source.
    EXPECT_TRUE(EquipmentEffectManager::EffectsOn(hero->selfBody).empty());
    EXPECT_TRUE(hero->statConvertBuffs.empty());
    EXPECT_FALSE(Data().Find(PropertyType::Attack)->Contains("StatConvert_DefenseToAttack"));
}

TEST_F(HeroEquipmentReactionsTest, LegendaryAndMythicItemsGiveTheirEnchantmentAndTakeOffWhatWasApplied)
{
    // Both qualities run on the same hero, so the second pass also relies on the first having
    // brought attack and defence back to 10.
    for (const BlueprintQuality quality : {BlueprintQuality::Legendary, BlueprintQuality::Mythic}) {
        const ItemPtr rune = Make("FixRune", 1, quality);
        // Without a mythic effect of its own, the rune can change the stats only through its
        // enchantment.
        rune->mythicEffectKey.clear();
        rune->enchantment = std::make_shared<EnchantmentData>();
        rune->enchantment->slots = {{EnchantPropertyType::Attack, 2, 12}, {EnchantPropertyType::Defense, 0, 4}};
        rune->enchantment->totalEnchantCount = 2;
        ASSERT_TRUE(hero->ReceiveItem(rune));
        // Attack is 10 + 12 = 22. The defence slot has 0 as its middle number and adds nothing,
        // although its last number is 4.
        EXPECT_EQ(Data().Attack(), 22) << EnumName(quality);
        EXPECT_EQ(Data().Defense(), 10) << EnumName(quality);

        // The enchantment changes while worn, then the item is taken off: exactly what was applied comes off.
        rune->enchantment->slots = {{EnchantPropertyType::Defense, 1, 4}};
        // Working the removal out from the changed slots would take 4 from defence and leave the
        // 12 on attack, giving 22 and 6 instead of 10 and 10.
        ASSERT_TRUE(hero->equipment->UnequipItem(hero->equipment->GetSlotByItem(rune.get())));
        EXPECT_EQ(Data().Attack(), 10) << EnumName(quality);
        EXPECT_EQ(Data().Defense(), 10) << EnumName(quality);
    }
}

// A mythic item's own effect comes first, so that an enchantment naming the same class never displaces it; each
// comes off with its own source.
TEST_F(HeroEquipmentReactionsTest, AMythicItemsEffectHoldsBesideAnEnchantmentOfTheSameClass)
{
    AddContent("configData/MythicEffectConfig.csv", "effectKey,modifierFormat,value,description,weight\n"
                                                    "mending,Regen:{0},5,愈合：每回合回复5生命,1\n");
    // SetUp has already run by the time the effect table is laid, so it is read again here before
    // the rune looks up its key.
    MythicEffectManager::Init();
    const ItemPtr rune = Make("FixRune", 1, BlueprintQuality::Mythic);
    rune->mythicEffectKey = "mending";
    rune->enchantment = std::make_shared<EnchantmentData>();
    // The enchantment names the same effect with 3 against the mythic 5, so the amount shows which
    // of them is in force.
    rune->enchantment->slots = {{EnchantPropertyType::Regen, 1, 3}};
    rune->enchantment->totalEnchantCount = 1;
    ASSERT_TRUE(hero->ReceiveItem(rune));
    const Ref<RegenEffect> regen = EquipmentEffectManager::Find<RegenEffect>(hero->selfBody);
    ASSERT_TRUE(regen);
    // The mythic amount stands alone: neither replaced by 3 nor added up to 8.
    EXPECT_EQ(regen->healAmount, 5);

    ASSERT_TRUE(hero->equipment->UnequipItem(hero->equipment->GetSlotByItem(rune.get())));
    // Both sources sit on one rune, so removing it must leave no regeneration at all, from the
    // enchantment either.
    EXPECT_FALSE(EquipmentEffectManager::Find<RegenEffect>(hero->selfBody));
}

/// The shipped items that carry the hero-driven buffs give the numbers that their descriptions promise.
using ShippedBuffItemsTest = HeroWearer;

// The fixture is the base one, whose LayContent adds nothing, so the items come from the shipped
// tables. One hero wears them all in turn.
TEST_F(ShippedBuffItemsTest, EachItemGivesItsBuffWithItsNumbersAndTakesItOffAgain)
{
    using Pairs = std::vector<OnHitEffectBuff::Pair>;
    // The check is a function and not a plain number, because the items fill different buffs with
    // values of different shapes.
    struct Case {
        const char* item;
        std::function<void()> check;
    };
    // The checks capture by reference and read the hero when they are called, after the item is
    // on. The conversion case also fixes the rounding: 10 / 4 = 2.5 counts as 2.
    const Case cases[] = {
        {"野山羊角头盔", [&] { EXPECT_EQ(hero->critEveryNBuff->interval, 4); }},
        {"无辜羊手套", [&] { EXPECT_EQ(hero->lowHpAttackBuff->attackBonus, 6); }},
        // Defence 10 at one attack per 4 defence.
        {"石心护符", [&] { EXPECT_EQ(Converted(), 2); }},
        {"燧火短刃",
         [&] {
             EXPECT_EQ(hero->onHitEffectBuff->burnEffects, (Pairs{{30, 4}}));
             EXPECT_EQ(hero->onHitEffectBuff->hasteOnHitEffects, (Pairs{{1, 2}}));
         }},
        {"蛇牙戒指",
         [&] {
             EXPECT_EQ(hero->onHitEffectBuff->poisonOnHitEffects, (std::vector<OnHitEffectBuff::Triple>{{40, 2, 3}}));
             EXPECT_EQ(hero->onHitEffectBuff->weakenOnHitEffects, (Pairs{{1, 2}}));
         }},
        {"刺猬背心",
         [&] {
             // This item fills two separate lists with equal numbers, one for being hit and one
             // for hitting, so both are compared.
             EXPECT_EQ(hero->onHitEffectBuff->slowOnTakeDamageEffects, (Pairs{{1, 2}}));
             EXPECT_EQ(hero->onHitEffectBuff->slowOnHitEffects, (Pairs{{1, 2}}));
         }},
        {"疗伤草环", [&] { EXPECT_EQ(hero->selfBody->healOnBattleEndPercent, 10); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.item);
        const ItemPtr item = Make(each.item);
        ASSERT_TRUE(hero->ReceiveItem(item));
        // At least one of the five kinds of buff must have appeared before the item's own check
        // reads its numbers.
        ASSERT_TRUE(hero->critEveryNBuff || hero->lowHpAttackBuff || !hero->statConvertBuffs.empty() ||
                    hero->onHitEffectBuff || hero->selfBody->healOnBattleEndPercent > 0);
        each.check();
        ASSERT_TRUE(hero->equipment->UnequipItem(hero->equipment->GetSlotByItem(item.get())));
        // None of the five may remain, or the next item could pass on a buff that this one left
        // behind.
        EXPECT_FALSE(hero->critEveryNBuff || hero->lowHpAttackBuff || !hero->statConvertBuffs.empty() ||
                     hero->onHitEffectBuff || hero->selfBody->healOnBattleEndPercent > 0);
    }
}

} // namespace
} // namespace ringpath::game
