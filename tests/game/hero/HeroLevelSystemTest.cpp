/*
 * Tests how a hero pays experience for levels, draws and refreshes the offers of a level, gains
 * bonuses from picks, resets, and saves all of it. The tests bring the level system into a wanted
 * state in two ways: by paying upward through ReachLevel, or by editing a captured record and
 * applying it. Offers follow from seed, level and refresh count alone, so exact draws can be
 * expected. Tests that check stats or health on the body first build a hero with SceneHero; the
 * others run without one.
 */
#include "game/hero/HeroLevelSystem.h"

#include "engine/core/Random.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/stats/AttributeSet.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFixture.h"

#include <set>

namespace ringpath::game {
namespace {

using enum LevelUpOptionType;

class HeroLevelSystemTest : public ItemFixture {
protected:
    void SetUp() override
    {
        // The item fixture comes first, then the system is created and stepped once. Levels()
        // dereferences the instance unchecked, so no test may use it before this has run.
        ItemFixture::SetUp();
        HeroLevelSystem::AutoCreate();
        Step();
    }

    static HeroLevelSystem& Levels() { return *HeroLevelSystem::Instance(); }

    /// A hero body in the scene with 100 health and an attack of 10, held by the player controller.
    Ref<Character> SceneHero(float health = 100)
    {
        const Ref<Node> node = Spawn("{}");
        node->Add<Body>();
        const Ref<Character> character = node->Add<Character>();
        // Maximum health gets a base of 100 and the other five attributes a base of 10. The
        // expected stats below build on these, such as 100 + 24 = 124 for a red health pick.
        CharacterData data;
        for (const PropertyType type : {PropertyType::MaxHealth, PropertyType::Attack, PropertyType::Defense,
                                        PropertyType::AttackSpeed, PropertyType::Crit, PropertyType::CritDamageRatio})
            data.attributes.Set(type, std::make_shared<AttributeSet>(AttributeCalcType::BasePlusPercent,
                                                                     type == PropertyType::MaxHealth ? 100.0f : 10.0f));
        character->Init(Character::PlayerCamp, std::move(data));
        // Only the current health follows the parameter; the maximum stays 100. It is set on the
        // character's own data after Init, because the local `data` has been moved from by then.
        character->data.SetHealth(health);
        // Without a player controller the scene's hero is the one hero in it.
        heroComponent = node->Add<Hero>()->Init(node->Get<Body>());
        return character;
    }

    /// Raises the level to `level` by paying for each one.
    static void ReachLevel(int level)
    {
        // Adds the full price of the current level each round, so experience left over from before
        // is carried along and not used up. No pick is made on the way, which shows that a pending
        // pick does not block the next level. A failed ASSERT leaves just this helper, not the
        // calling test, but it does end the loop, which could otherwise run forever.
        while (Levels().Level < level) {
            Levels().AddExp(Levels().ExpRequired());
            ASSERT_TRUE(Levels().TryLevelUp());
        }
    }

    // Filled by SceneHero, for the test that passes the hero to the arrival hook.
    Ref<Hero> heroComponent;

