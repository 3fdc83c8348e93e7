/*
 * Tests the bow effects on a hero with an inventory, with arrows, a ring and a bow from content
 * rows of its own. Worn effects count the owner's actions, which OwnerActs plays, and spend arrows
 * from the Ammo slot when a count is full; StepSeconds then lets delayed shots and flying arrows
 * arrive. Most results are read from the number of arrows left, the enemy's health or the log.
 * Fight has to come before the actions, and the arrows have to be in place before a shot falls
 * due.
 */
#include "game/config/DataManager.h"
#include "game/config/MapConfig.h"
#include "game/effects/EffectBattle.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/effects/bows/ArrowSaveEffect.h"
#include "game/effects/bows/BattleStartBowAttackBuff.h"
#include "game/effects/bows/BowArmorPenEffect.h"
#include "game/effects/bows/BowAttackIntervalEffect.h"
#include "game/effects/bows/BowShootEffect.h"
#include "game/exploration/map/MapController.h"
#include "game/items/HeroInventory.h"
#include "game/items/ItemInstance.h"

#include <gtest/gtest.h>

namespace ringpath::game {
namespace {

class BowEffectsTest : public EffectBattle {
protected:
    void SetUp() override
    {
        EffectBattle::SetUp();
        // The rows are added before DataManager::Init, which loads them. Later tests depend on
        // their numbers: the wooden arrow has Damage:12 and ArmorPen:20, the flint arrow has no
        // Damage entry, and the bow's own entry is BowShoot:5.
        AddContent("configData/ItemConfig.txt", "木箭&&装备&Ammo&0&Damage:12,ArmorPen:20&0.05&&0&0&0&1&0\n"
                                                "燧石箭袋&&装备&Ammo&0&Attack:2&0.8&&0&0&0&6&0\n"
                                                "节箭戒指&&装备&Ring&0&ArrowSave:30(+10)&0.1&&0&0&2&14&0\n"
                                                "短弓&&装备&RightHand&0&BowShoot:5&1&弓&30&1&0&8&0\n");
        DataManager::Init();
        hero = MakeHero(500);
        hero->equipment = std::make_shared<HeroInventory>("装备栏", 1e9f, 18);
        hero->equipment->BindHero(hero);
        // On the bodies' layer, where arrows find it.
        enemy = Armed(Make("狼蛛", Character::EnemyCamp, 100000), 1);
    }

    // Puts a new stack into the Ammo slot, the one ArrowsLeft reads. The caller shares the
    // equipped stack, so the pointer stays usable after arrows are spent.
    ItemPtr Arrows(int quantity, const std::string& name = "木箭")
    {
        auto arrows = std::make_shared<ItemInstance>(PrefabManager::GetItemData(name), quantity);
        hero->equipment->EquipItem(HeroSlotType::Ammo, arrows);
        return arrows;
    }

    // Hides the helper of the same name from EffectBattle.h. The quality is set on the finished
    // instance, not handed to its constructor.
    static ItemPtr Item(const std::string& name, BlueprintQuality quality = BlueprintQuality::Normal)
    {
        auto item = std::make_shared<ItemInstance>(PrefabManager::GetItemData(name), 1);
        item->quality = quality;
        return item;
    }

    // Applies the effects without putting the item into a slot, so the string need not match the
    // item's row: the same short bow can shoot on every third or fourth action. The item
    // identifies the source, and RemoveEffects needs the same one again.
    void Wear(const std::string& modifiers, const ItemPtr& item)
    {
        EquipmentEffectManager::ApplyEffects(hero->selfBody, hero, modifiers, item);
    }

    // Empty when no bow is worn, which the tests use to see that the component is gone.
    Ref<BowShootEffect> Bows() { return EquipmentEffectManager::Find<BowShootEffect>(hero->selfBody); }
    int ArrowsLeft() const
    {
        const ItemPtr arrows = hero->equipment->GetEquippedItem(HeroSlotType::Ammo);
        // The slot empties with the last arrow, so a missing stack counts as zero.
        return arrows ? arrows->quantity : 0;
    }

