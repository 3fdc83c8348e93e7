/*
 * Feeds meals to bodies and follows their modifiers and healing until the meal runs out or its
 * holder dies. Unlike other buffs, a meal does not go through AddBuff: Eat builds a node under the
 * body and sets the buff up directly, so equal meals stay separate instead of merging. The
 * holder's actions then spend rounds and bring healing, and FoodBuffCount and the stats show what
 * is still in force.
 */
#include "game/combat/buffs/FoodBuff.h"

#include "game/combat/buffs/BuffFixture.h"

namespace ringpath::game {
namespace {

class FoodBuffTest : public BuffFixture {
protected:
    /// As the quickbar serves a meal.
    static Ref<FoodBuff> Eat(const Ref<Body>& body, const std::string& food, const std::string& modifiers, float rounds,
                             float heal = 0)
    {
        const Ref<FoodBuff> buff = Node::Create("FoodBuff_" + food, body->GetNode())->Add<FoodBuff>();
        // OnInit ties the buff to its body and sets its rounds before the food's effect is set up;
        // healing is added last, and only for meals that have some.
        buff->OnInit(body, BuffID::食物增益, rounds, 0);
        buff->SetupFoodEffect(food, modifiers, true, false);
        if (heal > 0)
            buff->SetHealPerRound(heal);
        return buff;
    }
};

TEST_F(FoodBuffTest, TwoPortionsAreTwoBuffsThatAddUpAndLeaveApart)
{
    const Ref<Body> hero = Make("岩牙");
    int shown = 0;
    hero->mOnAddBuff.Add(hero, [&](BuffID id, Ref<Buff>) { shown += id == BuffID::食物增益; });
    const Ref<FoodBuff> first = Eat(hero, "浆果", "Attack:+5", 1);
    const Ref<FoodBuff> second = Eat(hero, "浆果", "Attack:+5", 3);
    EXPECT_NE(first->SourceKey(), second->SourceKey());
    EXPECT_TRUE(first->SourceKey().starts_with("food_浆果_"));
    // The key is the food's name followed by 32 characters that differ between portions. With
    // equal keys the two bonuses could not be told apart as sources.
    EXPECT_EQ(first->SourceKey().size(), std::string("food_浆果_").size() + 32);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(hero->FoodBuffCount(), 2);
    // Base attack 10 plus 5 from each portion. The first portion lasts one round, so a single
    // action brings this down to 15.
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::Attack), 20);

    Act(hero);
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::Attack), 15);
    EXPECT_EQ(hero->FoodBuffCount(), 1);
    EndBattle();
    EXPECT_EQ(hero->FoodBuffCount(), 1) << "food does not end with the battle";
}

TEST_F(FoodBuffTest, AMaximumHealthBonusRaisesHealthAndIsCutBackOnLeaving)
{
    const Ref<Body> hero = Make("岩牙");
    Eat(hero, "炖肉", "MaxHealth:+20", 3);
    EXPECT_FLOAT_EQ(hero->MaxHealth(), 120);
    // Current health rises along with the maximum, and on leaving it is cut to the maximum of 100.
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 120);
    Act(hero, 3);
    EXPECT_FLOAT_EQ(hero->MaxHealth(), 100);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 100);
    EXPECT_EQ(hero->FoodBuffCount(), 0);
}

TEST_F(FoodBuffTest, HealingComesOnTheHoldersActionsOnly)
{
    const Ref<Body> hero = Make("岩牙");
    const Ref<Body> wolf = Make("骷狼怪");
    hero->character()->SetHealth(50);
    const Ref<FoodBuff> soup = Eat(hero, "蘑菇汤", "", 2, 5);
    Act(wolf, 3);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 50);
    Act(hero);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 55);
    Act(hero);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 60);
    // The second heal and the end of the buff fall on the same action, so a meal of 2 rounds heals
    // twice: 50, 55, 60.
    EXPECT_TRUE(soup->isDestroyed);
    Act(hero);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 60);
}

TEST_F(FoodBuffTest, AMealOfNoRoundsLeavesAtTheFirstAction)
{
    const Ref<Body> hero = Make("岩牙");
    Eat(hero, "浆果", "Attack:+5", 0);
    // Even with no rounds the bonus holds until the holder acts.
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::Attack), 15);
    Act(hero);
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::Attack), 10);
}

TEST_F(FoodBuffTest, ADeadHolderLosesItsMealsOnTheNextFrame)
{
    const Ref<Body> hero = Make("岩牙");
    int removed = 0;
    hero->mOnRemoveBuff.Add(hero, [&](BuffID, Ref<Buff>) { ++removed; });
    Eat(hero, "浆果", "Attack:+5", 4);
    // Marking the body dead removes nothing by itself; the meal goes in the frame that follows.
    hero->death.MarkDead();
    Step();
    EXPECT_EQ(hero->FoodBuffCount(), 0);
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::Attack), 10);
    EXPECT_EQ(removed, 1);
    Step(3);
    EXPECT_EQ(removed, 1) << "it leaves once";
}

TEST_F(FoodBuffTest, ItsTooltipTextJoinsModifiersAndHealing)
{
    const Ref<Body> hero = Make("岩牙");
    // Modifiers and healing are joined by a full-width comma, which is left out when either part
    // is missing.
    EXPECT_EQ(Eat(hero, "烤肉", "Attack:+5", 2, 3)->ModifiersDesc(), "Attack:+5，回复3生命");
    EXPECT_EQ(Eat(hero, "浆果", "", 2, 3)->ModifiersDesc(), "回复3生命");
    EXPECT_EQ(Eat(hero, "坚果", "Attack:+5", 2)->ModifiersDesc(), "Attack:+5");
}

} // namespace
} // namespace ringpath::game