    // The result is a separate record: changing it does nothing to the system until it goes back
    // through ApplyData.
    static HeroLevelSaveData Captured() { return Levels().CaptureData().As<HeroLevelSaveData>(); }
};

TEST_F(HeroLevelSystemTest, LevelsArePaidForByHandOneAtATimeUpTo140)
{
    int gained = 0, raisedTo = 0;
    Levels().OnExpGained.Add(Callback<void(int)>::Unowned([&gained](int amount) { gained += amount; }));
    Levels().OnLevelUp.Add(Callback<void(int)>::Unowned([&raisedTo](int level) { raisedTo = level; }));
    // Zero and negative amounts must neither add experience nor raise the event, so `gained` stays
    // 0.
    Levels().AddExp(0);
    Levels().AddExp(-5);
    EXPECT_EQ(gained, 0);

    // Level 1 costs 100, so 250 leaves 150 after one level, too little for the 200 of level 2. The
    // event reports the amount gained, 250, whatever is spent later.
    Levels().AddExp(250);
    EXPECT_EQ(Levels().Level, 1) << "experience alone raises no level";
    EXPECT_TRUE(Levels().TryLevelUp());
    EXPECT_EQ(Levels().Level, 2);
    EXPECT_EQ(Levels().CurrentExp, 150);
    EXPECT_EQ(raisedTo, 2);
    EXPECT_FALSE(Levels().TryLevelUp()) << "level 2 asks for 200";
    EXPECT_EQ(gained, 250);

    // Jumps to the top level by record, since paying for 139 levels adds nothing here. The 20000
    // held exceeds the 14000 still quoted for level 140, so the refusal comes from the cap and not
    // from a lack of experience.
    HeroLevelSaveData top = Captured();
    top.level = 140;
    top.currentExp = 20000;
    Levels().ApplyData(SavedRecord::Of(top));
    EXPECT_TRUE(Levels().IsMaxLevel());
    EXPECT_FALSE(Levels().CanLevelUp());
    EXPECT_FALSE(Levels().TryLevelUp());
    EXPECT_EQ(Levels().ExpRequired(), 14000);
    // Experience keeps counting at the top level, where it can no longer buy anything.
    Levels().AddExp(5);
    EXPECT_EQ(Levels().CurrentExp, 20005);
    // Levels outside 1 to 140 cost the largest int, a price meant to be out of reach.
    EXPECT_EQ(HeroLevelSystem::GetExpRequired(0), 2147483647);
    EXPECT_EQ(HeroLevelSystem::GetExpRequired(141), 2147483647);
}

TEST_F(HeroLevelSystemTest, EarlyLevelsOfferTheBasicThreeAndLaterOnesAFixedDrawOfNine)
{
    ReachLevel(2);
    // Below level 4 the three types and their order are fixed. Each round picks one offer and then
    // pays for the next level, so the loop ends at level 4, where the next one starts.
    for (int level : {2, 3}) {
        EXPECT_EQ(Levels().Level, level);
        const std::vector<LevelUpOption> offers = Levels().GenerateLevelUpOptions();
        ASSERT_EQ(offers.size(), 3u);
        EXPECT_EQ(offers[0].type, Attack);
        EXPECT_EQ(offers[1].type, Defense);
        EXPECT_EQ(offers[2].type, MaxHealth);
        Levels().ApplyLevelUpOption(offers[0]);
        ReachLevel(Levels().Level + 1);
    }

    // The triples are stored as vectors, so the same three types in another order count as another
    // draw.
    std::set<std::vector<LevelUpOptionType>> draws;
    for (int level = 4; level < 40; ++level) {
        const std::vector<LevelUpOption> offers = Levels().GenerateLevelUpOptions();
        EXPECT_EQ(offers, Levels().GenerateLevelUpOptions()) << "the same seed, level and count give the same";
        ASSERT_EQ(offers.size(), 3u);
        const std::set<LevelUpOptionType> distinct{offers[0].type, offers[1].type, offers[2].type};
        EXPECT_EQ(distinct.size(), 3u);
        for (const LevelUpOption& offer : offers)
            EXPECT_EQ(offer.quality, Levels().GetQualityForType(offer.type)) << "a type's quality ignores its place";
        draws.insert({offers[0].type, offers[1].type, offers[2].type});
        Levels().ApplyLevelUpOption(offers[0]);
        ReachLevel(level + 1);
    }
    // The loop covers 36 levels, 4 to 39, so repeats are allowed as long as more than 20 ordered
    // triples turn up.
    EXPECT_GT(draws.size(), 20u) << "levels draw different offers";
}

TEST_F(HeroLevelSystemTest, OffersAreTheSameDrawOfTheSeedLevelAndRefreshCountOnEveryMachine)
{
    // Worked out by hand from the subtractive generator: the shuffle takes seed + refreshes x 100 + level x 1000, each
    // quality seed + type x 100 + level x 1000 + refreshes, all wrapping at 32 bits.
    using enum LevelUpQuality;
    struct Case {
        int seed, level, refreshes;
        std::vector<LevelUpOption> offers;
    };
    // For seed 12345 at level 4 the first refresh moves the shuffle seed from 16345 to 16445 and
    // so changes the offers. In the last row 2147483000 + 100 + 4000 passes the int maximum and
    // wraps to -2147480196; the arithmetic must wrap there to give the same draw everywhere.
    const Case cases[] = {
        {12345, 2, 0, {{Attack, Blue}, {Defense, Yellow}, {MaxHealth, Blue}}},
        {12345, 4, 0, {{MaxHealth, Blue}, {Attack, Blue}, {BackpackSlots, Blue}}},
        {12345, 4, 1, {{MaxHealth, Blue}, {Defense, Blue}, {CritDamage, Blue}}},
        {345, 5, 0, {{Luck, Red}, {BackpackSlots, Yellow}, {AttackSpeed, Blue}}},
        {2147483000, 4, 1, {{CritRate, Yellow}, {BackpackSlots, Blue}, {Luck, Blue}}},
    };
    for (const Case& row : cases) {
        // Starts from a blank record, so that picks or refreshes of the row before cannot leak
        // into this one. Without a refresh entry the level counts as never refreshed.
        HeroLevelSaveData data;
        data.level = row.level;
        data.randomSeed = row.seed;
        if (row.refreshes > 0)
            data.refreshCountList.push_back({row.level, row.refreshes});
        Levels().ApplyData(SavedRecord::Of(data));
        EXPECT_EQ(Levels().GenerateLevelUpOptions(), row.offers) << row.seed << " Lv." << row.level;
    }
}

TEST_F(HeroLevelSystemTest, QualitiesAreFivePercentRedAndFifteenYellow)
{
    int red = 0, yellow = 0, total = 0;
    HeroLevelSaveData data = Captured();
    // 400 seeds times nine types give 3600 samples, about 180 red and 540 yellow at the nominal
    // rates. The seeds are fixed, so the outcome is the same on each run.
    for (int seed = 1; seed <= 400; ++seed) {
        data.randomSeed = seed * 7919;
        Levels().ApplyData(SavedRecord::Of(data));
        // The cast relies on the option types being numbered without gaps from 0 to 8.
        for (int type = 0; type < 9; ++type, ++total) {
            const LevelUpQuality quality = Levels().GetQualityForType(static_cast<LevelUpOptionType>(type));
            red += quality == LevelUpQuality::Red;
            yellow += quality == LevelUpQuality::Yellow;
        }
    }
    EXPECT_NEAR(static_cast<double>(red) / total, 0.05, 0.02);
    EXPECT_NEAR(static_cast<double>(yellow) / total, 0.15, 0.03);
}

TEST_F(HeroLevelSystemTest, FromLevelFourFiveRefreshesALevelTheFirstTwoByAd)
{
    ReachLevel(3);
    EXPECT_FALSE(Levels().RefreshLevelUpOptions()) << "no refresh below level 4";
    ReachLevel(4);
    struct Row {
        bool needsAd;
        int ads, free, remaining;
    };
    // One row per number of refreshes used, from 0 to 5. Free refreshes show as 0 while ads are
    // still due, although three will follow, so `remaining` is 5 minus those used and not ads plus
    // free.
    const Row rows[] = {{true, 2, 0, 5},  {true, 1, 0, 4},  {false, 0, 3, 3},
                        {false, 0, 2, 2}, {false, 0, 1, 1}, {false, 0, 0, 0}};
    for (int used = 0; used < 6; ++used) {
        SCOPED_TRACE(used);
        EXPECT_EQ(Levels().CurrentLevelRefreshCount(), used);
        EXPECT_EQ(Levels().CurrentRefreshNeedsAd(), rows[used].needsAd);
        EXPECT_EQ(Levels().RemainingAdRefreshCount(), rows[used].ads);
        EXPECT_EQ(Levels().RemainingFreeRefreshCount(), rows[used].free);
        EXPECT_EQ(Levels().RemainingRefreshCount(), rows[used].remaining);
        const auto refreshed = Levels().RefreshLevelUpOptions();
        // The sixth attempt returns no value. A successful one returns the offers that
        // GenerateLevelUpOptions gives from then on, because the count it raised is part of the
        // seed.
        EXPECT_EQ(refreshed.has_value(), used < 5);
        if (refreshed)
            EXPECT_EQ(*refreshed, Levels().GenerateLevelUpOptions());
    }
    ReachLevel(5);
    EXPECT_EQ(Levels().CurrentLevelRefreshCount(), 0) << "each level counts its own";
    // The count of level 4 stays in the record after the hero moves on.
    EXPECT_EQ(Levels().GetRefreshCount(4), 5);
}

TEST_F(HeroLevelSystemTest, APickAddsItsGainRecordsItAndReachesTheBody)
{
    const Ref<Character> hero = SceneHero();
    ReachLevel(2);
    EXPECT_TRUE(Levels().IsPickPending());
    Levels().ApplyLevelUpOption({MaxHealth, LevelUpQuality::Red});
    EXPECT_FALSE(Levels().IsPickPending());
    EXPECT_EQ(Levels().BonusMaxHealth, 24);
    EXPECT_EQ(Levels().GetLevelChoice(2), MaxHealth);
    EXPECT_FLOAT_EQ(hero->data.Get(PropertyType::MaxHealth), 124);

    // A second pick at level 2 overwrites the recorded choice but not the first pick's gain: the
    // +24 health stays. Critical damage is kept in percent points and reaches the body as a ratio,
    // so 16 becomes 0.16 on a base of 10.
    Levels().ApplyLevelUpOption({CritDamage, LevelUpQuality::Yellow});
    EXPECT_FLOAT_EQ(Levels().BonusCritDamage, 16);
    EXPECT_EQ(Levels().GetLevelChoice(2), CritDamage) << "a later pick at the same level replaces it";
    EXPECT_FLOAT_EQ(hero->data.Get(PropertyType::CritDamageRatio), 10.16f);
    EXPECT_EQ(Levels().BonusModifiers(), "MaxHealth:+24,CritDamageRatio:+0.16");

    std::vector<int> counts;
    // The choice count runs 1 to 4 and returns to 0 at the fifth pick, while the bonus grows by 1
    // at all six.
    for (int pick = 0; pick < 6; ++pick) {
        Levels().ApplyLevelUpOption({Attack, LevelUpQuality::Blue});
        counts.push_back(Levels().GetOptionChoiceCount(Attack));
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 0, 1}));
    EXPECT_EQ(Levels().BonusAttack, 6);
    // The body gets the total as one modifier. If each pick added its running total on top, 1 + 2
    // + 3 + 4 + 5 + 6 would bring the attack to 31.
    EXPECT_FLOAT_EQ(hero->data.Get(PropertyType::Attack), 16) << "one source, replaced at each pick";
}

