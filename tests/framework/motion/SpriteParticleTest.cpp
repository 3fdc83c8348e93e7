/*
 * Steps pooled sprite copies through time and checks where, how large and how opaque they are. A
 * trail keeps its copies under the emitter's node, or under a shared world root when worldSpace is
 * set; one-shot copies live under the singleton's node. Copies are reused slots, so a test watches
 * a slot being switched on and off. Ages are counted in frames of a sixteenth of a second.
 */
#include "framework/motion/SpriteParticle.h"

#include "engine/render/Sprite.h"
#include "engine/render/world/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using framework::SpriteParticle;
using framework::SpriteParticleDataModule;
using framework::SpriteParticleOnce;
using framework::SpriteParticleOnceDataModule;

// A power of two, so sums of frames are exact in floating point and 16 of them make exactly one
// second.
constexpr float sixteenth = 0.0625f;

// Gets the share of the copy's life that has passed, not its age in seconds.
float Fade(float t)
{
    return 1 - t;
}
float Grow(float t)
{
    return 1 + t;
}

class SpriteParticleTest : public EngineTest {
protected:
    Ref<SpriteParticle> Emitter(int poolSize)
    {
        const Ref<Node> node = Node::Create("Emitter");
        node->SetPosition({1, 2, 0});
        node->Add<SpriteRenderer>()->sprite = Sprite::Placeholder();
        const Ref<SpriteParticle> emitter = node->Add<SpriteParticle>();
        // A copy every 2 frames, each living 16, would show about 8 at once; a smaller pool has to
        // reuse copies that are still fading.
        emitter->Init({.poolSize = poolSize, .interval = 0.125f, .lifeTime = 1, .alphaFunction = Fade});
        return emitter;
    }

    static Ref<SpriteRenderer> Copy(const Ref<SpriteParticle>& emitter, int index)
    {
        return emitter->GetNode()->Find("rendererUnit" + std::to_string(index))->Get<SpriteRenderer>();
    }

    static int Showing(const Ref<SpriteParticle>& emitter)
    {
        int count = 0;
        for (const Ref<Node>& child : emitter->GetNode()->Children())
            count += child->IsActiveSelf();
        return count;
    }
};

TEST_F(SpriteParticleTest, ATrailReusesItsOldestCopyWhileItStillFades)
{
    const Ref<SpriteParticle> emitter = Emitter(4);
    emitter->Play();
    // The first copy comes at the first frame, then one every 0.125 s, that is every other frame.
    Step(1, sixteenth);
    EXPECT_EQ(Showing(emitter), 1);
    EXPECT_EQ(Copy(emitter, 0)->GetNode()->Position(), Vector3(1, 2, 0.001f));
    EXPECT_EQ(Copy(emitter, 0)->sprite, emitter->GetNode()->Get<SpriteRenderer>()->sprite);
    for (int frame = 2; frame <= 9; ++frame) {
        Step(1, sixteenth);
        EXPECT_LE(Showing(emitter), 4) << frame;
    }
    // The fifth copy, at frame 9, took the first's place: it is new, and the second has aged 6 frames.
    EXPECT_EQ(Showing(emitter), 4);
    EXPECT_FLOAT_EQ(Copy(emitter, 0)->color.a, 1);
    // Made at frame 3, it is 6/16 s old at frame 9, so its alpha is 1 - 0.375 = 0.625.
    EXPECT_FLOAT_EQ(Copy(emitter, 1)->color.a, 1 - 6 * sixteenth);

    // Stopped, the copies live out their second and go.
    emitter->Stop();
    // The youngest copy dates from frame 9 and lives 16 frames; one more step takes it past its
    // end.
    Step(17, sixteenth);
    EXPECT_EQ(Showing(emitter), 0);
}

TEST_F(SpriteParticleTest, AnOffsetTimeMakesACopyYoungerAndWorldSpaceLeavesItBehind)
{
    const Ref<Node> node = Node::Create("Emitter");
    const Ref<SpriteParticle> emitter = node->Add<SpriteParticle>();
    emitter->Init({.poolSize = 2,
                   .interval = 1,
                   .lifeTime = 1,
                   .alphaFunction = Fade,
                   .scaleFunction = Grow,
                   .worldSpace = true,
                   .extendSizeScale = 1});
    Step(1, sixteenth);
    emitter->SimulateNextUnit({3, 0, 0});
    // The offset of 0.5 s puts off the end by 8 frames: this copy goes after 24 frames, the plain
    // one after 16.
    emitter->SimulateNextUnit({4, 0, 0}, 0.5f);
    const Ref<Node> root = SpriteParticle::worldRoot();
    ASSERT_EQ(root->Children().size(), 2);
    const Ref<Node> plain = root->Children()[0];
    const Ref<Node> younger = root->Children()[1];

    node->SetPosition({10, 0, 0});
    Step(8, sixteenth);
    EXPECT_EQ(plain->Position(), Vector3(3, 0, 0));
    // At half its life Grow gives 1.5; the factor 2 comes with extendSizeScale = 1.
    EXPECT_EQ(plain->LocalScale(), Vector3(2 * 1.5f));
    Step(8, sixteenth);
    EXPECT_FALSE(plain->IsActiveSelf());
    EXPECT_TRUE(younger->IsActiveSelf());
    Step(8, sixteenth);
    EXPECT_FALSE(younger->IsActiveSelf());

    // The copies under the world root go with their emitter.
    node->Destroy();
    Step();
    EXPECT_FALSE(plain);
    EXPECT_FALSE(younger);
}

