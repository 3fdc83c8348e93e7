/*
 * Tests the hub through which game systems raise events and call services, and the handles to
 * living objects that it keeps. Two listeners write into one shared list, from which a test reads
 * who was called, how often and in what order. The hub belongs to a launch and is replaced with
 * it, attachments included.
 */
#include "game/hub/GameContent.h"

#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

/// Writes down each call, and can change the hook that it listens to while it is called.
class Listener : public Object {
public:
    // The list is held by reference, so it is common to the listeners and must outlive them.
    Listener(std::vector<std::string>& calls, std::string name) : calls(calls), name(std::move(name)) {}

    void OnEnd(GameContext& context)
    {
        calls.push_back(name);
        EXPECT_EQ(&context, &GameContent::Context());
        // The name is recorded first, so a call still shows in the list when this callback throws.
        if (whileCalled)
            whileCalled();
    }
    void OnHealth(GameContext&, Ref<Body>) { calls.push_back(name); }
    // Returns null on purpose: the recorded text alone proves that the provider was reached with
    // its arguments.
    Ref<Body> Create(GameContext&, CreateBodyArgs args)
    {
        calls.push_back(name + " makes " + args.BodyName + std::to_string(args.camp));
        return nullptr;
    }

    std::function<void()> whileCalled;

private:
    std::vector<std::string>& calls;
    std::string name;
};

class GameContentTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        a.emplace(calls, "A");
        b.emplace(calls, "B");
    }

    static GameEvent<>& Ending() { return GameContent::battleContent().UOnEndBattle; }

    std::vector<std::string> calls;
    // Objects belong to a launch, so they are made after it.
    std::optional<Listener> a, b;
};

TEST_F(GameContentTest, AHookWithoutListenersDoesNothingButAServiceWithoutProviderFails)
{
    GameContent::Run(Ending());
    GameContent::Run(GameContent::battleContent().UOnHealthChanged, Ref<Body>());
    GameContent::Run(GameContent::itemContent().TryRecordObtain, nullptr, nullptr, nullptr, 3);
    // A service owes its caller a result, so with no provider the call throws, where an event
    // would pass silently.
    EXPECT_THROW(GameContent::Run(GameContent::bodyContent().CreateBody, CreateBodyArgs{"wolf", 0}), MissingReference);

    GameContent::bodyContent().CreateBody.Add(&*a, &Listener::Create);
    EXPECT_FALSE(GameContent::Run(GameContent::bodyContent().CreateBody, CreateBodyArgs{"wolf", 1}));
    EXPECT_THAT(calls, testing::ElementsAre("A makes wolf1"));
}

TEST_F(GameContentTest, ListenersAreCalledInOrderAsTheListStoodWhenTheRaiseBegan)
{
    Listener late{calls, "late"};
    Ending().Add(&*a, &Listener::OnEnd);
    Ending().Add(&*b, &Listener::OnEnd);
    // A removes itself and attaches another listener in the middle of the raise. B must not be
    // skipped because the list moved up, and the newcomer has to wait for the next raise.
    a->whileCalled = [&] {
        Ending().Remove(&*a, &Listener::OnEnd);
        Ending().Add(&late, &Listener::OnEnd);
    };
    GameContent::Run(Ending());
    EXPECT_THAT(calls, testing::ElementsAre("A", "B"));

    calls.clear();
    GameContent::Run(Ending());
    EXPECT_THAT(calls, testing::ElementsAre("B", "late"));
}

TEST_F(GameContentTest, EachAttachmentIsCalledAndOneDetachRemovesOne)
{
    GameEvent<Ref<Body>>& health = GameContent::battleContent().UOnHealthChanged;
    health.Add(&*a, &Listener::OnHealth);
    health.Add(&*a, &Listener::OnHealth);
    // B was never attached, so this removal changes nothing and both of A's attachments remain.
    health.Remove(&*b, &Listener::OnHealth);
    GameContent::Run(health, Ref<Body>());
    // Two calls come from the first raise and one from the second, which makes three in total
    // further down.
    EXPECT_EQ(calls.size(), 2);

    health.Remove(&*a, &Listener::OnHealth);
    GameContent::Run(health, Ref<Body>());
    EXPECT_EQ(calls.size(), 3);
    health.Remove(&*a, &Listener::OnHealth);
    EXPECT_TRUE(health.IsEmpty());
}

TEST_F(GameContentTest, AListenersErrorEndsTheRaiseAndReachesTheRaiser)
{
    Ending().Add(&*a, &Listener::OnEnd);
    Ending().Add(&*b, &Listener::OnEnd);
    a->whileCalled = [] { throw Error("broken"); };
    EXPECT_THROW(GameContent::Run(Ending()), Error);
    // A is recorded before it throws, and B, next in line, is no longer called.
    EXPECT_THAT(calls, testing::ElementsAre("A"));
}

TEST_F(GameContentTest, ASecondCopyOfASystemLeavesTheLivingOneInItsSlot)
{
    // Only the handles matter here, so plain objects stand for the two copies.
    Object living, second;
    Ref<WolfTalentSystem>& slot = GameContent::Context().wolfTalentSystem;
    slot = Ref<WolfTalentSystem>::FromHandle(living.GetHandle());
    // Vacate empties the slot only for the object that it holds, so a discarded second copy cannot
    // unregister the living one.
    GameContext::Vacate(slot, &second);
    EXPECT_EQ(slot.GetHandle(), living.GetHandle());
    GameContext::Vacate(slot, &living);
    EXPECT_FALSE(slot.WasSet());
}

TEST_F(GameContentTest, ADestroyedBlockIsNoLongerTheOneTheHeroIsIn)
{
    // A node stands for the block: only its handle is read.
    const Ref<Node> block = Node::Create("block");
    MapContent& map = GameContent::mapContent();
    map.SetCurrentBlock(Ref<MapBlock>::FromHandle(block.GetHandle()));
    EXPECT_TRUE(map.IsInBlock());
    block->Destroy();
    Step();
    EXPECT_FALSE(map.IsInBlock());
    // The reference still counts as set after its object is gone, so WasSet alone does not tell
    // whether the hero is in a block.
    EXPECT_TRUE(map.currentBlock().WasSet());
}

TEST_F(GameContentTest, EveryLaunchHasAFreshHub)
{
    // The hook still has a listener attached when the launch ends, so an empty one afterwards can
    // only be new.
    Ending().Add(&*a, &Listener::OnEnd);
    // The listeners belong to the old launch and are therefore released before the next one
    // starts.
    a.reset();
    b.reset();
    Relaunch();
    EXPECT_TRUE(GameContent::battleContent().UOnEndBattle.IsEmpty());
}

} // namespace
} // namespace ringpath::game
