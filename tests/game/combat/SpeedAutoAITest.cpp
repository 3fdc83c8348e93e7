/*
 * Drives a battle frame by frame to check how the AI charges, acts and charges again, and how
 * items, stuns, freezes and combos change that cycle. Most tests call `Duel`, step the clock, then
 * compare the AI's state and remaining charge with the strike's own counters and with `rounds`,
 * which goes up when the hero completes an action. `GetSpeedProgress` is the time left and counts
 * down from `MaxSpeed`. Expected times come from the fixture skills: `FixtureSlowStrike` charges
 * for 3 seconds and `FixtureStrike` for 1, so changing those lengths breaks the step lengths used
 * here.
 */
#include "game/combat/SpeedAutoAI.h"

#include "BattleScene.h"
#include "game/combat/buffs/StunBuff.h"
#include "game/combat/screens/SpeedCanvas.h"
#include "game/combat/screens/SpeedUI.h"
#include "game/items/ItemInstance.h"

#include <cmath>

namespace ringpath::game {
namespace {

using testing::ElementsAre;

class SpeedAutoAITest : public BattleScene {
protected:
    /// The hero with its skill against a foe that never acts.
    Ref<SpeedAutoAI> Duel(std::string skill, float heroHealth = 1000)
    {
        hero = MakeHero(heroHealth, std::move(skill));
        // The large health pool keeps the foe standing through a test's strikes, so the hero does
        // not run out of targets.
        foe = Make("木桩", Character::EnemyCamp, 100000, "");
        Start(hero, {foe});
        // The hook fires for any body, hence the filter on the hero. It is attached before the
        // first frame so that no action is missed.
        GameContent::battleContent().UOnActionComplete.Add(controller, [this](GameContext&, Ref<Body> body) {
            if (body == hero->selfBody)
                ++rounds;
        });
        // The hero joins before its foe, so it finds its first target on the battle's first frame.
        Step();
        return AIOf(hero->selfBody);
    }

    // Takes the first skill the hero has, so it suits only heroes made with a single fixture
    // skill. Call it after `Duel`, which sets `hero`.
    Ref<FixtureStrike> Strike() const { return hero->selfBody->AllSkills().begin()->second.As<FixtureStrike>(); }

