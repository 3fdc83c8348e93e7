/*
 * Follows buffs through their whole life: loading templates, applying and refreshing, counting
 * rounds, removal, and what the end of a battle or the holder's death takes away. `BuffFixture`
 * loads the templates and makes the bodies, and the tests raise the battle hooks by hand through
 * `Act` and `EndBattle`. Rounds go down by completed actions and not by time, while a removed
 * buff's node is cleared by the clock. Each test therefore advances only what it means to check.
 */
#include "game/combat/buffs/ArmorBreakBuff.h"
#include "game/combat/buffs/ArmorPenBuff.h"
#include "game/combat/buffs/BleedBuff.h"
#include "game/combat/buffs/BuffFixture.h"
#include "game/combat/buffs/BurnBuff.h"
#include "game/combat/buffs/DeerAgilityBuff.h"
#include "game/combat/buffs/DefenseBuff.h"
#include "game/combat/buffs/FoodBuff.h"
#include "game/combat/buffs/FreezeBuff.h"
#include "game/combat/buffs/HasteBuff.h"
#include "game/combat/buffs/PoisonBuff.h"
#include "game/combat/buffs/SlowBuff.h"
#include "game/combat/buffs/StunBuff.h"
#include "game/combat/buffs/UndeadCurseBuff.h"
#include "game/combat/buffs/WeakenBuff.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

using BuffLifeTest = BuffFixture;

TEST_F(BuffLifeTest, EveryKindButThreeHasATemplateOfItsOwnClass)
{
    // Lambdas without captures convert to plain function pointers, so the table can pair each kind
    // with its class check. A new kind with a template needs a row here, or the size comparison
    // below fails.
    const std::map<BuffID, bool (*)(const Buff&)> classes{
        {BuffID::中毒, [](const Buff& b) { return b.Is<PoisonBuff>(); }},
        {BuffID::鹿灵轻盈, [](const Buff& b) { return b.Is<DeerAgilityBuff>(); }},
        {BuffID::点燃, [](const Buff& b) { return b.Is<BurnBuff>(); }},
        {BuffID::减速, [](const Buff& b) { return b.Is<SlowBuff>(); }},
        {BuffID::加速, [](const Buff& b) { return b.Is<HasteBuff>(); }},
        {BuffID::虚弱, [](const Buff& b) { return b.Is<WeakenBuff>(); }},
        {BuffID::亡灵刺骨, [](const Buff& b) { return b.Is<UndeadCurseBuff>(); }},
        {BuffID::护甲穿透, [](const Buff& b) { return b.Is<ArmorPenBuff>(); }},
        {BuffID::防御加成, [](const Buff& b) { return b.Is<DefenseBuff>(); }},
        {BuffID::流血, [](const Buff& b) { return b.Is<BleedBuff>(); }},
        {BuffID::冰冻, [](const Buff& b) { return b.Is<FreezeBuff>(); }},
        {BuffID::眩晕, [](const Buff& b) { return b.Is<StunBuff>(); }},
        {BuffID::破甲, [](const Buff& b) { return b.Is<ArmorBreakBuff>(); }},
    };
    EXPECT_EQ(BuffEx::buffPrefabs().size(), classes.size());
    for (const auto& [id, isOfClass] : classes) {
        Ref<Buff> prefab;
        ASSERT_TRUE(BuffEx::TryGetBuffPrefab(id, prefab)) << EnumName(id);
        EXPECT_TRUE(isOfClass(*prefab)) << EnumName(id);
        EXPECT_FALSE(prefab->buffDescription.empty()) << EnumName(id);
    }
    // These kinds have no template, yet 雷电 and 超重 can still be applied to a body, as the
    // end-of-battle test does.
    for (const BuffID id : {BuffID::雷电, BuffID::超重, BuffID::食物增益}) {
        Ref<Buff> prefab;
        EXPECT_FALSE(BuffEx::TryGetBuffPrefab(id, prefab)) << EnumName(id);
    }
    const Task again = BuffEx::Init();
    EXPECT_TRUE(BuffEx::isInit());
    EXPECT_EQ(BuffEx::buffPrefabs().size(), classes.size()) << "a second load changes nothing";
}

using BuffLibraryTest = EngineTest;

