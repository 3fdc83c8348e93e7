/*
 * Follows a talent from its unlocking through switching, saving and battle. The talent system
 * remembers the current talent, while its results sit on the hero: stats on the body, slots in the
 * equipment and backpack, and battle behaviour in an effect component on the body's node. Unlocks
 * are kept apart from the save, in the cross-save preferences. A switch needs a hero and an
 * unlocked talent, so the tests set up both before they switch.
 */
#include "game/hero/WolfTalentSystem.h"

#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/stats/AttributeSet.h"
#include "game/config/DataManager.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/WolfTalentEffectSystem.h"
#include "game/hub/GameContent.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFixture.h"
#include "game/save/CrossSavePrefs.h"

namespace ringpath::game {
namespace {

using enum WolfTalentType;

class WolfTalentSystemTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // While worn, the pack is worth ten backpack slots, the number on which the capacity test
        // is built. It is added before DataManager::Init so that the definition is there when the
        // tables are read.
        AddContent("configData/ItemConfig.txt", "FixPack&&装备&Backpack&0&BackpackSlots:+10&0&&10&1&0&1&0\n");
        DataManager::Init();
        WolfTalentSystem::AutoCreate();
        Step();
    }

    static WolfTalentSystem& Talents() { return *WolfTalentSystem::Instance(); }

    /// The scene's hero, with 100 health, an attack of 10 and no defence.
    Ref<Hero> MakeHero()
    {
        // Round base values make shares easy to follow: 0.3 more on an attack of 10 gives 13, and
        // 0.4 less on 100 health gives 60.
        return ItemFixture::MakeHero({{PropertyType::MaxHealth, 100.0f},
                                      {PropertyType::Attack, 10.0f},
                                      {PropertyType::Defense, 0.0f},
                                      {PropertyType::AttackSpeed, 10.0f},
                                      {PropertyType::Crit, 0.0f},
                                      {PropertyType::CritDamageRatio, 2.0f}});
    }

    // Unlocks a talent by writing its preference directly, without payment or event. The key is
    // the prefix followed by the enum name, as in WolfTalent_Unlocked_RedEar.
    static void Own(WolfTalentType type)
    {
        CrossSavePrefs::SetInt(std::string(WolfTalentSystem::PREFS_TALENT_UNLOCKED_PREFIX) + EnumName(type), 1);
    }

    // Returns the reason that CanSwitchTalent writes into its argument. If the switch is allowed
    // after all, the expectation in here fails.
    static std::string Refusal(WolfTalentType type)
    {
        std::string reason;
        EXPECT_FALSE(Talents().CanSwitchTalent(type, reason));
        return reason;
    }

    // Each potion takes up an entry of its own, so the count given is the number of slots used.
    static void Fill(Inventory& backpack, int entries)
    {
        for (int entry = 0; entry < entries; ++entry)
            backpack.AddItem(Make("FixPotion"));
    }
};

TEST_F(WolfTalentSystemTest, UnlocksAreAccountWideAndPaidBeforehand)
{
    const Ref<Hero> hero = MakeHero();
    EXPECT_TRUE(Talents().IsTalentUnlocked(Normal));
    // Normal is owned from the start, so there is nothing to unlock and the call reports false.
    EXPECT_FALSE(Talents().UnlockTalent(Normal));
    EXPECT_TRUE(WasLogged("天赋 Normal 已经解锁"));

    // The price of RedEar is two fangs. One is too few; with two more there are three, and one is
    // left after paying.
    hero->backpack->AddItem(Make("硬狼牙", 1));
    EXPECT_FALSE(Talents().UnlockTalent(RedEar));
    EXPECT_EQ(hero->backpack->CountItem(Def("硬狼牙")), 1) << "a failed unlock takes nothing";
    hero->backpack->AddItem(Make("硬狼牙", 2));
    int heard = 0;
    Talents().OnTalentUnlocked.Add(&Talents(), [&heard](WolfTalentType) { ++heard; });
    EXPECT_TRUE(Talents().UnlockTalent(RedEar));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(hero->backpack->CountItem(Def("硬狼牙")), 1);
    // The unlock lands under the same key that Own writes, so it holds for every save of the
    // account.
    EXPECT_EQ(CrossSavePrefs::GetInt("WolfTalent_Unlocked_RedEar"), 1);
    EXPECT_EQ(Talents().GetUnlockedTalents(), (std::vector<WolfTalentType>{Normal, RedEar}));

    EXPECT_FALSE(Talents().IsEnlightenmentBuilt());
    Talents().MarkEnlightenmentBuilt();
    EXPECT_TRUE(Talents().IsEnlightenmentBuilt());
}