TEST_F(SpriteParticleTest, AOneShotCopyWaitsShowsAndFreesItsSlot)
{
    const Ref<Node> source = Node::Create("Source");
    source->SetPosition({2, 0, 0});
    source->SetLocalScale(Vector3(2));
    const Ref<SpriteRenderer> renderer = source->Add<SpriteRenderer>();
    renderer->sprite = Sprite::Placeholder();

    const Ref<SpriteParticleOnce> once = SpriteParticleOnce::singleton();
    EXPECT_EQ(SpriteParticleOnce::singleton(), once);
    // The delay is 4 frames and the life 8. The checks at frames 3, 5, 9 and 13 stay clear of the
    // exact boundaries at 4 and 12.
    once->Add({.renderer = renderer,
               .delayTime = 0.25f,
               .lifeTime = 0.5f,
               .alphaFunction = Fade,
               .scaleFunction = Grow,
               .ancherOffset = {0, 1, 0}});
    const Ref<Node> unit = once->GetNode()->Find("rendererUnit0");
    EXPECT_EQ(unit->Position(), Vector3(2, 1, 0));
    // The unit stands at the anchor while its sprite child stays over the source, so scaling the
    // unit grows the picture about the anchor.
    EXPECT_EQ(unit->Find("sprite")->Position(), Vector3(2, 0, 0));
    EXPECT_EQ(unit->Find("sprite")->Get<SpriteRenderer>()->sprite, renderer->sprite);

    Step(3, sixteenth);
    EXPECT_FALSE(unit->IsActiveSelf());
    Step(2, sixteenth);
    EXPECT_TRUE(unit->IsActiveSelf());

    // The source goes: its last scale serves. Nine frames after the order the copy is 0.3125 s, 0.625 of its life, old.
    source->Destroy();
    Step(4, sixteenth);
    EXPECT_TRUE(unit->IsActiveSelf());
    EXPECT_EQ(unit->LocalScale(), Vector3(2 * 1.625f));
    Step(4, sixteenth);
    EXPECT_FALSE(unit->IsActiveSelf());
}

TEST_F(SpriteParticleTest, ACopyWithoutALifeShowsItsEndOnceAndGoes)
{
    const Ref<SpriteRenderer> renderer = Node::Create("Source")->Add<SpriteRenderer>();
    const Ref<SpriteParticleOnce> once = SpriteParticleOnce::singleton();
    // With a life of 0 the share passed would be 0/0; it has to count as 1, so that Fade gives 0
    // for the one frame shown.
    once->Add({.renderer = renderer, .delayTime = sixteenth, .lifeTime = 0, .alphaFunction = Fade});
    const Ref<Node> unit = once->GetNode()->Find("rendererUnit0");
    Step(1, sixteenth);
    EXPECT_TRUE(unit->IsActiveSelf());
    EXPECT_EQ(unit->Find("sprite")->Get<SpriteRenderer>()->color.a, 0) << "the fade's end, not 0/0";
    Step(1, sixteenth);
    EXPECT_FALSE(unit->IsActiveSelf());
}

TEST_F(SpriteParticleTest, AnOrderWithEverySlotBusyIsDropped)
{
    const Ref<SpriteRenderer> renderer = Node::Create("Source")->Add<SpriteRenderer>();
    const Ref<SpriteParticleOnce> once = SpriteParticleOnce::singleton();
    for (int i = 0; i < SpriteParticleOnce::poolSize; ++i)
        once->Add({.renderer = renderer, .lifeTime = 1, .startColor = Color::red});
    // Every slot was taken in this same frame, so none has ended; a blue copy below would mean
    // that this order replaced a running one.
    once->Add({.renderer = renderer, .lifeTime = 1, .startColor = Color::blue});
    Step();
    for (const Ref<Node>& unit : once->GetNode()->Children()) {
        EXPECT_TRUE(unit->IsActiveSelf());
        EXPECT_EQ(unit->Find("sprite")->Get<SpriteRenderer>()->color, Color::red);
    }
}

} // namespace
} // namespace ringpath
