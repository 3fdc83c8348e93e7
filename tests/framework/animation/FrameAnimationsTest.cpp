/*
 * Checks the frame animations for sprites, meshes and UI images, along with the components that
 * follow or group them. The fixture creates an animation with distinct pictures for its frames,
 * and the tests step the clock by chosen amounts and look at the picture shown, the frame number
 * and the callbacks. Frame numbers follow from time and speed, so the step lengths are picked to
 * land on known frames. A step of length 0 runs a frame without moving the clock, which shows what
 * is still pending after a call.
 */
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/Mesh.h"
#include "engine/render/world/MeshFilter.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/animation/FrameAnimChildObject.h"
#include "framework/animation/ImageFrameAnim.h"
#include "framework/animation/MeshFrameAnim.h"
#include "framework/animation/SpriteFrameAnim.h"
#include "framework/animation/SpriteFrameAnimPackage.h"
#include "framework/animation/SpriteRotate.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using framework::ImageFrameAnim;
using framework::MeshFrameAnim;
using framework::SpriteFrameAnim;

// Steps whose lengths are exact in binary, so that positions land on whole frames.
constexpr float quarter = 0.25f;
constexpr float sixteenth = 0.0625f;

class FrameAnimationsTest : public EngineTest {
protected:
    // The sprites differ in width, 4 + i by 4 pixels, so the size of an image also tells which
    // frame it shows.
    static std::vector<Ref<Sprite>> Sprites(int count)
    {
        std::vector<Ref<Sprite>> sprites;
        for (int i = 0; i < count; ++i)
            sprites.push_back(Sprite::FromPixels(Picture({4 + i, 4})));
        return sprites;
    }

    static std::vector<Ref<Mesh>> Meshes(int count)
    {
        std::vector<Ref<Mesh>> meshes;
        for (int i = 0; i < count; ++i)
            meshes.push_back(Mesh::Create("frame" + std::to_string(i)));
        return meshes;
    }

    // Builds a node with a renderer and an animation on it, without playing it. The renderer gets
    // its earlier sprite before Init, so that a test can tell whether that sprite comes back. The
    // members renderer and sprites are replaced on each call, and so describe the animation made
    // last.
    Ref<SpriteFrameAnim> SpriteAnim(SpriteFrameAnim::RunningType type, int frames)
    {
        const Ref<Node> node = Node::Create("Anim");
        renderer = node->Add<SpriteRenderer>();
        renderer->sprite = before;
        const Ref<SpriteFrameAnim> anim = node->Add<SpriteFrameAnim>();
        anim->SetTargetSpriteRender(renderer);
        sprites = Sprites(frames);
        anim->Init(type, sprites);
        return anim;
    }

    // The counterpart of SpriteAnim for meshes. It uses members of its own, so one test can hold
    // an animation of both kinds.
    Ref<MeshFrameAnim> MeshAnim(MeshFrameAnim::RunningType type, int frames)
    {
        const Ref<Node> node = Node::Create("Anim");
        filter = node->Add<MeshFilter>();
        filter->mesh = beforeMesh;
        const Ref<MeshFrameAnim> anim = node->Add<MeshFrameAnim>();
        anim->SetTargetMeshFilter(filter);
        meshes = Meshes(frames);
        anim->Init(type, meshes);
        return anim;
    }

    // What the renderer shows before an animation plays. It is none of the frames, so a reset can
    // be told from a return to frame 0.
    Ref<Sprite> before = Sprite::FromPixels(Picture({2, 2}));
    Ref<Mesh> beforeMesh = Mesh::Create("before");
    Ref<SpriteRenderer> renderer;
    Ref<MeshFilter> filter;
    std::vector<Ref<Sprite>> sprites;
    std::vector<Ref<Mesh>> meshes;
};