TEST_F(WolfTalentSystemTest, ASwitchIsRefusedByTheFirstRuleThatFails)
{
    // Wisdom is unlocked beforehand, so the refusals below come from the missing hero and then
    // from the lack of room, not from the lock.
    Own(Wisdom);
    EXPECT_EQ(Refusal(Wisdom), "英雄不存在");
    const Ref<Hero> hero = MakeHero();
    EXPECT_EQ(Refusal(Normal), "已经是当前天赋");
    EXPECT_EQ(Refusal(Ghost), "天赋未解锁");

    // These three fill the left hand, the right hand and the ammo slot, all of which Wisdom
    // closes.
    for (const char* worn : {"FixSword", "FixBlade", "燧石箭袋"})
        ASSERT_TRUE(hero->equipment->TryEquip(Make(worn)));
    // Of 15 backpack slots 13 are filled, which leaves 2 for the 3 items that must come off.
    Fill(*hero->backpack, 13);
    EXPECT_EQ(Talents().GetItemsToUnequip(Wisdom).size(), 3u);
    EXPECT_EQ(Refusal(Wisdom), "背包空间不足，需要 3 格，当前空闲 2 格");
}

TEST_F(WolfTalentSystemTest, TheCapacityEstimateKeepsTheSlotsOfBackpacksThatStayOn)
{
    Own(Wind);
    Own(RedEar);
    const Ref<Hero> hero = MakeHero();
    ASSERT_TRUE(hero->equipment->TryEquip(Make("FixPack")));
    // 25 is the size with the pack on: 15 slots of the backpack itself and 10 from the pack.
    hero->backpack->SetSlotCount(25);
    Fill(*hero->backpack, 18);

    std::string reason;
    // Wind changes no slots, so the 18 potions still fit into 25. An estimate that left out the
    // worn pack would arrive at 15 and refuse. RedEar takes ten away and really does come to 15.
    EXPECT_TRUE(Talents().CanSwitchTalent(Wind, reason)) << reason;
    EXPECT_EQ(reason, "");
    EXPECT_EQ(Refusal(RedEar), "新天赋背包格数(15)无法容纳现有物品(18)");

    // Eight potions remain, which fit into the 15 slots that RedEar leaves.
    hero->backpack->RemoveItem(Def("FixPotion"), 10);
    ASSERT_TRUE(Talents().SwitchTalent(RedEar));
    EXPECT_EQ(hero->backpack->maxSlots, 15) << "15 + 10 from the pack - 10";
    ASSERT_TRUE(Talents().SwitchTalent(Normal));
    EXPECT_EQ(hero->backpack->maxSlots, 25) << "the ten slots come back";
}