    Ref<Hero> hero;
    Ref<Body> foe;
    int rounds = 0;
};

TEST_F(SpeedAutoAITest, AttackSpeedHalvesTheChargeEveryThirtyPoints)
{
    // The factor is 2^((10 - speed) / 30), with 10 as the neutral speed. At 40 it is 2^-1, so a 2
    // second charge takes 1; at -20 it is 2^1, so it takes 4.
    for (const auto [speed, factor] :
         {std::pair{10.0f, 1.0f}, {40.0f, 0.5f}, {70.0f, 0.25f}, {25.0f, 0.70711f}, {0.0f, 1.25992f}, {-20.0f, 2.0f}})
        EXPECT_NEAR(SpeedAutoAI::ChargeTime(2, speed), 2 * factor, 1e-4f) << speed;
    // Unbounded, the exponent would be about 33334, far beyond what a float can hold, and the
    // charge would never end.
    EXPECT_TRUE(std::isfinite(SpeedAutoAI::ChargeTime(2, -1000000))) << "the lowest speed a stat can reach";
}

TEST_F(SpeedAutoAITest, AnAIThatEndsWhileTheGameQuitsLetsGoOfItsBarWithoutAskingForTheOverlay)
{
    Task load = SpeedCanvas::Load();
    Step(2);
    const Ref<SpeedAutoAI> ai = Duel("FixtureSlowStrike");
    // The bar is held separately because it is still inspected after the AI is destroyed.
    const Ref<SpeedUI> bar = ai->speedUI;
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->GetNode()->IsActiveSelf());
    SpeedCanvas::isQuitting() = true;
    ai->DestroyComponent();
    Step();
    EXPECT_FALSE(bar->GetNode()->IsActiveSelf()) << "the bar goes back to the live overlay's pool";
    EXPECT_FALSE(WasLogged("during shutdown"));
}

TEST_F(SpeedAutoAITest, ASkillChargesIsPressedHeldReleasedAndCompletesOneRound)
{
    const Ref<SpeedAutoAI> ai = Duel("FixtureSlowStrike");
    ASSERT_TRUE(ai);
    EXPECT_EQ(ai->CurrentState(), SpeedState::SpeedLoad);
    EXPECT_EQ(ai->MaxSpeed(), 3);
    EXPECT_EQ(ai->SpeedName(), "FixtureSlowStrike");
    StepSeconds(2.9f);
    EXPECT_EQ(Strike()->downs, 0);
    // The 3 second charge has run for 2.9, so about 0.1 is left.
    EXPECT_NEAR(ai->GetSpeedProgress(), 0.1f, 0.02f);
    StepSeconds(0.15f);
    EXPECT_EQ(Strike()->downs, 1);
    EXPECT_EQ(ai->CurrentState(), SpeedState::Acting);
    StepSeconds(0.25f);
    EXPECT_EQ(Strike()->ups, 1);
    EXPECT_GT(Strike()->holds, 5);
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(ai->CurrentState(), SpeedState::SpeedLoad) << "the next charge starts at once";
    // The round ended a moment ago, so the new charge has lost at most a few frames.
    EXPECT_NEAR(ai->GetSpeedProgress(), 3, 0.1f);
}

TEST_F(SpeedAutoAITest, AnItemTakesTheChargesPlaceAndTheChargeAfterItRunsItsFullLength)
{
    const Ref<SpeedAutoAI> ai = Duel("FixtureSlowStrike");
    StepSeconds(1);
    std::vector<bool> told;
    const auto potion = std::make_shared<ItemInstance>();
    ai->RequestUseItem(potion, 0, {controller, [&](bool used) { told.push_back(used); }});
    EXPECT_EQ(ai->MaxSpeed(), 2) << "the skill's charge is dropped";
    // This callback stores the inverse of its result. Had the second request been accepted and
    // carried out, a false would show up beside the single true expected below.
    ai->RequestUseItem(potion, 0, {controller, [&](bool used) { told.push_back(!used); }});
    EXPECT_TRUE(WasLogged("忽略重复请求"));
    StepSeconds(2.05f);
    EXPECT_THAT(told, ElementsAre(true));
    EXPECT_EQ(rounds, 1) << "using an item is a round";
    EXPECT_EQ(Strike()->downs, 0);
    EXPECT_EQ(ai->CurrentState(), SpeedState::SpeedLoad);
    EXPECT_NEAR(ai->GetSpeedProgress(), 3, 0.05f) << "the charge begun after the item is not skipped";
    // Half a second short of the new 3 second charge. The old charge had about 2 seconds left when
    // the item came, so resuming it would have struck by now.
    StepSeconds(2.5f);
    EXPECT_EQ(Strike()->downs, 0);
}

TEST_F(SpeedAutoAITest, ARefusedPressCostsNoRoundAndTheNextPressComesWithoutCharging)
{
    ASSERT_TRUE(Duel("FixtureRefused"));
    // The frame limit keeps a skill that is never pressed from hanging the test; the check after
    // the loop then fails instead.
    for (int frame = 0; frame < 100 && Strike()->tries == 0; ++frame)
        Step();
    EXPECT_EQ(Strike()->tries, 1);
    // Six frames are far too short for another charge, so further tries can only come from
    // pressing again directly.
    Step(6);
    EXPECT_GE(Strike()->tries, 3) << "a refused press bought nothing, so the next does not charge again";
    EXPECT_EQ(rounds, 0);
}

TEST_F(SpeedAutoAITest, AStunRunsDownLikeAnyChargeAndOnlyALongerRenewalResetsIt)
{
    const Ref<SpeedAutoAI> ai = Duel("FixtureStrike");
    const Ref<Body> body = hero->selfBody;
    ASSERT_TRUE(body->AddBuff(nullptr, BuffID::眩晕, 1, 2, 0));
    // The stun does not interrupt the 1 second charge under way. That charge and its strike finish
    // first, which leaves the stun partly run down by 1.35 seconds.
    StepSeconds(1.35f);
    ASSERT_TRUE(ai->SpeedName() == "眩晕") << ai->SpeedName();
    const float left = ai->GetSpeedProgress();
    EXPECT_EQ(ai->MaxSpeed(), 2);
    StepSeconds(0.5f);
    EXPECT_NEAR(ai->GetSpeedProgress(), left - 0.5f, 0.02f) << "the stun bar counts down";
    // More than 1 second of the stun is still left here, so a renewal of 1 is the shorter one and
    // is ignored.
    body->AddBuff(nullptr, BuffID::眩晕, 1, 1, 0);
    EXPECT_NEAR(ai->GetSpeedProgress(), left - 0.5f, 0.02f) << "a shorter renewal leaves it";
    body->AddBuff(nullptr, BuffID::眩晕, 1, 3, 0);
    // Compared exactly, because no frame has passed since the renewal set it.
    EXPECT_EQ(ai->GetSpeedProgress(), 3);
    StepSeconds(1);
    EXPECT_NEAR(ai->GetSpeedProgress(), 2, 0.02f) << "and the renewal resets it once";
    for (int frame = 0; frame < 300 && ai->isStunned; ++frame)
        Step();
    EXPECT_TRUE(WasLogged("💫 岩牙 眩晕结束"));
    EXPECT_FALSE(body->HasBuff(BuffID::眩晕));
    EXPECT_EQ(ai->SpeedName(), "FixtureStrike");
    EXPECT_EQ(ai->GetSpeedProgress(), 1) << "the charge after the stun runs its full length";
}

TEST_F(SpeedAutoAITest, EachFreezeLayerDoublesOneChargeAndTheLastEndsTheFreeze)
{
    const Ref<SpeedAutoAI> ai = Duel("FixtureStrike");
    ASSERT_TRUE(hero->selfBody->AddBuff(nullptr, BuffID::冰冻, 1, 2, 0));
    EXPECT_EQ(ai->MaxSpeed(), 1) << "the charge under way stays as it is";
    std::vector<std::pair<float, std::string>> charges;
    int seen = Strike()->downs;
    for (int frame = 0; frame < 600 && charges.size() < 3; ++frame) {
        Step();
        // Waits for the charge that follows each strike, since during the act itself the next
        // charge has not begun. Updating `seen` records each strike once.
        if (Strike()->downs != seen && ai->CurrentState() == SpeedState::SpeedLoad) {
            seen = Strike()->downs;
            charges.emplace_back(ai->MaxSpeed(), ai->SpeedName());
        }
    }
    // Two layers give two doubled charges of 2 seconds, then the plain 1 second returns.
    EXPECT_THAT(charges, ElementsAre(std::pair{2.0f, std::string("FixtureStrike(冰冻)")},
                                     std::pair{2.0f, std::string("FixtureStrike(冰冻)")},
                                     std::pair{1.0f, std::string("FixtureStrike")}));
    EXPECT_FALSE(hero->selfBody->HasBuff(BuffID::冰冻));
}

TEST_F(SpeedAutoAITest, AnItemAskedForDuringAStunWaitsForItsEnd)
{
    const Ref<SpeedAutoAI> ai = Duel("FixtureStrike");
    hero->selfBody->AddBuff(nullptr, BuffID::眩晕, 1, 3, 0);
    for (int frame = 0; frame < 200 && !ai->isStunned; ++frame)
        Step();
    ASSERT_TRUE(ai->isStunned);
    std::vector<bool> told;
    ai->RequestUseItem(std::make_shared<ItemInstance>(), 1, {controller, [&](bool used) { told.push_back(used); }});
    EXPECT_EQ(ai->SpeedName(), "眩晕");
    EXPECT_EQ(ai->MaxSpeed(), 3) << "the stun is not cut short by the item";
    for (int frame = 0; frame < 300 && ai->isStunned; ++frame)
        Step();
    EXPECT_EQ(ai->MaxSpeed(), 2) << "the item's charge follows";
    EXPECT_TRUE(told.empty());
    StepSeconds(2.05f);
    EXPECT_THAT(told, ElementsAre(true));
}

TEST_F(SpeedAutoAITest, AStunTakenUpRightAfterAnItemRunsItsFullLength)
{
    const Ref<SpeedAutoAI> ai = Duel("FixtureSlowStrike");
    std::vector<bool> told;
    ai->RequestUseItem(std::make_shared<ItemInstance>(), 0, {controller, [&](bool used) { told.push_back(used); }});
    ASSERT_TRUE(hero->selfBody->AddBuff(nullptr, BuffID::眩晕, 1, 3, 0));
    // Both the item and the stun are pending, and the item asked for first keeps its 2 second
    // charge.
    EXPECT_FALSE(ai->isStunned) << "the item's charge is not a stun";
    StepSeconds(2.05f);
    EXPECT_THAT(told, ElementsAre(true));
    ASSERT_TRUE(ai->isStunned);
    EXPECT_EQ(ai->MaxSpeed(), 3);
    EXPECT_NEAR(ai->GetSpeedProgress(), 3, 0.1f) << "the stun begun after the item is waited out in full";
    // If the stun had been counting since it was applied, only 3 - 2.05 = 0.95 seconds would have
    // been left and it would be over after this step.
    StepSeconds(1);
    EXPECT_TRUE(ai->isStunned);
    EXPECT_TRUE(hero->selfBody->HasBuff(BuffID::眩晕));
}

TEST_F(SpeedAutoAITest, ACombosActsFollowAtOnceAndCountTheirDepth)
{
    const Ref<SpeedAutoAI> ai = Duel("FixtureStrike");
    std::vector<int> depths;
    GameContent::battleContent().UOnActionComplete.Add(controller, [&](GameContext&, Ref<Body> body) {
        if (body != hero->selfBody)
            return;
        depths.push_back(ai->ComboDepth);
        // Chaining from inside the completion hook starts the next act at once. Stopping at depth
        // 2 ends the chain after three acts.
        if (ai->ComboDepth < 2)
            ai->TriggerCombo(Strike(), {foe});
    });
    // The first charge ends at 1 second and a second one could not end before 2, so three strikes
    // by 1.9 mean the combo acts did not charge.
    StepSeconds(1.9f);
    EXPECT_THAT(depths, ElementsAre(0, 1, 2));
    EXPECT_EQ(Strike()->downs, 3);
    EXPECT_EQ(ai->ComboDepth, 0);
}

} // namespace
} // namespace ringpath::game
