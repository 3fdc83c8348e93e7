/*
 * Checks how named shield sources are spent, refilled and removed, and that a damage message
 * copies itself through its base type. The shield tests drive one `Shield` and read its state
 * after each step, while a listener attached in `SetUp` counts change events in `changes`. That
 * count runs through a whole test, so an added call on the shield can shift totals expected
 * further down.
 */
#include "game/combat/Shield.h"

#include "game/combat/messages/AttackDamageMessage.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class ShieldTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        shield.mOnChangeShield.Add(Callback<void(Ref<Character>)>::Unowned([this](Ref<Character>) { ++changes; }));
    }

    Shield shield;
    int changes = 0;
};

TEST_F(ShieldTest, SourcesAreUsedUpInTheOrderTheyWereFirstGranted)
{
    shield.GetShield("A", 20);
    shield.GetShield("B", 30);
    shield.GetDamage(25);
    EXPECT_FALSE(shield.HasShield("A"));
    EXPECT_TRUE(shield.HasShield("B"));
    // A's 20 goes first and the other 5 of the hit comes out of B: 30 - 5 = 25.
    EXPECT_EQ(shield.Value(), 25);
    // This sums what was granted (20 + 30), not what is left.
    EXPECT_EQ(shield.GetAllShield(), 50);

    // Exactly what is left removes the source.
    shield.GetDamage(25);
    EXPECT_FALSE(shield.HasShield("B"));
    EXPECT_EQ(shield.Value(), 0);
    // Two grants and two hits raise one event each; a source running out adds none of its own.
    EXPECT_EQ(changes, 4);
}

TEST_F(ShieldTest, AGrantRefillsInPlaceAndNothingTakenIsStillAnnounced)
{
    shield.GetShield("A", 10);
    shield.GetShield("B", 10);
    shield.GetDamage(7);
    shield.GetShield("A", 10);
    // The refill sets A back to 10. Adding to the 3 left over would read 13 + 10 = 23.
    EXPECT_EQ(shield.Value(), 20);
    shield.GetDamage(12);
    EXPECT_FALSE(shield.HasShield("A")) << "A is still first";
    EXPECT_EQ(shield.Value(), 8);

    const int before = changes;
    shield.GetDamage(0);
    shield.GetDamage(-5);
    EXPECT_EQ(shield.Value(), 8);
    EXPECT_EQ(changes, before + 2);

    shield.RemoveShield("A");
    EXPECT_EQ(changes, before + 2) << "A has nothing left to remove";
    shield.RemoveShield("B");
    EXPECT_EQ(shield.Value(), 0);
    EXPECT_EQ(shield.GetAllShield(), 10) << "what A was granted stays counted";
    EXPECT_EQ(changes, before + 3);
}

TEST(DamageMessageTest, ACloneIsOfTheSameTypeWithEveryFieldCopied)
{
    AttackDamageMessage hit;
    hit.damage = 12;
    hit.finalDamage = 9;
    hit.isCrit = true;
    hit.额外暴击概率增加 = 0.1f;
    hit.armorPenetration = 0.5f;
    hit.position = {1, 2, 3};
    hit.depth = 2;
    hit.真实伤害类型 = 真实伤害类型::雷;
    hit.interval = 0.3f;
    // Cloning through the base reference proves that the copy keeps the derived type, which the
    // cast below then checks.
    const std::shared_ptr<DamageMessage> copy = static_cast<const DamageMessage&>(hit).Clone();
    const auto* typed = dynamic_cast<const AttackDamageMessage*>(copy.get());
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->damage, 12);
    EXPECT_EQ(typed->finalDamage, 9);
    EXPECT_TRUE(typed->isCrit);
    EXPECT_EQ(typed->额外暴击概率增加, 0.1f);
    EXPECT_EQ(typed->armorPenetration, 0.5f);
    EXPECT_EQ(typed->position, Vector3(1, 2, 3));
    EXPECT_EQ(typed->depth, 2);
    EXPECT_EQ(typed->真实伤害类型, 真实伤害类型::雷);
    EXPECT_EQ(typed->interval, 0.3f);
}

} // namespace
} // namespace ringpath::game