TEST_F(BuffLibraryTest, OnlyEntriesNamedExactlyAsAKindAreTemplates)
{
    // Numbers as text, a name with a leading space and an unknown name are all turned away, even
    // though several point at a real prefab. Only the last entry matches a kind exactly.
    AddContent("PrefabLibrary/Buff.yaml", R"(
asset: PrefabLib
prefabs:
  - {name: "3", prefab: /PrefabLibrary/Buff/点燃}
  - {name: " 减速", prefab: /PrefabLibrary/Buff/减速}
  - {name: "99", prefab: /PrefabLibrary/Buff/中毒}
  - {name: 不是Buff, prefab: /PrefabLibrary/Buff/虚弱}
  - {name: 加速, prefab: /PrefabLibrary/Buff/加速}
)");
    const Task loading = BuffEx::Init();
    ASSERT_EQ(BuffEx::buffPrefabs().size(), 1u);
    EXPECT_EQ(BuffEx::buffPrefabs().begin()->first, BuffID::加速);
}

TEST_F(BuffLifeTest, LifetimesRoundHalvesToEven)
{
    struct Case {
        float value;
        int rounds;
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding halves up would
    // give 3 and 4.
    for (const auto [value, rounds] : {Case{2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {2.4f, 2}, {2.6f, 3}})
        EXPECT_EQ(Buff::RoundHalfEven(value), rounds) << value;
    // Values that no int can hold become 0 before any conversion, which would otherwise be
    // undefined behaviour.
    EXPECT_EQ(Buff::RoundHalfEven(std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(Buff::RoundHalfEven(std::numeric_limits<float>::quiet_NaN()), 0);

    const Ref<Body> hero = Make("岩牙");
    hero->AddBuff(nullptr, BuffID::破甲, 10, 2.5f, 0);
    EXPECT_EQ(hero->GetBuff(BuffID::破甲)->remainingRounds, 2);
}

TEST_F(BuffLifeTest, AKindIsMadeOnceAndRefreshedByEveryApplication)
{
    const Ref<Body> hero = Make("岩牙");
    const Ref<Body> deer = Make("鹿");
    int made = 0;
    hero->mOnCreateBuff.Add(hero, [&](Ref<Buff>) { ++made; });

    const Ref<Buff> first = hero->AddBuff(nullptr, BuffID::鹿灵轻盈, 1, 3, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetNode()->Parent(), hero->GetNode()) << "a template copy under its holder";
    // The second application returns the same object. Its levels add up, 1 + 2 = 3, and its giver
    // replaces the old one, but its 9 rounds are not taken over.
    const Ref<Buff> again = hero->AddBuff(deer, BuffID::鹿灵轻盈, 2, 9, 0);
    EXPECT_EQ(again, first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first->level, 3) << "the base sums the levels of all applications";
    EXPECT_EQ(first->fromBody, deer) << "the latest giver";
    EXPECT_EQ(first->remainingRounds, 3) << "deer agility keeps its rounds";
    // The neutral attack speed of 10 plus one bonus of 10; a bonus added again on refresh would
    // read 30.
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::AttackSpeed), 20) << "one bonus of 10, not two";
}

TEST_F(BuffLifeTest, OnlyTheHoldersOwnActionsCountItsRounds)
{
    const Ref<Body> hero = Make("岩牙");
    const Ref<Body> wolf = Make("骷狼怪");
    hero->AddBuff(nullptr, BuffID::鹿灵轻盈, 1, 2, 0);
    // The completion hook is shared by all bodies, so a buff has to compare the acting body with
    // its holder.
    Act(wolf, 5);
    EXPECT_EQ(hero->GetBuff(BuffID::鹿灵轻盈)->remainingRounds, 2);
    Act(hero);
    EXPECT_EQ(hero->GetBuff(BuffID::鹿灵轻盈)->remainingRounds, 1);
    Act(hero);
    EXPECT_FALSE(hero->GetBuff(BuffID::鹿灵轻盈));
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::AttackSpeed), 10) << "its bonus went with it";
}

TEST_F(BuffLifeTest, ARemovedBuffLingersInactiveAndIsDestroyedOnce)
{
    const Ref<Body> hero = Make("岩牙");
    const Ref<Buff> buff = hero->AddBuff(nullptr, BuffID::破甲, 10, 3, 0);
    hero->RemoveBuff(BuffID::破甲);
    // The flag and the inactive node show at once, while the object stays for about two seconds.
    EXPECT_TRUE(buff->isDestroyed);
    EXPECT_FALSE(buff->GetNode()->IsActiveSelf());
    // Calls it again on a buff that is already on its way out.
    buff->DestroySelf();
    StepSeconds(1.5f);
    EXPECT_TRUE(buff) << "still there within its two seconds";
    // Brings the time since removal to 2.1 seconds, just past the two.
    StepSeconds(0.6f);
    EXPECT_FALSE(buff);
}