    Ref<Hero> hero;
    Ref<Body> enemy;
};

TEST_F(BowEffectsTest, ABowShootsOnEveryNthActionUntilTheArrowsRunOut)
{
    // Two arrows and a bow that shoots on every fifth action: four actions spend nothing, the
    // fifth takes one arrow, the tenth empties the slot and the fifteenth finds none.
    Arrows(2);
    Wear("BowShoot:5", Item("短弓"));
    Fight(hero, {enemy});
    OwnerActs(hero->selfBody, 4);
    EXPECT_EQ(ArrowsLeft(), 2);
    OwnerActs(hero->selfBody, 1);
    EXPECT_EQ(ArrowsLeft(), 1);
    OwnerActs(hero->selfBody, 5);
    EXPECT_FALSE(hero->equipment->GetEquippedItem(HeroSlotType::Ammo));
    OwnerActs(hero->selfBody, 5);
    EXPECT_TRUE(WasLogged("没有箭矢，无法发射"));
    // A shot that fails for want of arrows still restarts the count at 5; the bow does not stay
    // due and try again on the next action.
    EXPECT_EQ(Bows()->RemainingActions(), 5);
}

TEST_F(BowEffectsTest, ABodyWithoutAHeroCountsItsBowsActionsButNeverShoots)
{
    // A team body of the tower wears its bow without a hero, and so without an ammunition slot.
    Arrows(5);
    const Ref<Body> teamBody = Make("伙伴", Character::PlayerCamp, 500);
    EquipmentEffectManager::ApplyEffects(teamBody, nullptr, "BowShoot:2", Item("短弓"));
    const Ref<BowShootEffect> bows = EquipmentEffectManager::Find<BowShootEffect>(teamBody);
    ASSERT_TRUE(bows);
    Fight(hero, {enemy});
    OwnerActs(teamBody, 3);
    // With BowShoot:2 the second action fills the count and restarts it at 2, and the third brings
    // it to 1.
    EXPECT_EQ(bows->RemainingActions(), 1);
    EXPECT_TRUE(bows->GetAllBowsUIInfo().empty());
    EXPECT_FLOAT_EQ(bows->CurrentArrowDamage(), 0);
    // The hero's own arrows must not pay for the team body's bow. The two log checks add that it
    // neither shoots nor complains about missing arrows.
    EXPECT_EQ(ArrowsLeft(), 5);
    EXPECT_FALSE(WasLogged("伙伴 用 短弓 发射"));
    EXPECT_FALSE(WasLogged("没有箭矢"));
}

TEST_F(BowEffectsTest, TwoBowsKeepTheirOwnCountsAndTheSameBowIsAddedOnce)
{
    Arrows(20);
    const ItemPtr first = Item("短弓"), second = Item("短弓");
    Wear("BowShoot:3", first);
    Wear("BowShoot:4", second);
    // The same item a second time is ignored, so there are two bows, not three. The item decides,
    // not the string or the row, which another bow may share.
    Bows()->AddBowData("BowShoot:4", second);
    ASSERT_EQ(Bows()->BowCount(), 2);
    Fight(hero, {enemy});
    OwnerActs(hero->selfBody, 12);
    // The first bow shot after actions 3, 6, 9 and 12, the second after 4 and 8 and, 0.3 s later, 12.
    EXPECT_EQ(ArrowsLeft(), 20 - 4 - 2);
    // After the twelfth action both bows are due, and the second waits for VolleyDelay. The extra
    // 0.05 s carries the clock safely past it.
    StepSeconds(BowShootEffect::VolleyDelay + 0.05f);
    EXPECT_EQ(ArrowsLeft(), 20 - 4 - 3);

    EquipmentEffectManager::RemoveEffects(hero->selfBody, hero, "BowShoot:3", first);
    ASSERT_TRUE(Bows());
    // The component stays as long as one bow feeds it and goes with the last.
    EXPECT_EQ(Bows()->BowCount(), 1);
    EquipmentEffectManager::RemoveEffects(hero->selfBody, hero, "BowShoot:4", second);
    EXPECT_FALSE(Bows());
}

TEST_F(BowEffectsTest, AVolleyOnItsWayStillShootsWhenItsBowsAreTakenOff)
{
    // Flint arrows gather into one stack, as every kind of arrow does.
    EXPECT_TRUE(Item("燧石箭袋")->CanStackWith(*Item("燧石箭袋")));
    Arrows(10, "燧石箭袋");
    const ItemPtr first = Item("短弓"), second = Item("短弓");
    Wear("BowShoot:1", first);
    Wear("BowShoot:1", second);
    Fight(hero, {enemy});
    // Both bows are due on the same action: the first shoots at once, 10 to 9, and the second is
    // still waiting when the bows come off.
    OwnerActs(hero->selfBody, 1);
    EXPECT_EQ(ArrowsLeft(), 9);
    EquipmentEffectManager::RemoveEffects(hero->selfBody, hero, "BowShoot:1", first);
    EquipmentEffectManager::RemoveEffects(hero->selfBody, hero, "BowShoot:1", second);
    ASSERT_FALSE(Bows());
    StepSeconds(BowShootEffect::VolleyDelay + 0.05f);
    // The waiting shot still takes its arrow, 9 to 8, though the component that started it is
    // gone. The delayed step therefore must not rely on that component.
    EXPECT_EQ(ArrowsLeft(), 8);
}

TEST_F(BowEffectsTest, AMapThatSparesDurabilitySparesTheBowsArrowsButNotTheThrowingRings)
{
    const Ref<MapController> map = Spawn("{}")->Add<MapController>();
    MapConfig config;
    config.disableDurability = true;
    // The Ref points at a local, so the map's config and the shared context are reset before the
    // test ends; otherwise a later test would meet this map.
    map->mapConfig = Ref<MapConfig>(&config);
    GameContent::Context().mapCtrl = map;
    Arrows(5);
    // A bow that wears.
    const ItemPtr bow = Item("粗制弓");
    ASSERT_FLOAT_EQ(bow->currentDurability, 30);
    Wear("BowShoot:1", bow);
    Fight(hero, {enemy});
    // Two shots with the flag on: neither the arrows nor the bow's durability may change.
    OwnerActs(hero->selfBody, 2);
    EXPECT_EQ(ArrowsLeft(), 5);
    EXPECT_FLOAT_EQ(bow->currentDurability, 30);

    // A map without a config spares nothing: one shot now costs one arrow and 0.3 of the
    // durability.
    map->mapConfig = {};
    OwnerActs(hero->selfBody, 1);
    EXPECT_EQ(ArrowsLeft(), 4);
    EXPECT_FLOAT_EQ(bow->currentDurability, 29.7f);

    map->mapConfig = Ref<MapConfig>(&config);
    // With the bow off, the ring alone can account for the arrows spent next, 4 to 2, although the
    // flag is on again.
    EquipmentEffectManager::RemoveEffects(hero->selfBody, hero, "BowShoot:1", bow);
    Wear("BowAttackInterval:1", Item("节箭戒指"));
    OwnerActs(hero->selfBody, 2);
    EXPECT_EQ(ArrowsLeft(), 2);
    map->mapConfig = {};
    GameContent::Context().mapCtrl = {};
}

TEST_F(BowEffectsTest, TheArrowCarriesArrowDamageAndAttackAndEveryPenetration)
{
    Arrows(5);
    Wear("BowShoot:5,ArmorPen:10", Item("短弓"));
    Wear("BowArmorPen:+10", Item("短弓"));
    const std::vector<BowUIInfo> infos = Bows()->GetAllBowsUIInfo();
    ASSERT_EQ(infos.size(), 1u);
    // The arrow's Damage:12 plus the owner's attack of 10.
    EXPECT_FLOAT_EQ(infos[0].damage, 12 + 10);
    EXPECT_TRUE(infos[0].hasArrow);
    EXPECT_EQ(infos[0].remainingActions, 5);
    EXPECT_FLOAT_EQ(
        BowShootEffect::GetArrowArmorPenetration(hero->equipment->GetEquippedItem(HeroSlotType::Ammo).get()), 0.2f);
    // The bow keeps the ArmorPen from its own string as a fraction, apart from the arrow's 0.2 and
    // from the sum in BowArmorPenEffect.
    EXPECT_FLOAT_EQ(Bows()->Bows()[0]->armorPenetration, 0.1f);
    // The bow's ArmorPen is read only where no letter precedes it.
    const ItemPtr other = Item("短弓");
    Wear("BowShoot:4,BowArmorPen:7,BattleArmorPen:20@5", other);
    ASSERT_EQ(Bows()->BowCount(), 2);
    EXPECT_FLOAT_EQ(Bows()->Bows()[1]->armorPenetration, 0);
    EquipmentEffectManager::RemoveEffects(hero->selfBody, hero, "BowShoot:4,BowArmorPen:7,BattleArmorPen:20@5", other);
    // The second bow's BowArmorPen:7 goes with it, and the 10 of the first source stays.
    EXPECT_FLOAT_EQ(EquipmentEffectManager::Find<BowArmorPenEffect>(hero->selfBody)->ArmorPenetration, 0.1f);
    Fight(hero, {enemy});
    const float before = enemy->CurrentHealth();
    OwnerActs(hero->selfBody, 5);
    // The penetrations add up: 20 from the arrow, 10 from the bow's ArmorPen and 10 from
    // BowArmorPen make 40%.
    EXPECT_TRUE(WasLogged("伤害 22（攻击10+箭矢12，穿透 40%）"));
    // The arrow flies for 0.4 s and then hits as the owner's own blow.
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), before);
    StepSeconds(0.5f);
    EXPECT_LT(enemy->CurrentHealth(), before);
}

