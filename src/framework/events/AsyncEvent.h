#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::framework {

/// Awaitable handlers that an invocation runs strictly one after another, each awaited before the next starts, and
/// then `OnComplete`. A failing handler is logged and the next one runs. `AsyncEvent<T>` passes one argument to all of
/// them; `AsyncEvent<>` passes none.
///
/// The list must not change while an invocation walks it: the invocation then fails at its next step, and neither the
/// remaining handlers nor `OnComplete` run.
template <class... Args>
class AsyncEvent {
public:
    using Handler = Callback<Task(Args...)>;

    AsyncEvent() = default;
    AsyncEvent(const AsyncEvent&) = delete;
    AsyncEvent& operator=(const AsyncEvent&) = delete;

    /// Without duplicates allowed, a handler that is already there is not added again.
    void Register(Handler handler)
    {
        if (!handler)
            return;
        if (!AllowDuplicate && std::ranges::any_of(state->handlers, [&](auto& each) { return each.IsSameAs(handler); }))
            return;
        Change().push_back(handler);
        DebugLog("注册 handler: ", handler);
    }

    /// Takes out the first that is the same.
    void Unregister(const Handler& handler)
    {
        if (!handler)
            return;
        const auto place = std::ranges::find_if(state->handlers, [&](auto& each) { return each.IsSameAs(handler); });
        if (place == state->handlers.end())
            return;
        Change().erase(place);
        DebugLog("注销 handler: ", handler);
    }

    void Clear()
    {
        Change().clear();
        if (EnableDebugLog)
            Log::Info(Prefix() + " 所有 handler 已清空");
    }

    int Count() const { return static_cast<int>(state->handlers.size()); }

    /// Runs at once up to the first handler that has to wait. The event may be destroyed meanwhile.
    Task Invoke(Args... args) const { return Run(state, args...); }

    /// Raised at the end of every invocation that runs through, also when every handler failed.
    Event<Args...>& OnComplete() { return state->onComplete; }

    bool AllowDuplicate = false;
    bool EnableDebugLog = false;

private:
    struct State {
        std::vector<Handler> handlers;
        /// Moves on at each change, so that an invocation can tell that its list changed.
        int version = 0;
        Event<Args...> onComplete;
    };

    static std::string Prefix()
    {
        if constexpr (sizeof...(Args) == 0)
            return "[AsyncEvent]";
        else
            return "[AsyncEvent<" + (TypeName(typeid(Args)) + ...) + ">]";
    }

    std::vector<Handler>& Change()
    {
        ++state->version;
        return state->handlers;
    }

    void DebugLog(std::string_view what, const Handler& handler) const
    {
        if (EnableDebugLog) {
            const Object* owner = handler.GetOwner().GetHandle().Readable();
            Log::Info(Prefix() + " " + std::string(what) + (owner ? owner->DebugName() : std::string("a function")));
        }
    }

    // An argument passed by reference names an object that outlives the event's handlers, such as the game's context.
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
    static Task Run(std::shared_ptr<State> state, Args... args)
    {
        const int version = state->version;
        for (std::size_t index = 0; index < state->handlers.size(); ++index) {
            const Handler handler = state->handlers[index];
            if (handler) {
                try {
                    co_await handler(args...);
                } catch (...) {
                    Log::Error(Prefix() + " 异步事件执行异常: " + MessageOf(std::current_exception()));
                }
            }
            Require(state->version == version, "the handlers of an async event changed while it ran");
        }
        state->onComplete(args...);
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace ringpath::framework
