#pragma once

#include "engine/async/AsyncSemaphore.h"
#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Ordered.h"

#include <memory>

namespace ringpath::framework {

/// One registered state of an `AsyncStateMachine`, with its optional handlers.
template <class T>
struct AsyncStateNode {
    using Handler = Callback<Task()>;

    T State;
    Handler OnEnter;
    Handler OnExit;
    Handler OnUpdate;
};

/// A state machine keyed by an enumeration whose handlers return tasks. The handlers are started, never awaited; only
/// the admission of a transition is, one at a time, so a transition asked for while another runs (from inside a
/// handler) runs once that one has finished. A handler's error is logged and stops nothing; an error that its task
/// carries later is not the machine's. Changing to the current state runs its exit and enter again.
template <NamedEnum T>
class AsyncStateMachine {
public:
    using Handler = typename AsyncStateNode<T>::Handler;

    /// Replaces the node registered earlier for the same state.
    void AddState(T state, Handler onEnter = nullptr, Handler onExit = nullptr, Handler onUpdate = nullptr)
    {
        machine->states.insert_or_assign(state, std::make_shared<AsyncStateNode<T>>(
                                                    state, std::move(onEnter), std::move(onExit), std::move(onUpdate)));
    }

    /// A state never registered is logged: the current state has been left by then, but stays current.
    Task ChangeStateAsync(T newState) { return Transition(machine, newState); }
    void ChangeState(T newState) { ChangeStateAsync(newState); }

    /// For the owner to call, once a frame as a rule. It does not wait for a transition.
    Task UpdateAsync() const
    {
        if (const std::shared_ptr<AsyncStateNode<T>> current = machine->current)
            Call(current->OnUpdate, "[StateMachine] OnUpdate 异常:", current->State);
        return Task::Completed();
    }
    void Update() const { UpdateAsync(); }

    /// Leaves no current state; a transition under way is not disturbed.
    void Clear()
    {
        machine->states.clear();
        machine->current = nullptr;
    }

    /// The zero value while there is none.
    T CurrentState() const { return machine->current ? machine->current->State : T{}; }

private:
    struct Machine {
        OrderedMap<T, std::shared_ptr<AsyncStateNode<T>>> states;
        std::shared_ptr<AsyncStateNode<T>> current;
        AsyncSemaphore transitionLock{1, 1};
    };

    /// `complaint` opens the error's log line, which goes on with the state, the message and the trace.
    static void Call(const Handler& handler, std::string_view complaint, T state)
    {
        if (!handler)
            return;
        try {
            // Started, not awaited.
            handler();
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            Log::Error("{}{} {}\n{}", complaint, state, MessageOf(error), TraceOf(error));
        }
    }

    /// The machine may be dropped while a transition waits its turn.
    static Task Transition(std::shared_ptr<Machine> machine, T newState)
    {
        co_await machine->transitionLock.Acquire();
        try {
            const std::shared_ptr<AsyncStateNode<T>> leaving = machine->current;
            Log::Info("[StateMachine] 切换状态: {} -> {}", leaving ? leaving->State : T{}, newState);
            if (leaving)
                Call(leaving->OnExit, "[StateMachine] OnExit 异常: ", newState);
            const auto found = machine->states.find(newState);
            if (found == machine->states.end()) {
                Log::Error("[StateMachine] 未注册的状态: {}", newState);
            } else {
                machine->current = found->second;
                Call(machine->current->OnEnter, "[StateMachine] OnEnter 异常:", newState);
            }
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            Log::Error("[StateMachine] 切换状态异常: {} {}\n{}", newState, MessageOf(error), TraceOf(error));
        }
        machine->transitionLock.Release();
    }

    std::shared_ptr<Machine> machine = std::make_shared<Machine>();
};

} // namespace ringpath::framework
