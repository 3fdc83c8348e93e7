/*
 * Drives the charge part of a body's speed bar with a charge whose numbers the test writes by
 * hand, steps a frame and reads back visibility and fill. The canvas has to be loaded before it
 * can hand out a bar, so the set-up starts the load and steps the engine first. The quitting flag
 * comes last, because the singleton gives nothing once it is set.
 */
#include "engine/async/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/combat/ISpeed.h"
#include "game/combat/releases/CombatFixture.h"
#include "game/combat/screens/SpeedCanvas.h"
#include "game/combat/screens/SpeedUI.h"

namespace ringpath::game {
namespace {

/// A charge that the test sets by hand.
class HandCharge : public Component, public ISpeed {
public:
    float GetSpeedProgress() const override { return progress; }
    float MaxSpeed() const override { return full; }
    std::string SpeedName() const override { return name; }

    float progress = -1, full = -1;
    std::string name;
};

class SpeedBarTest : public CombatFixture {
protected:
    void SetUp() override
    {
        CombatFixture::SetUp();
        Task load = SpeedCanvas::Load();
        Step(2);
    }
};

TEST_F(SpeedBarTest, TheChargePartShowsOnlyWhileAChargeRunsAndFillsAsItProceeds)
{
    const Ref<Body> deer = MakeBody("鹿", Character::EnemyCamp);
    const Ref<HandCharge> charge = deer->GetNode()->Add<HandCharge>();
    const Ref<SpeedUI> bar = SpeedCanvas::singleton()->GetSpeedUI(deer, charge);
    ASSERT_TRUE(bar);
    struct Case {
        float progress, full;
        bool shown;
        float fill;
    };
    // The rows run in order on one bar. While shown, the fill is one minus progress over full: 1.5
    // of 2 gives 0.25 and 0.5 of 2 gives 0.75. A progress of 0 or -1 hides the part and leaves the
    // fill of the row before.
    const Case cases[] = {{-1, -1, false, 0},
                          {1.5f, 2, true, 0.25f},
                          {0, 2, false, 0.25f},
                          {0.5f, 2, true, 0.75f},
                          {-1, -1, false, 0.75f}};
    for (const Case& each : cases) {
        charge->progress = each.progress;
        charge->full = each.full;
        charge->name = "冲撞";
        Step();
        EXPECT_EQ(bar->root->IsActiveSelf(), each.shown) << each.progress;
        EXPECT_FLOAT_EQ(bar->speedBar->FillAmount(), each.fill) << each.progress;
    }
    EXPECT_EQ(bar->speedName->GetText(), "冲撞");

    SpeedCanvas::singleton()->HideSpeedUI(bar);
    EXPECT_FALSE(bar->GetNode()->IsActiveSelf());
    SpeedCanvas::isQuitting() = true;
    EXPECT_FALSE(SpeedCanvas::singleton());
    EXPECT_TRUE(WasLogged("Tried to access SpeedCanvas.singleton during shutdown. Ignored."));
}

} // namespace
} // namespace ringpath::game