TEST_F(FrameAnimationsTest, ASinglePassThatResetsGivesBackWhatWasShownAndCallsItsEnd)
{
    const Ref<SpriteFrameAnim> anim = SpriteAnim(SpriteFrameAnim::RunningType::OnceReset, 8);
    int ends = 0;
    anim->endCallBack = {renderer, [&ends] { ++ends; }};
    anim->Play();
    // Play shows the first frame at once, without waiting for a step.
    EXPECT_EQ(renderer->sprite, sprites[0]);

    // At 12 frames a second, each quarter second is 3 frames: 3, 6, then 9, past the 8 frames.
    Step(2, quarter);
    EXPECT_EQ(renderer->sprite, sprites[6]);
    EXPECT_EQ(ends, 0);
    Step(1, quarter);
    EXPECT_EQ(renderer->sprite, before);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(anim->isPlaying());
    // The time since the end starts at 0 in the very step that ends the pass, and grows by a
    // quarter second in the next. The end must not be called again meanwhile.
    EXPECT_FLOAT_EQ(anim->overTime(), 0);
    Step(1, quarter);
    EXPECT_FLOAT_EQ(anim->overTime(), quarter);
    EXPECT_EQ(ends, 1);

    const Ref<MeshFrameAnim> meshAnim = MeshAnim(MeshFrameAnim::RunningType::OnceReset, 4);
    meshAnim->Play();
    EXPECT_EQ(filter->mesh, meshes[0]);
    Step(1, quarter);
    EXPECT_EQ(filter->mesh, meshes[3]);
    Step(1, quarter);
    EXPECT_EQ(filter->mesh, beforeMesh);
}