TEST_F(WolfTalentSystemTest, SwitchingMovesStatsSlotsAndDodgeFromOneTalentToTheNext)
{
    Own(Wisdom);
    Own(Ghost);
    const Ref<Hero> hero = MakeHero();
    const Ref<Character> character = hero->selfBody->character();
    ASSERT_TRUE(hero->equipment->TryEquip(Make("FixSword")));

    ASSERT_TRUE(Talents().SwitchTalent(Wisdom));
    EXPECT_EQ(Talents().CurrentTalent, Wisdom);
    EXPECT_FALSE(hero->equipment->IsSlotAvailable(HeroSlotType::LeftHand));
    EXPECT_EQ(hero->backpack->CountItem(Def("FixSword")), 1) << "the closed hand's sword went to the backpack";
    ASSERT_TRUE(hero->equipment->IsSlotAvailable(HeroSlotType::Rune3));
    ASSERT_TRUE(hero->equipment->EquipItem(HeroSlotType::Rune3, Make("FixRune")));

    // The switch goes straight from one special talent to another, so Wisdom's slot changes must
    // be undone without Normal in between.
    ASSERT_TRUE(Talents().SwitchTalent(Ghost));
    EXPECT_EQ(hero->backpack->CountItem(Def("FixRune")), 1) << "the extra rune slot closed";
    EXPECT_FALSE(hero->equipment->IsSlotAvailable(HeroSlotType::Rune3));
    // The slots open again but stay empty: the sword that was moved to the backpack is not put
    // back on.
    for (const HeroSlotType slot : {HeroSlotType::LeftHand, HeroSlotType::RightHand, HeroSlotType::Ammo}) {
        EXPECT_TRUE(hero->equipment->IsSlotAvailable(slot));
        EXPECT_FALSE(hero->equipment->GetEquippedItem(slot));
    }
    EXPECT_FLOAT_EQ(character->data.Get(PropertyType::MaxHealth), 60);
    // Ghost's modifier string names defence and maximum health but not dodge, so the dodge has to
    // be added and taken away on its own.
    EXPECT_FLOAT_EQ(character->data.Get(PropertyType::Dodge), 25);

    Talents().CurrentTalent = Ghost;
    ASSERT_TRUE(Talents().SwitchTalent(Normal));
    EXPECT_FLOAT_EQ(character->data.Get(PropertyType::MaxHealth), 100);
    EXPECT_FLOAT_EQ(character->data.Get(PropertyType::Dodge), 0);
}

TEST_F(WolfTalentSystemTest, TheCurrentTalentReachesEachBodyOnceAndASavedUnknownTalentFallsBack)
{
    Own(RedEar);
    // The record is read before there is a hero; the system keeps the talent until it can be
    // applied to a body.
    Talents().ApplyData(SavedRecord::Of(WolfTalentSaveData{static_cast<int>(RedEar)}));
    const Ref<Hero> hero = MakeHero();
    const Ref<Character> character = hero->selfBody->character();
    Talents().ApplyCurrentTalent();
    // The second call must be skipped, or another 0.3 would raise the attack beyond 13.
    Talents().ApplyCurrentTalent();
    EXPECT_FLOAT_EQ(character->data.Get(PropertyType::Attack), 13);
    EXPECT_TRUE(WasLogged("天赋已应用，跳过: RedEar"));

    hero->GetNode()->Destroy();
    // Destroy needs a frame to take effect, so the old hero is gone before the next is made.
    Step();
    const Ref<Hero> next = MakeHero();
    // What was already applied counts for one body only. If the system remembered just the talent,
    // the new hero would be left at an attack of 10.
    Talents().ApplyCurrentTalent(next);
    EXPECT_FLOAT_EQ(next->selfBody->character()->data.Get(PropertyType::Attack), 13) << "a new body gets it again";
    EXPECT_EQ(Talents().CaptureData().As<WolfTalentSaveData>().currentTalentType, 1);

    // A number that matches no talent falls back to Normal with a log entry, so the save still
    // loads.
    Talents().ApplyData(SavedRecord::Of(WolfTalentSaveData{99}));
    EXPECT_EQ(Talents().CurrentTalent, Normal);
    EXPECT_TRUE(WasLogged("存档中的天赋 99 不存在"));
}

