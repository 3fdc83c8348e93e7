#pragma once

#include "engine/core/Event.h"

namespace ringpath::framework {

/// A value that reports the old and the new value on every assignment, before it takes the new one.
template <class T>
class Numstate {
public:
    T Value() const { return value; }
    void SetValue(T newValue)
    {
        OnChange(value, newValue);
        value = newValue;
    }

    Event<T, T> OnChange;

private:
    T value{};
};

} // namespace ringpath::framework
