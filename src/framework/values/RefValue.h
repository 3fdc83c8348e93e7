#pragma once

#include "engine/core/Event.h"

#include <cstdint>

namespace ringpath::framework {

/// A value in a box that several owners can point at. Every assignment is reported, also one that changes nothing.
template <class T>
class RefValue {
public:
    RefValue() = default;
    explicit RefValue(T value) : value(value) {}

    T Value() const { return value; }
    void SetValue(T newValue)
    {
        value = newValue;
        onValueChange(value);
    }

    Event<T> onValueChange;

private:
    T value{};
};

using RefBool = RefValue<bool>;
using RefFloat = RefValue<float>;
using RefLong = RefValue<std::int64_t>;

} // namespace ringpath::framework
