#pragma once

#include "engine/async/Coroutine.h"

#include <optional>

namespace ringpath::engine::detail {

// What the compiler needs in order to turn a function into a task or a routine.

template <class T>
struct CoroutineWith : Coroutine {
    std::optional<T> result;
};

template <>
struct CoroutineWith<void> : Coroutine {};

template <class T>
class PromiseBase {
public:
    PromiseBase() = default;

    /// A method's first argument is its object.
    template <class Self, class... Rest>
    explicit PromiseBase(Self& self, Rest&...)
    {
        if constexpr (std::derived_from<Self, Object>)
            state->SetSelf(self);
        if constexpr (requires { self.weak_from_this(); })
            state->KeepAlive(self.weak_from_this().lock());
    }

    Coroutine& State() { return *state; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->SetError(std::current_exception()); }

protected:
    std::shared_ptr<CoroutineWith<T>> state = std::make_shared<CoroutineWith<T>>();
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) { this->state->result.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

/// Runs a new task's first part the way that all its later parts are run.
struct StartAtOnce : std::suspend_always {
    template <class P>
    void await_suspend(std::coroutine_handle<P> task)
    {
        task.promise().State().Start();
    }
};

template <class T>
struct Awaiter {
    bool await_ready() const { return state->IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiter)
    {
        awaiter.promise().State().Await(state);
    }
    T await_resume() const
    {
        state->Rethrow();
        if constexpr (!std::is_void_v<T>)
            return *state->result;
    }

    std::shared_ptr<CoroutineWith<T>> state;
};

} // namespace ringpath::engine::detail
