#pragma once

#include "engine/async/Promise.h"
#include "engine/async/Wait.h"

namespace ringpath::engine {

template <class T>
class CompletionSource;

/// A coroutine that starts when it is called and runs on by itself: await it, keep it, or drop it. An error that
/// nobody takes is logged. A method of a component pins that component, and a method of an object with
/// `shared_from_this` keeps it alive.
///
/// When the scene unloads it is cancelled, unless its component is kept across scenes; a task that is being awaited
/// shares the fate of its awaiter. Parameters must be taken by value.
template <class T>
class TaskOf {
public:
    struct promise_type : detail::Promise<T> {
        using detail::Promise<T>::Promise;

        TaskOf get_return_object()
        {
            this->state->SetFrame(std::coroutine_handle<promise_type>::from_promise(*this));
            return TaskOf(this->state);
        }
        detail::StartAtOnce initial_suspend() { return {}; }
    };

    /// A task that has already succeeded, with a default result.
    TaskOf() : TaskOf(std::make_shared<detail::CoroutineWith<T>>())
    {
        if constexpr (!std::is_void_v<T>)
            state->result.emplace();
        state->Finish();
    }

    static TaskOf Completed() { return {}; }

    bool IsDone() const { return state->IsDone(); }
    bool HasSucceeded() const { return state->GetStatus() == Coroutine::Status::Succeeded; }
    bool HasFailed() const { return state->GetStatus() == Coroutine::Status::Failed; }
    bool WasCancelled() const { return state->GetStatus() == Coroutine::Status::Cancelled; }

    /// What a finished task gave, or else throws what it threw.
    T Result() const
    {
        Require(IsDone(), "the task has not finished");
        return operator co_await().await_resume();
    }

    void Cancel() const { state->Cancel(); }

    /// Lets it outlive its scene, and whoever awaits it.
    TaskOf KeepAcrossScenes() const
    {
        state->KeepAcrossScenes();
        return *this;
    }

    detail::Awaiter<T> operator co_await() const { return {state}; }

private:
    friend CompletionSource<T>;

    explicit TaskOf(std::shared_ptr<detail::CoroutineWith<T>> state) : state(std::move(state)) {}

    std::shared_ptr<detail::CoroutineWith<T>> state;
};

using Task = TaskOf<void>;

/// Runs a coroutine lambda, keeping what it captured alive until it ends.
template <std::invocable Lambda>
std::invoke_result_t<Lambda> RunTask(Lambda lambda)
{
    co_return co_await lambda();
}

/// A task that is finished by hand, once; later outcomes are ignored. Its awaiters resume inside that call.
/// Copies share the task.
template <class T = void>
class CompletionSource {
public:
    TaskOf<T> GetTask() const { return TaskOf<T>(state); }
    bool IsDone() const { return state->IsDone(); }

    template <class... Value>
    void SetResult(Value&&... value) const
    {
        if (IsDone())
            return;
        if constexpr (!std::is_void_v<T>)
            state->result.emplace(std::forward<Value>(value)...);
        state->Finish();
    }

    void SetError(std::exception_ptr error) const
    {
        if (IsDone())
            return;
        state->SetError(std::move(error));
        state->Finish();
    }

    void Cancel() const { state->Cancel(); }

private:
    std::shared_ptr<detail::CoroutineWith<T>> state = std::make_shared<detail::CoroutineWith<T>>();
};

} // namespace ringpath::engine
