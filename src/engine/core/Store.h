#pragma once

#include "engine/core/Namespace.h"

#include <utility>

namespace ringpath::engine {

/// Holds everything that would otherwise be a mutable global: one value of each type, made on first use.
/// The engine clears it at shutdown, so one process can launch the game many times. Main thread only.
class Store {
public:
    template <class T>
    static T& Get()
    {
        return slot<T> ? *slot<T> : Emplace<T>();
    }

    /// The value if it has been made and not yet cleared. Destructors use this, so as not to make anything anew.
    template <class T>
    static T* Find()
    {
        return slot<T>;
    }

    /// Makes the value from arguments, in place of any earlier one.
    template <class T, class... Args>
    static T& Emplace(Args&&... args)
    {
        Release<T>();
        slot<T> = new T(std::forward<Args>(args)...);
        OnClear(&Release<T>);
        return *slot<T>;
    }

    /// Destroys all values, the youngest first.
    static void Clear();

private:
    template <class T>
    static void Release()
    {
        delete std::exchange(slot<T>, nullptr);
    }

    static void OnClear(void (*release)());

    template <class T>
    static inline T* slot = nullptr;
};

} // namespace ringpath::engine