TEST_F(BuffLifeTest, TheEndOfABattleTakesOffTheKindsThatEndWithIt)
{
    // The authored defence makes sure that the body has a defence set for the later key checks.
    const Ref<Body> hero = Make("岩牙", {{PropertyType::Defense, 10}});
    for (const BuffID id : {BuffID::中毒, BuffID::点燃, BuffID::冰冻, BuffID::眩晕, BuffID::破甲, BuffID::加速,
                            BuffID::减速, BuffID::虚弱, BuffID::护甲穿透, BuffID::防御加成, BuffID::雷电,
                            BuffID::鹿灵轻盈, BuffID::亡灵刺骨, BuffID::流血, BuffID::超重})
        ASSERT_TRUE(hero->AddBuff(nullptr, id, 5, 3, 4)) << EnumName(id);
    // Food has no template, so this buff is put together by hand: node, component, `OnInit`, then
    // its effect.
    const Ref<Node> meal = Node::Create("FoodBuff_烤肉", hero->GetNode());
    const Ref<FoodBuff> food = meal->Add<FoodBuff>();
    food->OnInit(hero, BuffID::食物增益, 3, 0);
    food->SetupFoodEffect("烤肉", "Attack:+5", true, true);

    EndBattle();
    std::vector<BuffID> left;
    for (const auto& [id, buff] : hero->buffList)
        left.push_back(id);
    EXPECT_THAT(left, ElementsAre(BuffID::鹿灵轻盈, BuffID::亡灵刺骨, BuffID::流血, BuffID::超重))
        << "in the order they were added";
    // Food is counted apart from `buffList`, which is why the list above does not show it.
    EXPECT_EQ(hero->FoodBuffCount(), 1);
    for (const PropertyType type : {PropertyType::Defense, PropertyType::Attack}) {
        const AttributeSet* set = hero->character()->data.Find(type);
        ASSERT_NE(set, nullptr);
        // The stat sets outlive the buffs, so a key left behind would go on changing the stat
        // after its buff is gone.
        for (const char* key : {"DefenseBuff", "虚弱Buff", "破甲Buff"})
            EXPECT_FALSE(set->Contains(key)) << key;
    }
    EXPECT_FALSE(hero->character()->data.Find(PropertyType::AttackSpeed)->Contains("加速Buff"));
}

TEST_F(BuffLifeTest, ADeadHolderLosesMostBuffsOnTheNextFrame)
{
    const Ref<Body> hero = Make("岩牙");
    for (const BuffID id : {BuffID::中毒, BuffID::流血, BuffID::护甲穿透, BuffID::防御加成, BuffID::超重})
        hero->AddBuff(nullptr, id, 5, 3, 4);
    hero->death.MarkDead();
    // Death by itself removes nothing yet; the buffs need a frame to notice it.
    Step();
    std::vector<BuffID> left;
    for (const auto& [id, buff] : hero->buffList)
        left.push_back(id);
    EXPECT_THAT(left, ElementsAre(BuffID::护甲穿透, BuffID::防御加成, BuffID::超重));
    // Armour penetration and the defence bonus outlast the death but still end with the battle.
    EndBattle();
    EXPECT_THAT(hero->buffList.size(), 1u) << "only the weight check takes off overweight";
}

TEST_F(BuffLifeTest, ADestroyedBuffDetachesItsListenersQuietly)
{
    const Ref<Body> hero = Make("岩牙");
    // Taken after the body is made, so listeners that belong to the body are not counted as the
    // buffs'.
    const int before = Listeners();
    const Ref<Buff> poison = hero->AddBuff(nullptr, BuffID::中毒, 0, 0, 5);
    const Ref<Buff> bleed = hero->AddBuff(nullptr, BuffID::流血, 0, 3, 20);
    EXPECT_EQ(Listeners(), before + 3);
    int removed = 0;
    hero->mOnRemoveBuff.Add(hero, [&](BuffID, Ref<Buff>) { ++removed; });

    // Destroys the nodes directly instead of going through `RemoveBuff`. Listeners still have to
    // be detached, or the hooks raised below would reach destroyed buffs.
    poison->GetNode()->DestroyNow();
    bleed->GetNode()->DestroyNow();
    EXPECT_EQ(Listeners(), before);
    const float health = hero->CurrentHealth();
    Act(hero);
    EndBattle();
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), health) << "no tick from a destroyed buff";
    EXPECT_EQ(removed, 0) << "destruction raises no event";
}

} // namespace
} // namespace ringpath::game
