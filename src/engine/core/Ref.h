#pragma once

#include "engine/core/Error.h"
#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>

namespace ringpath::engine {

[[noreturn]] void ThrowMissingReference(const std::type_info& type, bool wasSet);

/// A weak handle to an object, or to an interface that one implements. It is false once its target is destroyed and
/// never dangles. `T` may be incomplete wherever the handle is only kept, copied, compared or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* object) : handle(object ? HandleOf(*object) : Handle{})
    {}

    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(const Ref<U>& other) : handle(other.GetHandle())
    {}

    /// For code that has made sure of the type by other means.
    static Ref FromHandle(Handle handle)
    {
        Ref ref;
        ref.handle = handle;
        return ref;
    }

    explicit operator bool() const { return handle.Living() != nullptr; }
    /// True even after the target is gone.
    bool WasSet() const { return handle.WasSet(); }
    Handle GetHandle() const { return handle; }

    /// The living target or null, for use within one call.
    T* Get() const { return Downcast(handle.Living()); }

    /// A destroyed target can be read until the end of its last frame, or while it is pinned. After that, and for a
    /// handle that was never set, this throws `MissingReference`.
    T* operator->() const
    {
        Object* object = handle.Readable();
        if (!object) [[unlikely]]
            ThrowMissingReference(typeid(T), WasSet());
        return Downcast(object);
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a `U`, or none when it is not one.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(handle.Readable()) ? Ref<U>::FromHandle(handle) : Ref<U>();
    }

    /// Identity: handles to two different dead objects stay different.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return handle == other.GetHandle();
    }
    bool operator==(const Object* object) const { return object ? handle == object->GetHandle() : !*this; }

private:
    template <class U>
    static Handle HandleOf(U& object)
    {
        if constexpr (std::derived_from<U, Object>)
            return object.GetHandle();
        else
            return dynamic_cast<const Object&>(object).GetHandle();
    }

    static T* Downcast(Object* object)
    {
        if constexpr (std::derived_from<T, Object>)
            return static_cast<T*>(object);
        else
            return dynamic_cast<T*>(object);
    }

    Handle handle;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A listed `Ref` field must be filled by its template; one of these may stay empty.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& ref) : Ref<T>(ref) {}
};

/// A `Ref` that also keeps its target's node and that node's components readable after they are destroyed: a battle
/// reads its fallen bodies through one. Its test is therefore whether the target can be read, not whether it lives;
/// `Get()` still gives the living target only. It turns into a plain `Ref` only when asked to, so that the promise of
/// readability is never dropped by passing it on to code that tests for life.
/// Pins must not form a cycle; the world reports one at shutdown.
template <class T>
class Pin {
public:
    Pin() = default;

    template <std::convertible_to<Ref<T>> Source>
    Pin(const Source& source) : ref(source), count(ref.GetHandle())
    {}

    template <class U>
        requires(std::same_as<U, T> || std::derived_from<T, U>)
    explicit operator Ref<U>() const
    {
        return ref;
    }
    /// The same target, no longer kept readable by this handle.
    Ref<T> Weak() const { return ref; }

    /// True while the target can be read: from the moment it is pinned until the pin goes, destroyed or not.
    explicit operator bool() const { return ref.GetHandle().Readable() != nullptr; }
    bool WasSet() const { return ref.WasSet(); }
    Handle GetHandle() const { return ref.GetHandle(); }
    T* Get() const { return ref.Get(); }
    T* operator->() const { return ref.operator->(); }
    T& operator*() const { return *ref; }

    bool operator==(const Pin& other) const { return ref == other.ref; }
    /// Against null, as the test above: a pinned fallen target is not null.
    bool operator==(const Object* object) const { return object ? ref == object : !*this; }
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return ref == other;
    }

private:
    Ref<T> ref;
    PinCount count;
};

} // namespace ringpath::engine

template <class T>
struct std::hash<ringpath::engine::Ref<T>> {
    std::size_t operator()(const ringpath::engine::Ref<T>& ref) const { return ref.GetHandle().index; }
};
