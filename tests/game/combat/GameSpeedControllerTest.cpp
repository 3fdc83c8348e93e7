/*
 * Drives the speed controller through its setters, battle and scene events, keys and pointer
 * presses, and reads the outcome from the time scale. Context picks which of three stored speeds
 * applies: the manor speed in the scene "Building", else the battle speed while the battle flag is
 * up, else the explore speed. A hit stop overrides that with scale 0, and a held pointer with
 * scale 1. Frames are stepped by hand, so the seconds stepped decide which time thresholds are
 * crossed.
 */
#include "game/combat/GameSpeedController.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectTransform.h"
#include "game/hub/GameContent.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class GameSpeedControllerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The hint's expected position is counted from the centre of this size, (540, 960).
        Screen::SetSize({1080, 1920});
    }

    // Stored speeds that a test wants loaded must be written before this call, which creates the
    // controller and gives it a frame.
    GameSpeedController& Made()
    {
        GameSpeedController::AutoCreate();
        Step();
        return *GameSpeedController::Instance();
    }

    static void StartBattle() { GameContent::Run(GameContent::battleContent().UOnCreateBattle); }
    static void EndBattle() { GameContent::Run(GameContent::battleContent().UOnEndBattle); }
    // Raises only the scene-loaded event with a name; no scene is really loaded, so the nodes of
    // the test stay.
    static void EnterScene(const std::string& name) { Scenes::OnLoaded()(name); }

    // Down and up fall in separate frames, so each call is one complete press and the same key can
    // be pressed again.
    void Press(Key key)
    {
        Input::Post(raw::KeyChange{key, true});
        Step();
        Input::Post(raw::KeyChange{key, false});
        Step();
    }

    void PressPointer(Vector2 at = {540, 600})
    {
        // The move is posted ahead of the button so that the press lands at the given point.
        Input::Post(raw::PointerMove{at});
        Input::Post(raw::ButtonChange{PointerButton::Primary, true});
        Step();
    }
    void ReleasePointer()
    {
        Input::Post(raw::ButtonChange{PointerButton::Primary, false});
        Step();
    }
};

TEST_F(GameSpeedControllerTest, StoredSpeedsAreClampedToTheirRangesAndThereIsOneController)
{
    Preferences::SetFloat(GameSpeedController::PREFS_BATTLE_SPEED, 0.5f);
    Preferences::SetFloat(GameSpeedController::PREFS_EXPLORE_SPEED, 9);
    Preferences::SetFloat(GameSpeedController::PREFS_MANOR_SPEED, 2);
    GameSpeedController& speeds = Made();
    EXPECT_EQ(speeds.BattleSpeed(), 1);
    EXPECT_EQ(speeds.ExploreSpeed(), 4);
    EXPECT_EQ(speeds.ManorSpeed(), 2);
    EXPECT_EQ(speeds.GetNode()->Name(), "GameSpeedController");

    GameSpeedController::AutoCreate();
    // A second controller added by hand gets a frame to start in, and the first must still be the
    // instance.
    Node::Create("another")->Add<GameSpeedController>();
    Step();
    EXPECT_EQ(&*GameSpeedController::Instance(), &speeds);
}

TEST_F(GameSpeedControllerTest, MissingPreferencesReadAsNormalSpeed)
{
    GameSpeedController& speeds = Made();
    EXPECT_EQ(speeds.BattleSpeed(), 1);
    EXPECT_EQ(speeds.ExploreSpeed(), 1);
    EXPECT_EQ(speeds.ManorSpeed(), 1);
}

