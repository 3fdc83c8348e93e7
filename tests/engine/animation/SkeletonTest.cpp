/*
 * Plays clips on a small figure and checks its pose, its events, its clocks and the pixels it
 * draws. SetUp registers sprites, a rig and a figure as content; a test then spawns a figure, puts
 * clips on numbered tracks, steps the engine and reads the result. Pose values are relative to the
 * parent bone and already combine the rig with the clips. The expected numbers follow from the
 * seconds stepped so far. The last test uses a wolf skeleton that SetUp does not define.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/Renderer.h"
#include "engine/render/world/Camera.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

/// An arm that turns about the root, a hand at its end, and two clips of their own beside the rig's.
struct SkeletonTest : EngineTest {
    void SetUp() override
    {
        EngineTest::SetUp();
        AddContent("fixture/red.yaml", "{asset: Sprite, shape: {}, size: 20, tint: '#ff0000'}");
        AddContent("fixture/green.yaml", "{asset: Sprite, shape: {}, size: 20, tint: '#00ff00'}");
        // Keys are relative to the rig: rotations and positions add to it, scales multiply it. A
        // rotate key of 0 thus leaves the arm at 90, and a scale key of [3, 1] on the hand's [1,
        // 2] gives [3, 2]. The last sprite key, a null, takes the picture away from 0.75 on.
        AddContent("fixture/rig.yaml", R"(
asset: Rig
bones:
  - {name: root}
  - {name: arm, parent: root, position: [50, 0], rotate: 90}
  - {name: hand, parent: arm, position: [40, 0], scale: [1, 2]}
drawOrder: [hand, arm]
clips:
  wave:
    duration: 1
    bones:
      arm: {rotate: [{t: 0, value: 0, ease: Linear}, {t: 1, value: 90}]}
      hand:
        position: [{t: 0, value: [0, 0], ease: OutQuad}, {t: 0.5, value: [10, 0]}]
        scale: [{t: 0, value: [3, 1]}]
        tint: [{t: 0, value: '#808080'}]
        sprite: [{t: 0, value: fixture/red}, {t: 0.5, value: fixture/green}, {t: 0.75, value: ~}]
)");
        // The arm's picture is shifted 40 along the arm, so in the rig's pose it lies right on the
        // hand.
        AddContent("fixture/figure.yaml", R"(
asset: SkeletonData
rig: fixture/rig
mix: 0
skin:
  hand: {sprite: fixture/red}
  arm: {sprite: fixture/green, offset: [40, 0]}
clips:
  blink: {duration: 0.1, events: [{name: start, t: 0}, {name: other, t: 0.02}, {name: act, t: 0.05}]}
  lift: {bones: {hand: {position: [{t: 0, value: [0, 30]}, {t: 2, value: [0, 30]}]}}}
)");
    }

    // The fields go inside the component's braces directly after the data, so they must be empty
    // or begin with a comma, as in ", animation: wave".
    Ref<SkeletonAnimation> Make(std::string_view fields = "")
    {
        return Spawn(fmt::format("SkeletonAnimation: {{data: fixture/figure{}}}", fields))->Get<SkeletonAnimation>();
    }
    /// In steps that floats hold exactly.
    void Pass(float seconds) { Step(static_cast<int>(seconds * 16), 1.0f / 16); }
    /// Writes down the name of every event that the entry raises.
    void Listen(const std::shared_ptr<TrackEntry>& entry)
    {
        using Listener = decltype(entry->onEvent)::Listener;
        // The callback keeps a plain pointer to the fixture, which must outlive every event that
        // the entry raises.
        entry->onEvent.Add(
            Listener::Unowned([this](const TrackEntry&, const AnimationEvent& event) { heard.push_back(event.name); }));
    }

    std::vector<std::string> heard;
};

// Indices into the pose, in the order in which the rig lists its bones; the root is 0.
constexpr std::size_t arm = 1, hand = 2;

TEST_F(SkeletonTest, KeysMoveBonesFromTheRigWithTheirEasesAndAHigherTrackOnlyItsOwn)
{
    const Ref<SkeletonAnimation> figure = Make();
    EXPECT_EQ(figure->Pose()[arm].rotate, 90);
    const std::shared_ptr<TrackEntry> wave = figure->SetAnimation(0, "wave", false);
    Pass(0.25f);
    // The key runs evenly from 0 to 90 in one second, so a quarter of a second adds 22.5.
    EXPECT_FLOAT_EQ(figure->Pose()[arm].rotate, 90 + 22.5f);
    // OutQuad is 1 - (1 - t)^2. At 0.25 of a span of 0.5, t is 0.5 and the ease 0.75, so the key
    // adds 7.5 to the rig's 40.
    EXPECT_FLOAT_EQ(figure->Pose()[hand].position.x, 40 + 10 * 0.75f);
    EXPECT_EQ(figure->Pose()[hand].scale, Vector2(3, 2));
    EXPECT_EQ(figure->Pose()[hand].tint, Color32(0x80, 0x80, 0x80, 0xff).ToColor());
    EXPECT_EQ(figure->Pose()[hand].sprite->Path(), "fixture/red");

    figure->SetAnimation(1, "lift", true);
    Pass(0.25f);
    // Wave alone would have the hand at x 50 by now. Lift on the higher track replaces its whole
    // position: 0 and 30 on top of the rig's 40 and 0.
    EXPECT_EQ(figure->Pose()[hand].position, Vector2(40, 30));
    // Lift has no keys for the arm or for the hand's sprite, so wave still drives both; its green
    // key at 0.5 has just been reached.
    EXPECT_FLOAT_EQ(figure->Pose()[arm].rotate, 90 + 45);
    EXPECT_EQ(figure->Pose()[hand].sprite->Path(), "fixture/green");

    figure->State().ClearTrack(1);
    Pass(1.5f);
    // Two seconds are played in all. Wave ends at 1 and does not loop, so it holds its last keys.
    EXPECT_FLOAT_EQ(figure->Pose()[arm].rotate, 180);
    EXPECT_EQ(figure->Pose()[hand].position, Vector2(50, 0));
    EXPECT_FALSE(figure->Pose()[hand].sprite);
    // The track time runs on past the clip's end, and the loops are counted from it even without
    // looping: 2 / 1 = 2.
    EXPECT_FLOAT_EQ(wave->TrackTime(), 2);
    EXPECT_EQ(wave->CompletedLoops(), 2);
    EXPECT_EQ(wave->AnimationEnd(), 1);
}

TEST_F(SkeletonTest, EveryEventFiresOncePerLoopHoweverLongTheFrame)
{
    const Ref<SkeletonAnimation> figure = Make();
    Listen(figure->SetAnimation(0, "blink", true));
    // One frame of 0.33 covers three loops of 0.1 and 0.03 of a fourth, which reaches the events
    // at 0 and 0.02 but not the one at 0.05.
    Step(1, 0.33f);
    const std::vector<std::string> loop = {"start", "other", "act"};
    std::vector<std::string> three;
    for (int i = 0; i < 3; ++i)
        three.insert(three.end(), loop.begin(), loop.end());
    three.insert(three.end(), {"start", "other"});
    EXPECT_EQ(heard, three);

    heard.clear();
    // Moves from 0.03 to 0.045 within the loop, between two events.
    Step(1, 0.015f);
    EXPECT_EQ(heard, std::vector<std::string>{});
    // Moves on to 0.055 and so passes the event at 0.05.
    Step(1, 0.01f);
    EXPECT_EQ(heard, std::vector<std::string>{"act"});

    heard.clear();
    const std::shared_ptr<TrackEntry> once = figure->SetAnimation(0, "blink", false);
    Listen(once);
    Step(1, 0.33f);
    Step(1, 0.33f);
    // Without looping, only the first pass raises events, although the track time runs on to 0.66
    // and counts six whole durations.
    EXPECT_EQ(heard, loop);
    EXPECT_GT(once->TrackTime(), 0.6f);
    EXPECT_EQ(once->CompletedLoops(), 6);
}

TEST_F(SkeletonTest, EachPlayIsANewEntryAndAReplacedOneFallsSilent)
{
    const Ref<SkeletonAnimation> figure = Make();
    const std::shared_ptr<TrackEntry> first = figure->SetAnimation(0, "blink", true);
    const std::shared_ptr<TrackEntry> second = figure->SetAnimation(0, "blink", true);
    EXPECT_NE(first, second);
    EXPECT_EQ(figure->State().Current(0), second);
    // This entry is already off its track. Were it still to play, its names would turn up among
    // those of the second.
    Listen(first);
    // The listener stops the clip at its second event, so the third never comes.
    second->onEvent.Add(figure.Get(), [&](const TrackEntry&, const AnimationEvent& event) {
        heard.push_back(event.name);
        if (event.name == "other")
            figure->SetAnimation(0, "lift", true);
    });
    // The frame spans two loops of blink. Changing the clip from inside the listener must cut off
    // the rest of the first loop and all of the second.
    Step(1, 0.2f);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "other"}));
    EXPECT_EQ(figure->State().Current(0)->Name(), "lift");
    EXPECT_EQ(first->TrackTime(), 0);
}

TEST_F(SkeletonTest, TheSkeletonsSpeedScalesItsClipsAndOnlyAnUnscaledOneIgnoresAPause)
{
    const Ref<SkeletonAnimation> scaled = Make(", animation: wave, timeScale: 2");
    const Ref<SkeletonAnimation> frozen = Make(", animation: wave, timeScale: 0");
    const Ref<SkeletonAnimation> unscaled = Make(", animation: wave, unscaledTime: true");
    EXPECT_EQ(scaled->State().Current(0)->Name(), "wave");
    // It loops although the fields do not ask for it.
    EXPECT_TRUE(scaled->State().Current(0)->IsLooping());
    // The entry's own speed multiplies the clock that the skeleton follows: 0.25 * 0.5 = 0.125.
    unscaled->State().Current(0)->timeScale = 0.5f;
    Pass(0.25f);
    EXPECT_FLOAT_EQ(scaled->State().Current(0)->TrackTime(), 0.5f);
    EXPECT_FLOAT_EQ(frozen->State().Current(0)->TrackTime(), 0);
    EXPECT_FLOAT_EQ(unscaled->State().Current(0)->TrackTime(), 0.125f);

    Time::SetScale(0);
    Step(1, 1.0f / 16);
    Pass(0.25f);
    EXPECT_FLOAT_EQ(scaled->State().Current(0)->TrackTime(), 0.5f);
    // Five more steps of 1/16 are 0.3125 seconds, which at half speed add 0.15625 to the 0.125
    // from before the pause.
    EXPECT_FLOAT_EQ(unscaled->State().Current(0)->TrackTime(), 0.28125f);
}

TEST_F(SkeletonTest, AnUnknownNameIsAnErrorAndAnEmptyAnimationBlendsBackToTheRig)
{
    const Ref<SkeletonAnimation> figure = Make();
    EXPECT_THROW(figure->SetAnimation(0, "dance", true), Error);
    figure->SetAnimation(0, "wave", false);
    Pass(1);
    EXPECT_FLOAT_EQ(figure->Pose()[arm].rotate, 180);

    const std::shared_ptr<TrackEntry> empty = figure->State().SetEmptyAnimation(0, 0.5f);
    // It has nothing to play and counts as complete at once, while the blend of 0.5 seconds has
    // yet to run.
    EXPECT_TRUE(empty->IsComplete());
    Pass(0.25f);
    // Halfway from wave's 180 to the rig's 90; the scale is likewise halfway from 3 to 1.
    EXPECT_FLOAT_EQ(figure->Pose()[arm].rotate, 135);
    EXPECT_FLOAT_EQ(figure->Pose()[hand].scale.x, 2);
    Pass(0.25f);
    EXPECT_FLOAT_EQ(figure->Pose()[arm].rotate, 90);

    figure->SetAnimation(0, "wave", false);
    // Unlike the empty animation, this leaves no entry on the track, and the rig's pose is back
    // without a blend asked for.
    figure->State().ClearTracks();
    Pass(0.25f);
    EXPECT_FALSE(figure->State().Current(0));
    EXPECT_FLOAT_EQ(figure->Pose()[arm].rotate, 90);
}

TEST_F(SkeletonTest, PicturesSitOnTheirBonesInTheDrawOrderAndTheNodeMirrorsThem)
{
    Spawn("{name: Eye, position: [0, 0, -10], Camera: {size: 1}}");
    const Ref<SkeletonAnimation> figure = Make();
    // One skeleton pixel to a screen pixel; the root is at the centre, and the hand 40 above and 50 to the right.
    const auto colorAt = [&](int x, int y) { return Renderer::Capture(Camera::Main(), {200, 200}).At(x, y); };
    // Both pictures are centred here, and the arm's covers the hand's because the draw order names
    // it last.
    EXPECT_EQ(colorAt(150, 60), (Color32{0, 255, 0, 255}));
    // This is 15 pixels along the arm from the centre, past both pictures' 10. The hand's scale of
    // 2 stretches it across the arm; with the axes swapped it would reach 20, and red would show
    // here.
    EXPECT_EQ(colorAt(150, 45), Color32::From(Camera::Main()->background));
    EXPECT_EQ(colorAt(150, 75), Color32::From(Camera::Main()->background));

    figure->GetNode()->SetLocalScale({-1, 1, 1});
    figure->SetAnimation(0, "wave", false);
    // The arm turns by 5.6 degrees in this step, which takes its picture about 4 pixels inwards,
    // from x 50 to 46. Mirrored about the centre at 100, that is column 54.
    Step(1, 1.0f / 16);
    // The wave makes the hand, which lies under the arm, three times as long along the arm, and tints it.
    EXPECT_EQ(colorAt(54, 60), (Color32{0, 255, 0, 255}));
    // The hand is now 60 long around y 58, so rows 36 and 80 lie within its reach of 30 but beyond
    // the 10 of the green picture. The grey tint halves its red to 0x80.
    EXPECT_EQ(colorAt(54, 36), (Color32{0x80, 0, 0, 255}));
    EXPECT_EQ(colorAt(54, 80), (Color32{0x80, 0, 0, 255}));
    EXPECT_EQ(colorAt(150, 60), Color32::From(Camera::Main()->background));
}

TEST_F(SkeletonTest, AFaultyFigureIsReportedWithWhatIsWrong)
{
    // Each pair holds the fields of a rig and a part of the error that they must cause.
    const std::pair<std::string, std::string> faults[] = {
        {"bones: [{name: a}, {name: b, parent: c}]", "bone c"},
        {"bones: [{name: a}, {name: a}]", "two bones are called a"},
        {"bones: [{name: a}]\ndrawOrder: [b]", "bone b"},
        {"bones: [{name: a}]\nclips: {x: {bones: {b: {}}}}", "bone b that the rig lacks"},
        {"bones: [{name: a}]\nclips: {x: {bones: {a: {rotate: [{t: 1}, {t: 0}]}}}}", "time order"},
        {"bones: [{name: a}]\nclips: {x: {duration: 1, events: [{name: act, t: 2}]}}", "outside"},
    };
    int i = 0;
    for (const auto& [fields, complaint] : faults) {
        const std::string path = fmt::format("faulty/rig{}", ++i);
        AddContent(path + ".yaml", "asset: Rig\n" + fields);
        EXPECT_FALSE(Resources::Load<Rig>(path)) << fields;
        ExpectError(complaint);
    }
    // The rig itself is sound here; only the skin names a bone that it lacks.
    AddContent("faulty/figure.yaml", "{asset: SkeletonData, rig: fixture/rig, skin: {leg: {}}}");
    EXPECT_FALSE(Resources::Load<SkeletonData>("faulty/figure"));
    ExpectError("bone leg");
}

TEST_F(SkeletonTest, TheWolfHasItsClipsAndStrikesOnceASwing)
{
    const Ref<SkeletonAnimation> wolf =
        Spawn("SkeletonAnimation: {data: Skeletons/狼, animation: idle}")->Get<SkeletonAnimation>();
    for (const char* clip : {"idle", "run", "act", "attack"})
        EXPECT_TRUE(wolf->data->HasClip(clip)) << clip;
    for (const char* strike : {"act", "attack"}) {
        heard.clear();
        const std::shared_ptr<TrackEntry> entry = wolf->SetAnimation(0, strike, false);
        Listen(entry);
        // Running 0.2 past the end would also bring out a second strike, if the clip went round
        // again.
        StepSeconds(entry->Duration() + 0.2f);
        EXPECT_EQ(heard, std::vector<std::string>{"act"}) << strike;
        EXPECT_TRUE(entry->IsComplete());
    }
}

} // namespace
} // namespace ringpath