TEST_F(BowEffectsTest, ArrowSavingIsOneSumOverAllWearers)
{
    // Two qualities above the row's default: 30 + 2 × 10.
    Wear("ArrowSave:30(+10)", Item("节箭戒指", BlueprintQuality::Epic));
    EXPECT_FLOAT_EQ(ArrowSaveEffect::GlobalArrowSaveChance(), 0.5f);
    const Ref<Body> friendBody = Make("伙伴", Character::PlayerCamp);
    const ItemPtr other = Item("节箭戒指", BlueprintQuality::Epic);
    EquipmentEffectManager::ApplyEffects(friendBody, nullptr, "ArrowSave:30(+10)", other);
    // Two wearers at 50% each make a certain saving, so the shots that follow do not depend on
    // chance.
    EXPECT_FLOAT_EQ(ArrowSaveEffect::GlobalArrowSaveChance(), 1.0f);

    Arrows(3);
    Wear("BowShoot:1", Item("短弓"));
    Fight(hero, {enemy});
    OwnerActs(hero->selfBody, 3);
    // Three shots leave all three arrows; had the chances not been added, some could be lost.
    EXPECT_EQ(ArrowsLeft(), 3);
    EquipmentEffectManager::RemoveEffects(friendBody, nullptr, "ArrowSave:30(+10)", other);
    EXPECT_FLOAT_EQ(ArrowSaveEffect::GlobalArrowSaveChance(), 0.5f);
}

