/*
 * Checks the order in which an asynchronous state machine calls enter, exit and update handlers,
 * including transitions to the same, an unknown or a further state. Handlers append to a shared
 * list of calls, which is compared as a whole. Their tasks come back completed, so a transition is
 * finished when ChangeState returns and no frames have to be stepped. Failures are checked through
 * the logged errors.
 */
#include "framework/state/AsyncStateMachine.h"

#include "engine/async/Wait.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

// None is what the machine reports before the first transition and again after Clear.
enum class Mood { None, Calm, Angry, Asleep };
RINGPATH_ENUM(Mood, None, Calm, Angry, Asleep)

class AsyncStateMachineTest : public EngineTest {
protected:
    /// Writes down the call, then runs `then`.
    AsyncStateMachine<Mood>::Handler Note(std::string call, std::function<void()> then = nullptr)
    {
        // Each handler is bound to the owner object. Returning a completed task keeps the whole
        // transition inside the calling statement.
        return {&owner, [this, call, then]() -> Task {
                    calls.push_back(call);
                    if (then)
                        then();
                    return Task::Completed();
                }};
    }
    void Add(Mood mood, const std::string& name)
    {
        machine.AddState(mood, Note("enter " + name), Note("exit " + name), Note("update " + name));
    }

    // Members are destroyed in reverse order, so the machine goes before the owner and the list
    // its handlers refer to.
    Object owner;
    std::vector<std::string> calls;
    AsyncStateMachine<Mood> machine;
};

TEST_F(AsyncStateMachineTest, ATransitionLeavesTheOldStateAndEntersTheNew)
{
    EXPECT_EQ(machine.CurrentState(), Mood::None);
    Add(Mood::Calm, "calm");
    machine.AddState(Mood::Angry, Note("first angry"));
    // Registering Angry again replaces the earlier handlers, which is why "first angry" is missing
    // from the calls.
    Add(Mood::Angry, "angry");
    EXPECT_TRUE(machine.ChangeStateAsync(Mood::Calm).HasSucceeded());
    EXPECT_TRUE(WasLogged("[StateMachine] 切换状态: None -> Calm"));
    machine.Update();
    machine.ChangeState(Mood::Angry);
    // Changing to the current state is a full transition: angry is left and entered once more.
    machine.ChangeState(Mood::Angry);
    EXPECT_EQ(machine.CurrentState(), Mood::Angry);
    EXPECT_THAT(calls, testing::ElementsAre("enter calm", "update calm", "exit calm", "enter angry", "exit angry",
                                            "enter angry"));
}

TEST_F(AsyncStateMachineTest, AnUnregisteredStateIsLoggedAfterTheOldOneWasLeft)
{
    Add(Mood::Calm, "calm");
    machine.ChangeState(Mood::Calm);
    // The exit handler runs before the new state is looked up. When the lookup fails, the current
    // state still reads Calm although its exit has run.
    machine.ChangeState(Mood::Asleep);
    ExpectError("[StateMachine] 未注册的状态: Asleep");
    EXPECT_EQ(machine.CurrentState(), Mood::Calm);
    EXPECT_THAT(calls, testing::ElementsAre("enter calm", "exit calm"));

    // Clear drops the state without calling a handler, and an update in None succeeds with nothing
    // to do, so the count stays at 2.
    machine.Clear();
    EXPECT_EQ(machine.CurrentState(), Mood::None);
    EXPECT_TRUE(machine.UpdateAsync().HasSucceeded());
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AsyncStateMachineTest, ATransitionAskedForWhileEnteringRunsAfterIt)
{
    Add(Mood::Angry, "angry");
    machine.AddState(Mood::Calm,
                     Note("enter calm",
                          [this] {
                              // The request comes while Calm is still being entered, so it waits:
                              // "calm entered" is recorded before "exit calm". Both transitions
                              // are done when the outer ChangeState returns.
                              machine.ChangeState(Mood::Angry);
                              calls.push_back("calm entered");
                          }),
                     Note("exit calm"));
    machine.ChangeState(Mood::Calm);
    EXPECT_EQ(machine.CurrentState(), Mood::Angry);
    EXPECT_THAT(calls, testing::ElementsAre("enter calm", "calm entered", "exit calm", "enter angry"));
}

TEST_F(AsyncStateMachineTest, AHandlerThatThrowsIsLoggedAndTheTransitionGoesOn)
{
    const auto fails = [this](const char* what) {
        // The lambda has no co_await and so is a plain function: the error leaves the call itself
        // and is not carried by a returned task.
        return AsyncStateMachine<Mood>::Handler(&owner, [what]() -> Task { throw Error(what); });
    };
    machine.AddState(Mood::Calm, nullptr, fails("no exit"), fails("no update"));
    machine.AddState(Mood::Angry, fails("no entry"));
    machine.ChangeState(Mood::Calm);
    machine.Update();
    ExpectError("[StateMachine] OnUpdate 异常:Calm no update");
    machine.ChangeState(Mood::Angry);
    // One transition logs two errors, exit then entry, so they are taken together and checked in
    // order.
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    // The exit message names the state being entered, Angry, not the one being left.
    EXPECT_THAT(errors[0], testing::HasSubstr("[StateMachine] OnExit 异常: Angry no exit"));
    EXPECT_THAT(errors[1], testing::HasSubstr("[StateMachine] OnEnter 异常:Angry no entry"));
    EXPECT_EQ(machine.CurrentState(), Mood::Angry);
}

} // namespace
} // namespace ringpath
