/*
 * Aims the boss bar at a target with settable health and checks the strip count, fill amounts,
 * white flashes and visibility frame by frame. Changes to the target's fields reach the bar only
 * through Step, so a test sets health, steps, then looks. Two values matter throughout: the health
 * itself, and the trailing value from CurrentHiddenValue, which drains towards it after damage and
 * jumps up with it on healing.
 */
#include "game/presentation/widgets/HPBar.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/widgets/IHPBar.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

/// A target whose health the test sets.
class Target : public Component, public IHPBar {
public:
    float maxValue() const override { return max; }
    float currentValue() const override { return health; }
    Ref<Sprite> protraitSprite() const override { return nullptr; }
    int viewType() const override { return 1; }

    float max = 120;
    float health = 120;
};

/// The game's boss bar, from its template, in a canvas.
class HPBarTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        const Ref<Node> canvas = Spawn("{use: widgets/canvas}");
        bar = Spawn("{use: UI/HPBar}", canvas)->Get<HPBar>();
        target = Node::Create("Boss")->Add<Target>();
    }

    // The values are set before SetTarget, so the bar meets the target with them and does not take
    // them for a hit.
    void Aim(float max, float health)
    {
        target->max = max;
        target->health = health;
        bar->SetTarget(target);
        Step();
    }

    bool IsShown() const { return bar->root->IsActiveSelf(); }
    Ref<Label> Count() const { return bar->hpStripCount; }

    Ref<HPBar> bar;
    Ref<Target> target;
};

TEST_F(HPBarTest, CutsHealthIntoStripsOfFiftyAndFlashesWhatAHitTookAcrossTwo)
{
    // 120 is two full strips of 50 and a third holding 20, hence a count of 3.
    Aim(120, 120);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(Count()->GetText(), "3");
    EXPECT_TRUE(Count()->IsEnabled());
    EXPECT_EQ(bar->frame->Size(), Vector2(900, 40));

    // The hit takes 25: the 20 left in the third strip, which is 0 to 20 / 50 = 0.4, and 5 from
    // the strip below, which is 45 / 50 = 0.9 up to 1.
    target->health = 95;
    Step();
    EXPECT_EQ(Count()->GetText(), "2");
    ASSERT_EQ(bar->WhiteFlashes().size(), 2u);
    const HPBar::WhiteShackData& inOldStrip = bar->WhiteFlashes()[0];
    const HPBar::WhiteShackData& inStripBelow = bar->WhiteFlashes()[1];
    EXPECT_FLOAT_EQ(inOldStrip.startRatio, 0);
    EXPECT_FLOAT_EQ(inOldStrip.endRatio, 0.4f);
    EXPECT_EQ(inOldStrip.sortingOrder, 8);
    EXPECT_NEAR(inStripBelow.startRatio, 0.9f, 1e-5);
    EXPECT_FLOAT_EQ(inStripBelow.endRatio, 1);
    EXPECT_EQ(inStripBelow.sortingOrder, 5);
    // The trailing part closes a sixth of the gap in a frame, and is drained in well under two seconds.
    EXPECT_NEAR(bar->CurrentHiddenValue(), 120 - 25.0f / 6, 0.01f);
    Step(120);
    EXPECT_NEAR(bar->CurrentHiddenValue(), 95, 0.01f);
    EXPECT_TRUE(bar->WhiteFlashes().empty());
}

TEST_F(HPBarTest, AFullStripShowsTheEmptyOneAboveIt)
{
    struct Case {
        float health;
        const char* count;
        bool isCounted;
    };
    // With a maximum of 30 these counts need a strip of 30, not 50: health 30 fills one strip and
    // counts the empty one above it, while 29 stays within a single strip, whose count is hidden.
    for (const auto [health, count, isCounted] : {Case{30, "2", true}, {29, "1", false}}) {
        Aim(30, health);
        EXPECT_EQ(Count()->GetText(), count) << health;
        EXPECT_EQ(Count()->IsEnabled(), isCounted) << health;
        bar->SetTarget(nullptr);
    }
}

TEST_F(HPBarTest, HealingShowsAtOnceAndDamageDrainsTheLayers)
{
    Aim(100, 45);
    target->health = 20;
    // If each frame closes a sixth of the gap of 25, three frames leave about 14.5, a trailing
    // value near 34.5.
    Step(3);
    const float trailing = bar->CurrentHiddenValue();
    EXPECT_GT(trailing, 20);
    EXPECT_LT(trailing, 45);
    // In the first strip of 50 the health layer shows 20, the trailing layer more, and there is no strip below.
    EXPECT_FLOAT_EQ(bar->barImage[3]->FillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(bar->barImage[2]->FillAmount(), trailing / 50);
    EXPECT_FALSE(bar->barImage[0]->GetNode()->IsActiveSelf());

    // The new health lies above the trailing value, so there is nothing to drain and the trailing
    // value must jump up in one frame.
    target->health = trailing + 5;
    Step();
    EXPECT_FLOAT_EQ(bar->CurrentHiddenValue(), trailing + 5);
}

TEST_F(HPBarTest, HidesAtOnceWithoutATargetAndASecondAfterItsDeath)
{
    Aim(100, 100);
    bar->SetTarget(nullptr);
    Step();
    EXPECT_FALSE(IsShown());

    Aim(100, 100);
    target->health = 0;
    // Sixty frames shrink the trailing 100 to about 0.002 at a sixth per frame. The bar is still
    // shown then, because the delay before hiding has yet to run out; the next 70 frames cover it.
    Step(60);
    ASSERT_LT(bar->CurrentHiddenValue(), 1);
    EXPECT_TRUE(IsShown());
    Step(70);
    EXPECT_FALSE(IsShown());
}

} // namespace
} // namespace ringpath::game