TEST_F(BowEffectsTest, TheThrowingRingThrowsWithoutABowAndReadsOnlyPlainDamage)
{
    const ItemPtr arrows = Arrows(2);
    Wear("BowAttackInterval:2", Item("节箭戒指"));
    Fight(hero, {enemy});
    const float before = enemy->CurrentHealth();
    OwnerActs(hero->selfBody, 2);
    EXPECT_EQ(ArrowsLeft(), 1);
    // The thrown arrow strikes at once with the row's damage alone, not the owner's attack.
    EXPECT_FLOAT_EQ(before - enemy->CurrentHealth(), 12);
    EXPECT_FLOAT_EQ(BowAttackIntervalEffect::GetArrowDamage(arrows.get()), 12);
    // The flint row has Attack:2 but no Damage, and the attack is not taken in its place: the
    // default applies.
    EXPECT_FLOAT_EQ(BowAttackIntervalEffect::GetArrowDamage(Item("燧石箭袋").get()),
                    BowAttackIntervalEffect::DefaultArrowDamage);
}

TEST_F(BowEffectsTest, TheBattleStartBuffVolleysOrLendsAttackForItsRoundsWithACountingLabel)
{
    Arrows(5);
    Wear("BowShoot:5", Item("短弓"));
    // Both strings feed one buff. The plain number asks for shots at the start of the battle; the
    // form with a plus sign and @ lends attack for a number of rounds.
    const ItemPtr volleys = Item("节箭戒指"), bonus = Item("节箭戒指");
    Wear("BattleBowAttack:2", volleys);
    Wear("BattleBowAttack:+5@3", bonus);
    const Ref<BattleStartBowAttackBuff> buff = EquipmentEffectManager::Find<BattleStartBowAttackBuff>(hero->selfBody);
    ASSERT_TRUE(buff);
    EXPECT_EQ(buff->shootCount, 2);
    Fight(hero, {enemy});
    // The two opening shots take 5 arrows to 3 before any action. The bow's own count of 5 is not
    // reached by the three actions below, so it adds no shot.
    EXPECT_EQ(ArrowsLeft(), 3);
    // 5% on an attack of 10 gives 10.5.
    EXPECT_FLOAT_EQ(hero->selfBody->character()->data.Attack(), 10.5f);
    EXPECT_EQ(buff->GetValueInfo()->Value, "+5%攻击/3回合(3回合)");
    OwnerActs(hero->selfBody, 1);
    EXPECT_EQ(hero->selfBody->GetTempEffects().find(buff->buffKey)->second.description, "弓攻击 +5%(2回合)");
    EXPECT_EQ(hero->selfBody->GetTempEffects().find(buff->buffKey)->second.remainingRounds, 2);
    OwnerActs(hero->selfBody, 2);
    // The third action ends the last round: the attack is back at 10 and the label is gone.
    EXPECT_FLOAT_EQ(hero->selfBody->character()->data.Attack(), 10);
    EXPECT_FALSE(hero->selfBody->GetTempEffects().contains(buff->buffKey));

    // Taking off the volley ring leaves the bonus of the item still worn.
    EquipmentEffectManager::RemoveEffects(hero->selfBody, hero, "BattleBowAttack:2", volleys);
    const Ref<BattleStartBowAttackBuff> left = EquipmentEffectManager::Find<BattleStartBowAttackBuff>(hero->selfBody);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->shootCount, 0);
    // The bonus remains configured although its rounds in this battle are over.
    EXPECT_EQ(left->attackBonus, 5);
}