TEST_F(HeroLevelSystemTest, OfferTextsNameTheirGain)
{
    // The whole text is compared, including line breaks and size markup. Critical rate and luck
    // show a percent sign, the other three a plain number.
    const std::pair<LevelUpOption, std::string> cases[] = {
        {{Attack, LevelUpQuality::Blue}, "攻击 +1\n(普通)"},
        {{MaxHealth, LevelUpQuality::Red}, "最大生命 +24\n(传说)"},
        {{BackpackSlots, LevelUpQuality::Yellow}, "背包格 +4\n(稀有)"},
        {{CritRate, LevelUpQuality::Blue}, "暴击率 +2%\n(普通)"},
        {{Luck, LevelUpQuality::Red}, "运气 +3%\n<size=70%>（优质装备的掉落概率更高）</size>\n(传说)"},
    };
    for (const auto& [option, text] : cases)
        EXPECT_EQ(option.GetDescription(), text);
}

TEST_F(HeroLevelSystemTest, AResetGivesBackAllExperienceAndCostsMoreEachTime)
{
    const auto backpack = std::make_shared<Inventory>("背包", 1e9f, 20);
    const auto warehouse = std::make_shared<Inventory>("仓库", 1e9f, 20);
    // Neither inventory can pay 10000 alone. The backpack is emptied first and the warehouse gives
    // the missing 4000, which leaves 1000 there.
    backpack->AddItem(Make("钱币", 6000));
    warehouse->AddItem(Make("钱币", 5000));
    ReachLevel(5);
    Levels().ApplyLevelUpOption({Attack, LevelUpQuality::Red});
    Levels().AddExp(40);
    const int seed = Captured().randomSeed;

    EXPECT_EQ(Levels().GetResetCost().cost, 10000);
    // Levels 1 to 4 cost 100 + 200 + 300 + 400 = 1000; the 40 unspent make it 1040. That sum
    // becomes the current experience at level 1.
    EXPECT_EQ(Levels().ExecuteManualReset(backpack, warehouse), 1040);
    EXPECT_EQ(backpack->CountItem(Def("钱币")), 0);
    EXPECT_EQ(warehouse->CountItem(Def("钱币")), 1000);
    EXPECT_EQ(Levels().Level, 1);
    EXPECT_EQ(Levels().CurrentExp, 1040);
    EXPECT_EQ(Levels().BonusAttack, 0);
    EXPECT_EQ(Levels().ResetCount(), 1);
    const HeroLevelSaveData after = Captured();
    // The seed moves on by one, so the levels climbed again do not repeat the old offers.
    EXPECT_EQ(after.randomSeed, seed + 1);
    EXPECT_TRUE(after.levelChoices.empty());
    EXPECT_TRUE(after.optionChoiceCounts.empty());
    EXPECT_TRUE(after.refreshCountList.empty());

    std::vector<int> costs;
    HeroLevelSaveData data = after;
    // From the second reset on the price is in another currency: 100 times the resets already
    // made, held at 500 from the fifth.
    for (int done = 1; done <= 7; ++done) {
        data.resetCount = done;
        Levels().ApplyData(SavedRecord::Of(data));
        const ResetCost cost = Levels().GetResetCost();
        EXPECT_EQ(cost.currency, "银币");
        costs.push_back(cost.cost);
    }
    EXPECT_EQ(costs, (std::vector<int>{100, 200, 300, 400, 500, 500, 500}));
}