TEST_F(GameSpeedControllerTest, EachSpeedTakesEffectInItsOwnContext)
{
    GameSpeedController& speeds = Made();
    speeds.SetExploreSpeed(3);
    speeds.SetBattleSpeed(2);
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_EQ(Preferences::GetFloat(GameSpeedController::PREFS_BATTLE_SPEED), 2);

    StartBattle();
    EXPECT_EQ(Time::Scale(), 2);
    // The battle range ends at 3, below the map's 4, so 7 is cut to 3 and takes effect at once in
    // the running battle.
    speeds.SetBattleSpeed(7);
    EXPECT_EQ(Time::Scale(), 3);
    EndBattle();
    EXPECT_EQ(Time::Scale(), 3);

    // The base wins over a battle flag, and scene loads leave that flag alone.
    speeds.SetManorSpeed(2);
    // Battle and explore speed both stand at 3 here, so a scale of 2 in "Building" can only come
    // from the manor speed.
    StartBattle();
    EnterScene("Building");
    EXPECT_TRUE(speeds.InBattle());
    EXPECT_EQ(Time::Scale(), 2);
    EnterScene("Main");
    EXPECT_EQ(Time::Scale(), 3);
}

TEST_F(GameSpeedControllerTest, KeysStepTheContextSpeedWithinItsRange)
{
    GameSpeedController& speeds = Made();
    speeds.SetExploreSpeed(4);
    Press(Key::Equals);
    EXPECT_EQ(speeds.ExploreSpeed(), 4);
    Press(Key::KeypadMinus);
    EXPECT_EQ(speeds.ExploreSpeed(), 3);
    EXPECT_EQ(Time::Scale(), 3);

    StartBattle();
    // The battle speed was never set and starts at 1, so the minus key has nowhere to go.
    Press(Key::Minus);
    EXPECT_EQ(speeds.BattleSpeed(), 1);
    Press(Key::KeypadPlus);
    EXPECT_EQ(speeds.BattleSpeed(), 2);
    EXPECT_TRUE(WasLogged("⏱ 战斗速度: 2x"));

    // The battle is still on, yet in "Building" the keys step the manor speed and leave the others
    // as they were.
    EnterScene("Building");
    speeds.SetManorSpeed(2);
    Press(Key::Minus);
    EXPECT_EQ(speeds.ManorSpeed(), 1);
    EXPECT_EQ(Preferences::GetFloat(GameSpeedController::PREFS_MANOR_SPEED), 1);
    EXPECT_EQ(speeds.ExploreSpeed(), 3);
}

TEST_F(GameSpeedControllerTest, AHitStopFreezesGameTimeForRealSeconds)
{
    GameSpeedController& speeds = Made();
    speeds.SetExploreSpeed(4);
    speeds.TriggerKillHitStop(true);
    EXPECT_EQ(Time::Scale(), 0);
    // These seconds are real ones: at scale 0 game time stands still and could never end the
    // freeze.
    StepSeconds(0.2f);
    EXPECT_EQ(Time::Scale(), 0);
    // A kill during the freeze starts it again from that moment; a change of speed waits for its end.
    speeds.TriggerKillHitStop(false);
    speeds.SetExploreSpeed(2);
    // The lesser kill's freeze outlasts 0.06 seconds but is over by about 0.11, when the speed of
    // 2 set meanwhile is applied.
    StepSeconds(0.06f);
    EXPECT_EQ(Time::Scale(), 0);
    StepSeconds(0.05f);
    EXPECT_FALSE(speeds.IsHitStopping());
    EXPECT_EQ(Time::Scale(), 2);

    // A duration of zero or less starts no freeze at all.
    speeds.TriggerHitStop(0);
    speeds.TriggerHitStop(-1);
    EXPECT_EQ(Time::Scale(), 2);
    speeds.TriggerHitStop(5);
    speeds.ForceResumeSpeed();
    EXPECT_EQ(Time::Scale(), 2);
    // Stepping past the cancelled five seconds shows that nothing left over from that freeze
    // touches the scale later.
    StepSeconds(6);
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(GameSpeedControllerTest, AShortLongPressSlowsTheGameUntilReleased)
{
    GameSpeedController& speeds = Made();
    speeds.SetExploreSpeed(3);
    PressPointer();
    // The two waits bracket the threshold: after about 0.2 seconds held the speed is still 3,
    // after about 0.4 it is 1.
    StepSeconds(0.2f);
    EXPECT_EQ(Time::Scale(), 3);
    StepSeconds(0.2f);
    EXPECT_EQ(Time::Scale(), 1);

    const Ref<Node> hint = World::FindNode("LongPressPauseCanvas");
    ASSERT_TRUE(hint);
    const Ref<Node> panel = hint->Find("PauseHint");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsActive());
    // The hint stands a finger's width above the press, counted from the screen's centre.
    EXPECT_EQ(panel->Get<RectTransform>()->AnchoredPosition(), Vector2(540 - 540, 600 - 960 + 100));
    // Either tenth is accepted, because the frames stepped around the 0.4 seconds can shift the
    // rounded figure.
    EXPECT_THAT(panel->Find("Text")->Get<Label>()->GetText(), testing::MatchesRegex("长按减速\\(0\\.[56]s\\)"));

    ReleasePointer();
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_FALSE(panel->IsActive());
    EXPECT_EQ(speeds.ExploreSpeed(), 3);
}

