/*
 * Checks the numbers and words that float over a body: their text, picture, size and motion, how
 * they stack, and when they leave. Each Show call adds a request to its body's list, which
 * RequestsOf returns; stepping time plays the texts and empties the list. Text and size are
 * therefore read right after the calls, before any time passes.
 */
#include "engine/ui/Label.h"
#include "game/combat/releases/CombatFixture.h"
#include "game/combat/screens/MsgFloatCanvas.h"
#include "game/combat/screens/MsgFloatUnit.h"

namespace ringpath::game {
namespace {

class MsgFloatTest : public CombatFixture {
protected:
    static MsgFloatCanvas& Texts()
    {
        MsgFloatCanvas* texts = MsgFloatCanvas::singleton();
        EXPECT_TRUE(texts);
        return *texts;
    }
};

TEST_F(MsgFloatTest, NumbersReadAsTheirKindAndSizeAsTheirDamage)
{
    struct Case {
        float damage;
        float scale;
    };
    // The values fit 1 + 0.2 x damage / 100 below 100 and 1.2 + 0.2 x damage / 1000 from there, so
    // 50 gives 1.1 and 100 gives 1.22. The size makes a small jump from 999 to 1000, ends at 1.6,
    // and stays at 1 for negative damage.
    for (const Case each :
         {Case{0, 1}, {50, 1.1f}, {100, 1.22f}, {999, 1.3998f}, {1000, 1.42f}, {20000, 1.6f}, {-5, 1}})
        EXPECT_NEAR(MsgFloatCanvas::GetScale(each.damage), each.scale, 1e-4f) << each.damage;

    const Ref<Body> deer = MakeBody("鹿", Character::EnemyCamp);
    MsgFloatCanvas& texts = Texts();
    texts.ShowDamage(deer, 150.7f, true);
    texts.ShowDotDamage(deer, 7.56f, BuffID::中毒);
    texts.ShowDotDamage(deer, 12.9f, BuffID::中毒);
    texts.ShowDotDamage(deer, 12.9f, BuffID::雷电);
    texts.ShowHeal(deer, 4);
    const std::vector<MsgFloat>& requests = *texts.RequestsOf(deer);
    ASSERT_EQ(requests.size(), 5u);
    // A plain hit drops its decimals, 150.7 to 150. Damage over time keeps one decimal for 7.56
    // but none for 12.9, and a heal shows one after its plus sign.
    EXPECT_EQ(requests[0].message, "150");
    EXPECT_EQ(requests[0].sprite, texts.暴击图标);
    // The size comes from the full 150.7 and not from the 150 shown: 1.2 + 0.03014 = 1.23014,
    // which the two further factors bring to about 2.399.
    EXPECT_NEAR(requests[0].scale.x, (1.2f + 0.2f * 0.1507f) * 1.5f * 1.3f, 1e-4f);
    EXPECT_EQ(requests[1].message, "7.6");
    EXPECT_EQ(requests[1].feadSprite, texts.真实伤害图标[static_cast<int>(真实伤害类型::毒)]);
    EXPECT_EQ(requests[1].msgAnimType, MsgAnimType::Jump);
    EXPECT_EQ(requests[2].message, "12");
    EXPECT_EQ(requests[3].message, "雷电12");
    EXPECT_EQ(requests[4].message, "+4.0");
    EXPECT_EQ(requests[4].msgAnimType, MsgAnimType::PopPop);

    // Damage beyond the range of a whole number of 32 bits still reads as it is.
    texts.ShowDamage(deer, 3e9f, false);
    texts.ShowDotDamage(deer, 5e9f, BuffID::点燃);
    const std::vector<MsgFloat>& large = *texts.RequestsOf(deer);
    ASSERT_EQ(large.size(), 7u);
    // A float holds 3e9 and 5e9 exactly, so each digit can be compared. No time has passed, so the
    // five earlier requests still come first.
    EXPECT_EQ(large[5].message, "3000000000");
    EXPECT_EQ(large[6].message, "5000000000");

    // A body without a bar gets its numbers a little above its head; no body gets none.
    texts.ShowDamage(nullptr, 5, false);
    EXPECT_EQ(texts.TrackedBodyCount(), 1u);
}

TEST_F(MsgFloatTest, ANewNumberRisesAboveThoseStillShowingAndEachUnitGoesBackAfterItsLife)
{
    const Ref<Body> deer = MakeBody("鹿", Character::EnemyCamp);
    MsgFloatCanvas& texts = Texts();
    texts.ShowDamage(deer, 10, false);
    texts.ShowDamage(deer, 10, false);
    const std::vector<MsgFloat>& requests = *texts.RequestsOf(deer);
    EXPECT_EQ(requests[0].msgAnimType, MsgAnimType::UpFloat) << "the first always floats up";
    EXPECT_EQ(requests[0].endOffsetY, 0);
    // The offset counts the texts still showing on the body when this one was added: none for the
    // first, one for the second.
    EXPECT_EQ(requests[1].endOffsetY, 1);
    EXPECT_NE(requests[1].msgAnimType, MsgAnimType::Auto);

    StepSeconds(0.8f);
    EXPECT_TRUE(texts.RequestsOf(deer)->empty());

    // A heal of four characters lives for 1 + 0.1 x 4 seconds, and a number on its unit afterwards shows every digit.
    texts.ShowHeal(deer, 4);
    // "+4.0" has four characters and so lives 1.4 seconds: it is still there at 1.3 and gone at
    // 1.3 + 0.15 = 1.45.
    StepSeconds(1.3f);
    EXPECT_EQ(texts.RequestsOf(deer)->size(), 1u);
    StepSeconds(0.15f);
    EXPECT_TRUE(texts.RequestsOf(deer)->empty());
    texts.ShowDamage(deer, 1234, false);
    StepSeconds(0.05f);
    int shown = 0;
    for (const Ref<Label>& label : texts.GetNode()->GetAllInChildren<Label>())
        if (label->GetText() == "1234") {
            // A limit on visible characters left over from an earlier text would cut digits off
            // here. Counting the labels found keeps the loop from passing without a check.
            EXPECT_GE(label->VisibleCharacters(), label->CharacterCount());
            ++shown;
        }
    EXPECT_EQ(shown, 1);
}

TEST_F(MsgFloatTest, ADestroyedBodysTextsFinishAndItsEntryIsDropped)
{
    const Ref<Body> deer = MakeBody("鹿", Character::EnemyCamp);
    MsgFloatCanvas& texts = Texts();
    texts.ShowDamage(deer, 10, false);
    texts.ShowText(deer, "闪避", Color(0, 1, 1, 1), 0.8f, 1, MsgAnimType::Bigger);
    // The search leaves out inactive nodes, so this counts the units on show and not those waiting
    // in the pool.
    const auto active = [&texts] { return texts.GetNode()->GetAllInChildren<MsgFloatUnit>().size(); };
    EXPECT_EQ(active(), 2u);
    deer->GetNode()->DestroyNow();
    Step();
    EXPECT_EQ(active(), 2u) << "the texts play on";
    StepSeconds(1);
    EXPECT_EQ(active(), 0u) << "and return to the pool";
    EXPECT_EQ(texts.TrackedBodyCount(), 0u);

    // A new body starts with no stacked texts.
    const Ref<Body> boar = MakeBody("猪", Character::EnemyCamp);
    texts.ShowDamage(boar, 10, false);
    EXPECT_EQ(texts.RequestsOf(boar)->front().endOffsetY, 0);
    EXPECT_EQ(texts.TrackedBodyCount(), 1u);
}

} // namespace
} // namespace ringpath::game