TEST_F(HeroLevelSystemTest, AResetThatCannotPayOrWouldGiveNothingBackChangesNothing)
{
    const auto backpack = std::make_shared<Inventory>("背包", 1e9f, 20);
    backpack->AddItem(Make("钱币", 10000));
    // The backpack could pay here, so the unchanged coins show that a reset with nothing to return
    // stops before payment. A null warehouse is accepted.
    EXPECT_EQ(Levels().ExecuteManualReset(backpack, nullptr), 0) << "level 1 without experience";
    EXPECT_EQ(backpack->CountItem(Def("钱币")), 10000);
    EXPECT_EQ(Levels().ResetCount(), 0);

    // Ten experience make a reset worthwhile, so this time it is the price that fails, one coin
    // short.
    Levels().AddExp(10);
    backpack->RemoveItem(Def("钱币"), 1);
    EXPECT_EQ(Levels().ExecuteManualReset(backpack, nullptr), 0);
    EXPECT_TRUE(WasLogged("钱币不足: 需要10000，拥有9999"));
    EXPECT_EQ(backpack->CountItem(Def("钱币")), 9999);
    EXPECT_EQ(Levels().CurrentExp, 10);
    EXPECT_EQ(Levels().ResetCount(), 0);
}

TEST_F(HeroLevelSystemTest, TheRecordRoundTripsAndASeedOfZeroIsDrawnAnew)
{
    // Both picks fall on level 5, so the record holds one choice, the later Regen, but two choice
    // counts.
    ReachLevel(5);
    Levels().RefreshLevelUpOptions();
    Levels().ApplyLevelUpOption({Luck, LevelUpQuality::Yellow});
    Levels().ApplyLevelUpOption({Regen, LevelUpQuality::Blue});
    const HeroLevelSaveData saved = Captured();
    EXPECT_EQ(saved.bonusCarryWeight, 0);
    ASSERT_EQ(saved.refreshCountList.size(), 1u);
    EXPECT_EQ(saved.refreshCountList[0].refreshCount, 1);
    ASSERT_EQ(saved.levelChoices.size(), 1u);
    EXPECT_EQ(saved.levelChoices[0].level, 5);
    EXPECT_EQ(saved.levelChoices[0].chosenType, Regen);
    ASSERT_EQ(saved.optionChoiceCounts.size(), 2u);

    // Applying a blank record in between wipes the state, so what is compared afterwards must have
    // come from `saved`. The comparison as JSON covers the seed too: one that is not zero is kept.
    Levels().ApplyData(SavedRecord::Of(HeroLevelSaveData{}));
    EXPECT_EQ(Levels().Level, 1);
    EXPECT_NE(Captured().randomSeed, 0);
    Levels().ApplyData(SavedRecord::Of(saved));
    const HeroLevelSaveData again = Captured();
    EXPECT_EQ(ToJson(again), ToJson(saved));
    EXPECT_FLOAT_EQ(Levels().BonusLuck, 2);
}