TEST_F(BowEffectsTest, NumbersGrowWithTheItemsQualityAboveItsRow)
{
    struct Case {
        const char* modifiers;
        BlueprintQuality quality;
        // Read during the battle from a base attack of 10. The steps above the row count upwards
        // and those below downwards: 5 + 2 × 1 = 7% gives 10.7, and 5 - 1 = 4% gives 10.4.
        float attackInBattle;
        int shots;
        float penetration;
    };
    // The ring's row stands at Fine: Epic is two steps above it, Excellent one below.
    const Case cases[] = {
        {"BattleBowAttack:+5(+1)@6", BlueprintQuality::Epic, 10.7f, 0, 0},
        {"BattleBowAttack:+5(+1)@6", BlueprintQuality::Excellent, 10.4f, 0, 0},
        {"BattleBowAttack:1(+1)", BlueprintQuality::Epic, 10, 3, 0},
        {"BowArmorPen:+10(+5)", BlueprintQuality::Epic, 10, 0, 0.2f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.modifiers);
        // The old stack goes first, so that each case starts from exactly ten arrows.
        hero->equipment->UnequipItem(HeroSlotType::Ammo);
        Arrows(10);
        const ItemPtr bow = Item("短弓"), ring = Item("节箭戒指", each.quality);
        Wear("BowShoot:5", bow);
        Wear(each.modifiers, ring);
        Fight(hero, {enemy});
        EXPECT_FLOAT_EQ(hero->selfBody->character()->data.Attack(), each.attackInBattle);
        // Waits out any delayed shot before counting. The case with 1 + 2 × 1 = 3 shots must leave
        // 7 arrows, the others 10.
        StepSeconds(BowShootEffect::VolleyDelay + 0.05f);
        EXPECT_EQ(ArrowsLeft(), 10 - each.shots);
        const Ref<BowArmorPenEffect> pen = EquipmentEffectManager::Find<BowArmorPenEffect>(hero->selfBody);
        // Without a BowArmorPen entry there may be no component, which counts as zero. The last
        // case gives 10 + 2 × 5 = 20%, read as 0.2.
        EXPECT_FLOAT_EQ(pen ? pen->ArmorPenetration : 0, each.penetration);
        EquipmentEffectManager::RemoveEffects(hero->selfBody, hero, each.modifiers, ring);
        EquipmentEffectManager::RemoveEffects(hero->selfBody, hero, "BowShoot:5", bow);
        // The enemy outlives these short fights, so the battle is closed by hand before the next
        // case starts its own.
        controller->EndBattle(true);
    }
}

} // namespace
} // namespace ringpath::game
