/*
 * Checks a synchronous state machine by recording its enter, exit and update callbacks in one
 * list. Its current state is an optional, empty when no state is active, rather than a special
 * enum value. The tests cover repeated and unknown registrations, states removed while current,
 * and a change asked for inside an enter callback.
 */
#include "framework/state/SimpleState.h"

#include "support/EngineTest.h"

namespace ringpath {
namespace {

enum class Speed { Idle, Load, Acting, Death };

class SimpleStateTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The optional delays the object's construction until the base SetUp has run, and it must
        // be filled before Note takes its address.
        owner.emplace();
    }

    Action Note(std::string call)
    {
        return {&*owner, [this, call] { calls.push_back(call); }};
    }
    void Register(Speed state, const std::string& name)
    {
        machine.AddState(state, Note(name + " in"), Note(name + " out"), Note(name + " update"));
    }

    // Declared before the machine and so destroyed after it, since the callbacks held there are
    // bound to this object.
    std::optional<Object> owner;
    SimpleState<Speed> machine;
    std::vector<std::string> calls;
};

TEST_F(SimpleStateTest, ChangingRunsTheOldExitThenTheNewEnterEvenForTheSameState)
{
    Register(Speed::Idle, "idle");
    Register(Speed::Load, "load");
    // A second registration of Load is ignored: the calls below read "load in", not "second load
    // in".
    Register(Speed::Load, "second load");
    machine.AddState(Speed::Death);
    machine.Update();
    EXPECT_FALSE(machine.CurrentState());

    // Load to Load still runs exit and enter. Death has no callbacks, so it passes silently
    // between "load out" and the last "idle in".
    for (Speed state : {Speed::Idle, Speed::Load, Speed::Load, Speed::Death, Speed::Idle})
        machine.ChangeState(state);
    machine.Update();
    EXPECT_THAT(calls, testing::ElementsAre("idle in", "idle out", "load in", "load out", "load in", "load out",
                                            "idle in", "idle update"));
    EXPECT_EQ(machine.CurrentState(), Speed::Idle);
}

TEST_F(SimpleStateTest, AnUnknownStateLeavesTheMachineInNone)
{
    Register(Speed::Idle, "idle");
    machine.ChangeState(Speed::Idle);
    // Idle's exit runs before the change fails, and afterwards no state is current, so the Update
    // adds no call.
    machine.ChangeState(Speed::Acting);
    machine.Update();
    EXPECT_THAT(calls, testing::ElementsAre("idle in", "idle out"));
    EXPECT_FALSE(machine.CurrentState());
}

TEST_F(SimpleStateTest, ARemovedStateStaysCurrentUntilLeft)
{
    Register(Speed::Idle, "idle");
    Register(Speed::Load, "load");
    machine.ChangeState(Speed::Idle);
    // Removing the current state calls nothing and leaves it active: it still gets its update and,
    // on the next change, its exit.
    machine.RemoveState(Speed::Idle);
    machine.Update();
    machine.ChangeState(Speed::Load);
    machine.Clear();
    // Nothing is registered any more, so Idle is not entered, and load's exit appears once.
    machine.ChangeState(Speed::Idle);
    EXPECT_THAT(calls, testing::ElementsAre("idle in", "idle update", "idle out", "load in", "load out"));
}

TEST_F(SimpleStateTest, AnEnterThatChangesStateLeavesItsOwnStateFirst)
{
    // Idle already counts as current while its enter runs, so the change asked for there calls
    // Idle's exit before Load's enter.
    machine.AddState(Speed::Idle, {&*owner, [this] { machine.ChangeState(Speed::Load); }}, Note("idle out"));
    Register(Speed::Load, "load");
    machine.ChangeState(Speed::Idle);
    EXPECT_THAT(calls, testing::ElementsAre("idle out", "load in"));
}

} // namespace
} // namespace ringpath