TEST_F(WolfTalentSystemTest, TheBloodWolfTakesMoreAndHealsFromWhatItDeals)
{
    Own(Blood);
    const Ref<Hero> hero = MakeHero();
    ASSERT_TRUE(Talents().SwitchTalent(Blood));
    const Ref<Character> character = hero->selfBody->character();
    auto hit = std::make_shared<AttackDamageMessage>();
    // Blood adds 20% to damage taken, and with a defence of 0 nothing is held back: 100 - 60
    // leaves 40.
    hit->damage = 50;
    character->GetDamage(hit);
    EXPECT_FLOAT_EQ(character->Health(), 40) << "50 becomes 60";

    auto dealt = std::make_shared<AttackDamageMessage>();
    dealt->finalDamage = 20;
    // The hook is raised by hand, so no target is needed. 15% of the 20 final damage is 3, which
    // lifts 40 to 43.
    character->mOnMakeDamage(dealt, nullptr);
    EXPECT_FLOAT_EQ(character->Health(), 43);
}

TEST_F(WolfTalentSystemTest, TheGamblersStatsLastOneBattleAndLeaveNoHealthAboveTheMaximum)
{
    Own(Gambler);
    const Ref<Hero> hero = MakeHero();
    ASSERT_TRUE(Talents().SwitchTalent(Gambler));
    const Ref<Character> character = hero->selfBody->character();
    const auto effects = hero->selfBody->GetNode()->Get<WolfTalentEffectSystem>();
    int healthRaised = 0;
    // The properties are drawn at random, so many battles are run to have maximum health raised in
    // at least one.
    for (int battle = 0; battle < 30; ++battle) {
        GameContent::Run(GameContent::battleContent().MOnCreateBattle);
        ASSERT_FALSE(effects->GamblerKey().empty());
        int raised = 0, lowered = 0;
        for (const PropertyType type : WolfTalentEffectSystem::GamblerProperties) {
            const AttributeSet& set = character->data.GetOrCreateAttribute(type);
            // The key finds this battle's modifier among the sources of an attribute. The third
            // component is the share, 0.4 up or 0.2 down, and each comparison adds 0 or 1 to its
            // count.
            if (Vector3 source; set.GetSources().TryGetValue(effects->GamblerKey(), source)) {
                raised += source == Vector3(0, 0, 0.4f);
                lowered += source == Vector3(0, 0, -0.2f);
            }
        }
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(lowered, 1) << "on a property other than the raised one";
        healthRaised += character->data.MaxHealth() > 100;
        // The hero is healed to the battle's maximum, 140 if health was raised. Ending the battle
        // must then bring current health back to 100 along with the maximum.
        character->data.SetHealth(character->data.MaxHealth());
        GameContent::Run(GameContent::battleContent().UOnEndBattle);
        EXPECT_TRUE(effects->GamblerKey().empty());
        EXPECT_FLOAT_EQ(character->data.Get(PropertyType::MaxHealth), 100);
        EXPECT_LE(character->Health(), 100);
    }
    // Without such a battle, the health check after each one would pass without having tested
    // anything.
    EXPECT_GT(healthRaised, 0) << "some battle raised the maximum that the hero was healed to";
}

TEST_F(WolfTalentSystemTest, TheUnyieldingWolfSurvivesOneDeadlyHitABattle)
{
    Own(Unyielding);
    const Ref<Hero> hero = MakeHero();
    ASSERT_TRUE(Talents().SwitchTalent(Unyielding));
    const Ref<Character> character = hero->selfBody->character();
    // Each hit gets a message of its own, so nothing the first hit left in it can affect the
    // second.
    const auto deadly = [] {
        auto hit = std::make_shared<AttackDamageMessage>();
        hit->damage = 500;
        return hit;
    };
    character->GetDamage(deadly());
    EXPECT_FLOAT_EQ(character->Health(), 40) << "half of its maximum of 80";
    EXPECT_TRUE(WasLogged("[不屈狼] 死亡保护触发! 回复 40 生命"));
    // No battle has begun in between, so the protection is used up and the same hit now kills.
    character->GetDamage(deadly());
    EXPECT_FLOAT_EQ(character->Health(), 0);
    // The start of a battle is what makes the protection available again.
    GameContent::Run(GameContent::battleContent().MOnCreateBattle);
    EXPECT_FALSE(character->DeathSaveTriggeredThisBattle);
}

} // namespace
} // namespace ringpath::game