TEST_F(FrameAnimationsTest, FrameFunctionsFireOnceEachAlsoForSkippedFrames)
{
    const Ref<SpriteFrameAnim> anim = SpriteAnim(SpriteFrameAnim::RunningType::Loop, 6);
    std::vector<int> fired;
    for (int frame = 0; frame < 6; ++frame)
        anim->AddFrameFunc(frame, {renderer, [&fired, frame](Ref<SpriteFrameAnim>) { fired.push_back(frame); }});
    // Slowed down before playing, so that the first step advances by exactly one frame and nothing
    // is skipped yet.
    anim->SetSpeed(4);
    anim->Play();
    EXPECT_EQ(fired, (std::vector<int>{0}));

    // At 4 frames a second a quarter second is one frame; at 12, three, so that frames 2 and 3 are skipped.
    Step(1, quarter);
    EXPECT_EQ(fired, (std::vector<int>{0, 1}));
    anim->SetSpeed(12);
    Step(1, quarter);
    EXPECT_EQ(anim->currentFrame(), 4);
    // Going from frame 1 to 4 in one step also fires the functions of 2 and 3, in their order.
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 3, 4}));

    // Later passes fire nothing.
    anim->SetSpeed(4);
    // Twelve more frames run through the end of the loop twice, yet 5 is the only frame that had
    // not fired before.
    Step(12, quarter);
    EXPECT_EQ(fired, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(FrameAnimationsTest, PlayingNothingOnlyCallsTheEnd)
{
    const Ref<SpriteFrameAnim> anim = SpriteAnim(SpriteFrameAnim::RunningType::Loop, 0);
    int ends = 0;
    anim->endCallBack = {renderer, [&ends] { ++ends; }};
    // With no frames there is nothing to show: Play calls the end at once, even for a loop, and
    // leaves the sprite alone.
    anim->Play();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(renderer->sprite, before);
}

TEST_F(FrameAnimationsTest, APauseResumesAtItsFrameWhateverTheSpeedDidMeanwhile)
{
    struct Case {
        // The speed set during the pause; 0 stands for leaving it unchanged.
        float speedWhilePaused;
    };
    for (const Case& c : {Case{0}, {12}, {24}, {4}}) {
        const Ref<MeshFrameAnim> anim = MeshAnim(MeshFrameAnim::RunningType::Loop, 16);
        anim->Play();
        // 12 frames a second, so frame 3 after a quarter second; paused there, 2 seconds pass.
        Step(1, quarter);
        anim->Pause();
        Step(4, quarter);
        if (c.speedWhilePaused > 0)
            anim->SetSpeed(c.speedWhilePaused);
        Step(4, quarter);
        anim->Resume();
        // A step of no length refreshes the mesh and leaves the frame where the resume put it.
        Step(1, 0);
        EXPECT_EQ(anim->currentFrame(), 3) << c.speedWhilePaused;
        EXPECT_EQ(filter->mesh, meshes[3]) << c.speedWhilePaused;
    }
}

TEST_F(FrameAnimationsTest, PlayingAtAFrameShowsItAndTheNextStepAnnouncesTheSwitchFromTheFrameLastShown)
{
    const Ref<MeshFrameAnim> anim = MeshAnim(MeshFrameAnim::RunningType::Loop, 16);
    std::vector<std::pair<int, int>> switches;
    anim->onSwitchFrame.Add(
        anim->GetNode(), [&switches](int last, int current, Ref<MeshFilter>) { switches.emplace_back(last, current); });
    anim->PlayAtFrame(5);
    EXPECT_EQ(anim->currentFrame(), 5);
    EXPECT_EQ(filter->mesh, meshes[5]);
    EXPECT_TRUE(switches.empty()) << "the call itself raises nothing";
    Step(1, 0);
    // The switch comes from -1, as no step had shown a frame before.
    EXPECT_EQ(switches, (std::vector<std::pair<int, int>>{{-1, 5}}));

    // Played once, then played again at another frame: the switch comes from the frame that the last step showed.
    Step(1, quarter);
    // A quarter second at 12 frames a second adds 3 to the frame played at.
    EXPECT_EQ(anim->currentFrame(), 8);
    anim->PlayAtFrame(2);
    Step(1, 0);
    EXPECT_EQ(switches.back(), (std::pair<int, int>{8, 2}));
}

TEST_F(FrameAnimationsTest, ASpritePlayedAtAFrameCountsThatFrameAsShownAndFiresOnlyItsFunction)
{
    const Ref<SpriteFrameAnim> anim = SpriteAnim(SpriteFrameAnim::RunningType::Loop, 16);
    std::vector<int> fired;
    // Gives each of the 16 frames a function that records its number, so that both missed and
    // surplus calls show up.
    for (int frame = 0; frame < 16; ++frame)
        anim->AddFrameFunc(frame, {renderer, [&fired, frame](Ref<SpriteFrameAnim>) { fired.push_back(frame); }});
    std::vector<std::pair<int, int>> switches;
    anim->onSwitchFrame.Add(
        renderer, [&switches](int last, int current, Ref<SpriteFrameAnim>) { switches.emplace_back(last, current); });
    // Frame 0 at the play; 12 frames a second, so frame 3 after a quarter second, from a last frame of none.
    anim->Play();
    Step(1, quarter);
    ASSERT_EQ(anim->currentFrame(), 3);
    // Play leaves no last frame behind, so the step to frame 3 has nothing to catch up from and
    // passes over 1 and 2.
    ASSERT_EQ(fired, (std::vector<int>{0, 3}));

    anim->PlayAtFrame(8);
    EXPECT_EQ(renderer->sprite, sprites[8]);
    // Unlike the mesh animation, this one takes the frame played at as its last frame already, so
    // the step sees no change and announces nothing.
    Step(1, 0);
    EXPECT_EQ(switches, (std::vector<std::pair<int, int>>{{-1, 0}, {-1, 3}})) << "no switch to the frame played at";
    EXPECT_EQ(fired, (std::vector<int>{0, 3, 8})) << "the frames between 3 and 8 were never reached";

    Step(1, quarter);
    EXPECT_EQ(switches.back(), (std::pair<int, int>{8, 11}));
    // Now there is a last frame, 8, so the skipped frames 9 and 10 fire along with 11.
    EXPECT_EQ(fired, (std::vector<int>{0, 3, 8, 9, 10, 11}));
}

TEST_F(FrameAnimationsTest, ASpeedChangeKeepsTheFrameAndChangesTheRate)
{
    const Ref<SpriteFrameAnim> anim = SpriteAnim(SpriteFrameAnim::RunningType::Loop, 16);
    anim->Play();
    Step(1, quarter);
    EXPECT_EQ(anim->currentFrame(), 3);
    anim->SetSpeed(24);
    // The clock stands still here, so a different frame could come only from the change of speed.
    Step(1, 0);
    EXPECT_EQ(anim->currentFrame(), 3);
    Step(1, quarter);
    // At 24 frames a second the quarter adds 6 to frame 3.
    EXPECT_EQ(anim->currentFrame(), 9);

    // A paused sprite animation resumes where it paused too.
    anim->Pause();
    Step(2, quarter);
    // The speed is changed during the pause as well, so both adjustments have to work together.
    anim->SetSpeed(12);
    anim->Resume();
    Step(1, 0);
    EXPECT_EQ(anim->currentFrame(), 9);

    // A jump moves the frame at once; the sprite follows at the next step.
    anim->JumpFrame(2);
    EXPECT_EQ(anim->currentFrame(), 11);
    EXPECT_EQ(renderer->sprite, sprites[9]);
    Step(1, 0);
    EXPECT_EQ(renderer->sprite, sprites[11]);
}

TEST_F(FrameAnimationsTest, ASpriteRotateSpinsAboutItsOwnForwardAxis)
{
    const Ref<Node> node = Node::Create("Spinner");
    node->Add<framework::SpriteRotate>()->rotateSpeed = 0.9f;
    // 90 degrees a second, for half a second.
    Step(5, 0.1f);
    // The spin is about z, so the turn of 45 degrees appears there and x stays at 0.
    EXPECT_NEAR(node->LocalEuler().z, 45, 1e-3f);
    EXPECT_NEAR(node->LocalEuler().x, 0, 1e-3f);
}

TEST_F(FrameAnimationsTest, FollowersTakeTheSameFrameAndKeepTheirPictureOnAStop)
{
    const Ref<SpriteFrameAnim> anim = SpriteAnim(SpriteFrameAnim::RunningType::Loop, 8);
    const Ref<Node> followerNode = Node::Create("Follower");
    const Ref<SpriteRenderer> own = followerNode->Add<SpriteRenderer>();
    const Ref<framework::SpriteFrameAnimChildObject> follower =
        followerNode->Add<framework::SpriteFrameAnimChildObject>();
    follower->parent = anim;
    follower->targetSpriteRenderer = own;
    const std::vector<Ref<Sprite>> ownSprites = Sprites(3);
    // Three sprites for an animation of eight frames, so that later frames find no sprite of their
    // own in the follower.
    follower->sourceSprite = ownSprites;
    // Runs one frame with the follower fully set up, before its parent starts to play.
    Step(1, 0);

    framework::SpriteFrameAnimChild child;
    const Ref<Node> childNode = Node::Create("Child");
    child.spriteRenderer = childNode->Add<SpriteRenderer>();
    // The library is keyed by frame number and holds a sprite for frame 1 alone.
    child.spriteLib.emplace(1, ownSprites[0]);
    // The child is no component and hears of switches just through this call. It is captured by
    // reference, so it has to outlive the steps below.
    anim->onSwitchFrame.Add(childNode, [&child](int last, int current, Ref<SpriteFrameAnim> from) {
        child.ParentSwitchSprite(last, current, from);
    });

    anim->Play();
    // An eighth of a second at 12 frames a second is 1.5 frames, which counts as frame 1.
    Step(1, 1.0f / 8);
    EXPECT_EQ(anim->currentFrame(), 1);
    EXPECT_EQ(own->sprite, ownSprites[1]);
    EXPECT_EQ(child.spriteRenderer->sprite, ownSprites[0]);

    // Frames beyond the follower's three keep its last; the child has no sprite for them.
    Step(1, quarter);
    EXPECT_EQ(anim->currentFrame(), 4);
    EXPECT_EQ(own->sprite, ownSprites[1]);
    EXPECT_FALSE(child.spriteRenderer->sprite);

    std::vector<int> switches;
    // Added after the steps above, so it records just the switch that the stop raises. That switch
    // carries -1, for no frame, and the follower must not take it as a reason to clear its
    // picture.
    anim->onSwitchFrame.Add(childNode,
                            [&switches](int, int current, Ref<SpriteFrameAnim>) { switches.push_back(current); });
    anim->Stop();
    EXPECT_EQ(switches, (std::vector<int>{-1}));
    EXPECT_EQ(own->sprite, ownSprites[1]);
}

TEST_F(FrameAnimationsTest, APackagePlaysOneOfItsAnimationsAtATime)
{
    const Ref<SpriteFrameAnim> walk = SpriteAnim(SpriteFrameAnim::RunningType::Loop, 4);
    // A second animation on the same node. It is given no renderer of its own here and gets one
    // through the package.
    const Ref<SpriteFrameAnim> jump = walk->GetNode()->Add<SpriteFrameAnim>();
    jump->Init(SpriteFrameAnim::RunningType::Loop, Sprites(2));
    framework::SpriteFrameAnimPackage package;
    package.Add(std::vector{walk, jump});
    package.SetTargetSprite(renderer);

    std::vector<int> switches;
    package.onSwitchFrame.Add(renderer,
                              [&switches](int, int current, Ref<SpriteFrameAnim>) { switches.push_back(current); });
    package.Play(walk);
    package.Play(jump);
    EXPECT_FALSE(walk->isPlaying());
    EXPECT_TRUE(jump->isPlaying());
    // The renderer is shared by both animations, so it must show the first sprite of the one
    // played last.
    EXPECT_EQ(renderer->sprite, jump->spriteArray[0]);
    // Every other member stops, playing or not: walk starts and jump stops, then walk stops and jump starts.
    EXPECT_EQ(switches, (std::vector<int>{0, -1, -1, 0}));

    package.Pause();
    // The package answers for the animation that it is playing, here jump.
    EXPECT_TRUE(package.isPause());
    package.Resume();
    EXPECT_FALSE(package.isPause());
}

// The image animation is set up through its fields rather than through Init. It also runs without
// being told to play, as the first test below shows by stepping right after the setup.
class ImageFrameAnimTest : public FrameAnimationsTest {
protected:
    Ref<ImageFrameAnim> ImageAnim(ImageFrameAnim::RunningType type, int frames)
    {
        Step(1, 0);
        const Ref<Node> node = Spawn("{name: Image, Image: {}}");
        image = node->Get<Image>();
        const Ref<ImageFrameAnim> anim = node->Add<ImageFrameAnim>();
        anim->targetImage = image;
        anim->runningType = type;
        // Lets the animation switch the image off when it ends, which the tests below look for.
        anim->controlImageEnable = true;
        sprites = Sprites(frames);
        anim->SetSpriteArray(sprites);
        return anim;
    }

    Ref<Image> image;
};

TEST_F(ImageFrameAnimTest, ASinglePassThatDisablesHidesTheImageAtItsEnd)
{
    // 8 frames at 16 a second: the frame number reaches 8 after half a second.
    const Ref<ImageFrameAnim> anim = ImageAnim(ImageFrameAnim::RunningType::OnceDisable, 8);
    // Seven steps of one frame each reach the last sprite while the animation still plays. The end
    // comes with the eighth step, not with the showing of the last frame.
    Step(7, sixteenth);
    EXPECT_EQ(image->GetSprite(), sprites[7]);
    EXPECT_TRUE(anim->isPlaying());
    Step(1, sixteenth);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(image->IsEnabled());
    EXPECT_FLOAT_EQ(anim->timer(), 0);
    // The image took the frame's size.
    EXPECT_EQ(image->GetRectTransform()->LocalRect().Size(), Vector2(11, 4));
}

TEST_F(ImageFrameAnimTest, StoppingAtTheLoopsEndFinishesThePassUnderWay)
{
    // Told to stop in its second pass, a loop of 4 frames stops when the frame number reaches 8, not at once.
    const Ref<ImageFrameAnim> anim = ImageAnim(ImageFrameAnim::RunningType::Loop, 4);
    anim->SetPlaying(true);
    Step(5, sixteenth);
    // Frame number 5 in a loop of 4 shows sprite 5 - 4 = 1, in the second pass.
    EXPECT_EQ(image->GetSprite(), sprites[1]);
    // A pause holds the frame; the clock goes on from there.
    anim->Pause();
    Step(3, sixteenth);
    anim->Resume();
    // The three paused steps must not count. Otherwise the frame number would be 8, and sprite 0
    // would show.
    EXPECT_EQ(image->GetSprite(), sprites[1]);
    anim->StopOnLoopEnd();
    // The frame number goes from 5 to 7, the last frame of the second pass, and the next step
    // completes that pass.
    Step(2, sixteenth);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_EQ(image->GetSprite(), sprites[3]);
    Step(1, sixteenth);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(image->IsEnabled());

    // Started again, it stops at the end of its first pass.
    image->SetEnabled(true);
    anim->SetPlaying(true);
    // StopOnLoopEnd is not called again, but the request still holds: the loop runs through frames
    // 1 to 3 and stops when the number reaches 4.
    Step(3, sixteenth);
    EXPECT_TRUE(anim->isPlaying());
    Step(1, sixteenth);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(image->GetSprite(), sprites[0]);
}

TEST_F(ImageFrameAnimTest, AnEndStartsTheClockOverWholeAndANegativeFrameShowsTheFirst)
{
    // Two jumps bring a single pass of 4 frames to its end at the second step; started again, it counts from 0.
    const Ref<ImageFrameAnim> anim = ImageAnim(ImageFrameAnim::RunningType::OnceContinue, 4);
    anim->JumpToNextFrame();
    anim->JumpToNextFrame();
    // The two jumps give frame 2, this step 3, and the next one 4, where the pass ends.
    Step(1, sixteenth);
    EXPECT_EQ(image->GetSprite(), sprites[3]);
    Step(1, sixteenth);
    EXPECT_FALSE(anim->isPlaying());
    anim->SetPlaying(true);
    Step(1, sixteenth);
    // If the two jumps still counted after the restart, sprite 3 would show here.
    EXPECT_EQ(image->GetSprite(), sprites[1]);

    // Running backwards, a loop holds at its first frame rather than wrapping round to its last.
    anim->runningType = ImageFrameAnim::RunningType::Loop;
    anim->SetSpeed(-16);
    // Three steps at -16 frames a second take the frame number below 0, where there is no sprite
    // to pick.
    Step(3, sixteenth);
    EXPECT_EQ(image->GetSprite(), sprites[0]);
}

} // namespace
} // namespace ringpath
