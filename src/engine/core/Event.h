#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace ringpath::engine {

/// Logs the exception being handled, with the name of the object whose callback threw it.
void LogCurrentException(const Object* culprit);

template <class Signature>
class Multicast;

/// Listeners that are called in the order of attachment, as the list stood when the call began. It is re-entrant, and
/// may itself be destroyed by a listener. A listener whose owner is destroyed is never called again.
template <class Result, class... Args>
class Multicast<Result(Args...)> {
public:
    using Listener = Callback<Result(Args...)>;

    template <class Target>
    void Add(Owner owner, Target target)
    {
        Add(Listener(owner, std::move(target)));
    }

    /// The same listener may be attached more than once.
    void Add(Listener listener)
    {
        if (listener)
            Edit().push_back(std::move(listener));
    }

    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner owner, Method method)
    {
        Remove(Listener(owner, method));
    }

    /// Detaches the last equal listener, if there is one.
    void Remove(const Listener& listener)
    {
        List& list = Edit();
        const auto last = std::find_if(list.rbegin(), list.rend(), [&](auto& each) { return each.IsSameAs(listener); });
        if (last != list.rend())
            list.erase(std::next(last).base());
    }

    /// Detaches everything that the owner attached, lambdas too.
    void RemoveAll(Owner owner)
    {
        std::erase_if(Edit(), [&](const Listener& each) { return each.GetOwner() == owner; });
    }

    void Clear() { listeners.reset(); }

    int Count() const
    {
        return listeners ? static_cast<int>(std::ranges::count_if(*listeners, &Listener::operator bool)) : 0;
    }
    bool IsEmpty() const { return Count() == 0; }

    /// A listener's error ends the call and reaches the caller. With a result, it is the last listener's, and no
    /// listener at all is a `MissingReference`.
    Result operator()(Args... args) const
    {
        if constexpr (std::is_void_v<Result>) {
            ForEach([&](const Listener& listener) { listener(args...); });
        } else {
            std::optional<Result> result;
            ForEach([&](const Listener& listener) { result.emplace(listener(args...)); });
            if (!result)
                throw MissingReference("a service was called that nothing provides");
            return *std::move(result);
        }
    }

    /// Logs a listener's error and goes on with the next.
    void RaiseGuarded(Args... args) const
    {
        ForEach([&](const Listener& listener) {
            try {
                listener(args...);
            } catch (...) {
                LogCurrentException(listener.GetOwner().GetHandle().Readable());
            }
        });
    }

private:
    using List = std::vector<Listener>;

    template <class Visit>
    void ForEach(Visit visit) const
    {
        if (const std::shared_ptr<const List> snapshot = listeners)
            for (const Listener& listener : *snapshot)
                if (listener)
                    visit(listener);
    }

    /// Copies the list only while a call is walking it.
    List& Edit()
    {
        if (!listeners)
            listeners = std::make_shared<List>();
        else if (listeners.use_count() > 1)
            listeners = std::make_shared<List>(*listeners);
        std::erase_if(*listeners, [](const Listener& each) { return !each; });
        return *listeners;
    }

    std::shared_ptr<List> listeners;
};

template <class... Args>
using Event = Multicast<void(Args...)>;

/// Runs somebody else's code: an error is logged with the culprit's name and goes no further. Returns false after one.
template <class F>
bool Guarded(Owner culprit, F&& call)
{
    try {
        call();
        return true;
    } catch (...) {
        LogCurrentException(culprit.GetHandle().Readable());
        return false;
    }
}

} // namespace ringpath::engine
