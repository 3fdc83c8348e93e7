#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace ringpath::engine {

/// Who a callback or a tween belongs to: `this`, a `Ref` or a `Pin`.
class Owner {
public:
    Owner(const Object* object) : handle(object ? object->GetHandle() : Handle{}) {}

    template <class H>
        requires requires(const H& holder) { holder.GetHandle(); }
    Owner(const H& holder) : handle(holder.GetHandle())
    {}

    Handle GetHandle() const { return handle; }
    bool IsAlive() const { return handle.Living() != nullptr; }
    friend bool operator==(Owner, Owner) = default;

private:
    Handle handle;
};

template <class Signature>
class Callback;

/// Something to call later, which ends with its owner: `{this, &Screen::OnLoaded}` or `{this, [this] { ... }}`.
/// A function or lambda that captures nothing needs no owner. Whatever a `void` callback's target returns is dropped.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Method, class Class>
        requires std::is_function_v<Method>
    Callback(Owner owner, Method Class::* method) : owner(owner), isOwned(true)
    {
        SetIdentity(method);
        if (Class* object = dynamic_cast<Class*>(owner.GetHandle().Readable()))
            function = [object, method](Args... args) {
                return static_cast<Result>((object->*method)(std::forward<Args>(args)...));
            };
        else
            Require(!owner.IsAlive(), "a callback's method does not belong to its owner");
    }

    template <std::invocable<Args...> F>
        requires(!std::is_member_pointer_v<F>)
    Callback(Owner owner, F target) : owner(owner), isOwned(true), function(std::move(target))
    {}

    template <std::invocable<Args...> F>
        requires std::is_empty_v<F> || std::is_pointer_v<F>
    Callback(F target) : function(target)
    {
        if constexpr (std::is_pointer_v<F>)
            SetIdentity(target);
    }

    /// For a closure that holds only values and handles, and so cannot outlive anything.
    static Callback Unowned(std::function<Result(Args...)> target)
    {
        Callback callback;
        callback.function = std::move(target);
        return callback;
    }

    /// False when it is empty or its owner is destroyed.
    explicit operator bool() const { return function && (!isOwned || owner.IsAlive()); }

    /// A callback that is false does nothing, or throws `MissingReference` when a result is wanted.
    Result operator()(Args... args) const
    {
        if (*this)
            return function(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<Result>)
            throw MissingReference("a callback that must give a result is empty");
    }

    Owner GetOwner() const { return owner; }
    /// True for the same method of the same object, or the same free function. Lambdas are never the same.
    bool IsSameAs(const Callback& other) const
    {
        return hasIdentity && other.hasIdentity && owner == other.owner && identity == other.identity;
    }

private:
    template <class Pointer>
    void SetIdentity(Pointer pointer)
    {
        static_assert(sizeof pointer <= sizeof identity);
        std::memcpy(identity.data(), static_cast<const void*>(&pointer), sizeof pointer);
        hasIdentity = true;
    }

    Owner owner = nullptr;
    bool isOwned = false;
    bool hasIdentity = false;
    std::array<std::byte, 2 * sizeof(void*)> identity{};
    std::function<Result(Args...)> function;
};

using Action = Callback<void()>;

} // namespace ringpath::engine