TEST_F(GameSpeedControllerTest, ALongPressHeldASecondResetsTheBattleAndMapSpeeds)
{
    GameSpeedController& speeds = Made();
    speeds.SetExploreSpeed(4);
    speeds.SetBattleSpeed(3);
    speeds.SetManorSpeed(2);
    int changes = 0;
    // Added after the setters above, so the count covers only what the press itself causes.
    speeds.OnSpeedChanged.Add(&speeds, [&] { ++changes; });

    PressPointer();
    StepSeconds(1.1f);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(speeds.ExploreSpeed(), 1);
    EXPECT_EQ(speeds.BattleSpeed(), 1);
    EXPECT_EQ(speeds.ManorSpeed(), 2);
    EXPECT_EQ(Preferences::GetFloat(GameSpeedController::PREFS_EXPLORE_SPEED), 1);
    // Letting go returns to the context speed, which the reset has made 1, and announces no
    // further change.
    ReleasePointer();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(GameSpeedControllerTest, PressesOnTheInterfaceOrAtTheBaseAreNotLongPresses)
{
    GameSpeedController& speeds = Made();
    speeds.SetExploreSpeed(4);
    const Ref<Node> screen = Spawn("Canvas: {}");
    // At 4000 units a side the image covers the whole screen, so the press point is certain to lie
    // on it.
    Spawn("{name: Button, RectTransform: {size: [4000, 4000]}, Image: {}}", screen);
    Input::Post(raw::PointerMove{{540, 600}});
    Step();
    ASSERT_TRUE(PointerDispatcher::IsPointerOverUi());
    PressPointer();
    StepSeconds(0.5f);
    EXPECT_EQ(Time::Scale(), 4);
    ReleasePointer();
    // With the canvas gone, only the scene can be what keeps the next press from counting.
    screen->DestroyNow();

    speeds.SetManorSpeed(3);
    EnterScene("Building");
    PressPointer();
    // Longer than the hold that resets speeds elsewhere, so both the slow-down and the reset are
    // ruled out.
    StepSeconds(1.2f);
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_EQ(speeds.ExploreSpeed(), 4);
}

TEST_F(GameSpeedControllerTest, AHitStopThatEndsDuringASlowDownRestoresTheContextSpeed)
{
    GameSpeedController& speeds = Made();
    speeds.SetExploreSpeed(3);
    PressPointer();
    StepSeconds(0.35f);
    EXPECT_EQ(Time::Scale(), 1);
    speeds.TriggerHitStop(0.1f);
    EXPECT_EQ(Time::Scale(), 0);
    // The pointer is still down, for about half a second in all, yet the scale goes to the explore
    // speed of 3 and not back to 1.
    StepSeconds(0.15f);
    EXPECT_EQ(Time::Scale(), 3);
}

} // namespace
} // namespace ringpath::game