TEST_F(HeroLevelSystemTest, ArrivalFillsHealthAFrameLaterAndBattlesEndWithTheRoundedRegen)
{
    const Ref<Character> hero = SceneHero(40);
    HeroLevelSaveData data = Captured();
    data.bonusMaxHealth = 8;
    Levels().ApplyData(SavedRecord::Of(data));
    GameContent::Run(GameContent::bodyContent().MOnHeroCreate, heroComponent, Vector2Int(1, 1));
    // The maximum rises to 108 at once, but the health stays at 40 until the next step.
    EXPECT_FLOAT_EQ(hero->data.Get(PropertyType::MaxHealth), 108);
    EXPECT_FLOAT_EQ(hero->Health(), 40);
    Step();
    EXPECT_FLOAT_EQ(hero->Health(), 108);

    // Halves round to the even neighbour: 2.5 heals 2 and 3.5 heals 4. From 50 health the maximum
    // of 108 is too far away to cut the result.
    for (const auto [regen, healed] : {std::pair{2.5f, 2.0f}, {3.5f, 4.0f}}) {
        hero->data.SetHealth(50);
        data.bonusRegen = regen;
        Levels().ApplyData(SavedRecord::Of(data));
        GameContent::Run(GameContent::battleContent().UOnEndBattle);
        EXPECT_FLOAT_EQ(hero->Health(), 50 + healed) << regen;
    }
    // The regeneration of 3.5 is still in force, so the 0 comes from the check for a fallen hero.
    hero->data.SetHealth(0);
    GameContent::Run(GameContent::battleContent().UOnEndBattle);
    EXPECT_FLOAT_EQ(hero->Health(), 0) << "a fallen hero is not healed";
}

} // namespace
} // namespace ringpath::game
