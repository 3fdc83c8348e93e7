/*
 * Checks the base's on-screen controls: the long-press ring, the page hints, the backpack and hero
 * buttons, and the speed button. The tests work on the live screen instance that entering the base
 * provides, and feed it card presses, direct calls or unlock changes. Time is stepped by hand
 * between an action and its check, so each wait is chosen against the length of an animation or a
 * threshold.
 */
#include "game/base/screens/BuildSceneCanvas.h"

#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/ads/AdUnlockSystem.h"
#include "game/base/BaseFixture.h"
#include "game/combat/GameSpeedController.h"
#include "game/exploration/screens/SpeedButton.h"
#include "game/startup/SetupCanvas.h"

namespace ringpath::game {
namespace {

class BuildSceneCanvasTest : public BaseFixture {
protected:
    static BuildSceneCanvas& Screen() { return *BuildSceneCanvas::Instance(); }
    // A ray from height 10 straight down through the card's present position, as a pointer over
    // that card would give.
    static WorldPointerEvent Down(const Ref<BuildingCard>& card)
    {
        const Vector3 at = card->GetNode()->Position();
        return {.ray = {.origin = {at.x, 10, at.z}, .direction = {0, -1, 0}}};
    }
};

TEST_F(BuildSceneCanvasTest, TheRingFillsDuringALongPressAndAQuickReleaseHidesItAtOnce)
{
    EnterBase();
    const Ref<BuildingCard> portal = CardOf("传送门");
    const Ref<Node> ring = Screen().longPressProgressRoot;
    portal->OnWorldPointerDown(Down(portal));
    StepSeconds(0.2f);
    EXPECT_FALSE(ring->IsActiveSelf()) << "not before 0.3 s";
    StepSeconds(0.25f);
    EXPECT_TRUE(ring->IsActiveSelf());
    // Held 0.45 s of the 0.3 s to 0.6 s span: half full.
    EXPECT_NEAR(Screen().longPressProgressFill->FillAmount(), 0.5f, 0.06f);
    // No step follows the release, so the ring must be hidden and emptied within this call.
    portal->OnWorldPointerUp(Down(portal));
    EXPECT_FALSE(ring->IsActiveSelf());
    EXPECT_FLOAT_EQ(Screen().longPressProgressFill->FillAmount(), 0);
}

TEST_F(BuildSceneCanvasTest, PageHintsGrowFromDoubleSizeAndShrinkAwayWhenHidden)
{
    EnterBase();
    const Ref<Node> hint = Screen().rightPageHintImage->GetNode();
    Screen().ShowRightPageHint(0.5f);
    EXPECT_TRUE(hint->IsActiveSelf());
    // At progress 0.5 the scale is halfway between 2 and 1.
    EXPECT_FLOAT_EQ(hint->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(Screen().rightPageHintImage->Alpha(), 0.55f);
    Screen().HideRightPageHint();
    // Hiding is an animation, so the node stays active until it has run out.
    StepSeconds(0.3f);
    EXPECT_FALSE(hint->IsActiveSelf());
}

TEST_F(BuildSceneCanvasTest, BackpackAndHeroButtonsStepAsideWhileAScreenIsOpen)
{
    EnterBase();
    const Ref<Node> backpack = Screen().backpackButton->GetNode();
    const Ref<Node> hero = Screen().heroButton->GetNode();
    EXPECT_TRUE(backpack->IsActiveSelf());
    EXPECT_FALSE(Screen().questButton->GetNode()->IsActiveSelf()) << "until the first building's lesson is done";
    SetupCanvas::Show();
    // A few frames let the buttons notice that a screen has opened.
    Step(3);
    EXPECT_FALSE(backpack->IsActiveSelf());
    EXPECT_FALSE(hero->IsActiveSelf());
    BaseCanvas::Loaded<SetupCanvas>()->Close(false);
    StepSeconds(0.5f);
    EXPECT_TRUE(backpack->IsActiveSelf());
    EXPECT_TRUE(hero->IsActiveSelf());
}

TEST_F(BuildSceneCanvasTest, TheSpeedButtonAppearsWithTheBasesSpeedUpAndItsClicksSpeedUpTheBase)
{
    GameSpeedController::AutoCreate();
    AdUnlockSystem::AutoCreate();
    EnterBase();
    const Ref<SpeedButton> speed = Screen().speedButton;
    EXPECT_FALSE(speed->GetNode()->IsActiveSelf()) << "hidden until ads unlock a faster base";
    AdUnlockSystem::Instance()->AddWatchedCount(AdUnlockType::Explore2x);
    AdUnlockSystem::Instance()->AddWatchedCount(AdUnlockType::Manor2x);
    // The base's speed-up needs two views of its own kind; the Explore2x view does not count
    // towards them.
    EXPECT_FALSE(speed->GetNode()->IsActiveSelf()) << "one of the two views";
    AdUnlockSystem::Instance()->AddWatchedCount(AdUnlockType::Manor2x);
    EXPECT_TRUE(speed->GetNode()->IsActiveSelf()) << "at once when the unlock changes";
    EXPECT_EQ(speed->iconImage->GetSprite(), speed->icon1x);
    Step();

    speed->button->Click();
    Step();
    EXPECT_EQ(GameSpeedController::Instance()->ManorSpeed(), 2);
    // The chosen speed reaches the global time scale after a step.
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_EQ(speed->iconImage->GetSprite(), speed->icon2x);
    // With one faster speed unlocked, clicks go round 1, 2 and back to 1.
    speed->button->Click();
    Step();
    EXPECT_EQ(GameSpeedController::Instance()->ManorSpeed(), 1);
    EXPECT_EQ(speed->iconImage->GetSprite(), speed->icon1x);
}

} // namespace
} // namespace ringpath::game
