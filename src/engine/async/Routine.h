#pragma once

#include "engine/async/Promise.h"
#include "engine/async/Wait.h"
#include "engine/core/Event.h"

namespace ringpath::engine {

/// Stops a routine that was started. It does not keep the routine alive, and an empty one does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Coroutine> state) : state(std::move(state)) {}

    bool IsRunning() const
    {
        const auto routine = state.lock();
        return routine && !routine->IsDone();
    }

    void Stop() const
    {
        if (const auto routine = state.lock())
            routine->Cancel();
    }

private:
    std::weak_ptr<Coroutine> state;
};

/// A coroutine that does nothing until it is handed to `Component::StartRoutine`, and then ends when that host is
/// destroyed or its node is switched off. Awaiting one runs it as a part of the awaiter.
/// Parameters must be taken by value.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::Promise<void> {
        using Promise::Promise;

        Routine get_return_object()
        {
            state->SetFrame(std::coroutine_handle<promise_type>::from_promise(*this));
            return Routine(state);
        }
        std::suspend_always initial_suspend() { return {}; }
    };

    Routine(Routine&&) = default;
    Routine& operator=(Routine&&) = delete;
    /// Cancels one that was never started. An error in that is logged, as a destructor may not throw.
    ~Routine()
    {
        if (!state)
            return;
        try {
            state->Cancel();
        } catch (...) {
            LogCurrentException(nullptr);
        }
    }

    detail::Awaiter<void> operator co_await() && { return {Start(nullptr)}; }

private:
    friend Component;
    using State = std::shared_ptr<detail::CoroutineWith<void>>;

    explicit Routine(State state) : state(std::move(state)) {}

    State Start(Ref<Component> host)
    {
        Require(state != nullptr, "a routine can be started only once");
        State started = std::move(state);
        started->SetHost(host);
        started->Start();
        return started;
    }

    State state;
};

} // namespace ringpath::engine
