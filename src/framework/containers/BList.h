#pragma once

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "framework/containers/ContainerErrors.h"

#include <algorithm>
#include <vector>

namespace ringpath::framework {

/// A list that is saved as the one array `value`, says when its own operations change it, and grows on demand:
/// reading or writing a position past its end first appends default values up to it. Changes made to `value`
/// directly, and the growth, are silent.
template <class T>
class BList {
public:
    std::vector<T> value;

    BList() = default;
    // A copy has the elements, but none of the listeners.
    BList(const BList& other) : value(other.value) {}
    BList& operator=(const BList& other)
    {
        value = other.value;
        ++changes;
        return *this;
    }

    /// Heard after `Add`, `Remove`, `RemoveAt` and `Clear`.
    Event<>& OnValueChanged() { return onValueChanged; }

    /// A negative position is an `Error`.
    typename std::vector<T>::reference operator[](int index)
    {
        if (index < 0)
            detail::ThrowPositionOutside(index, Count());
        if (index >= Count()) {
            value.resize(static_cast<std::size_t>(index) + 1);
            ++changes;
        }
        return value[static_cast<std::size_t>(index)];
    }

    int Count() const { return static_cast<int>(value.size()); }

    void Add(T item)
    {
        value.push_back(std::move(item));
        ++changes;
        onValueChanged();
    }

    /// The first equal element goes. It is heard even when there was none.
    void Remove(const T& item)
    {
        if (const auto found = std::ranges::find(value, item); found != value.end()) {
            value.erase(found);
            ++changes;
        }
        onValueChanged();
    }

    /// A position outside 0 .. `Count()` - 1 is an `Error`, and is not heard.
    void RemoveAt(int index)
    {
        if (index < 0 || index >= Count())
            detail::ThrowPositionOutside(index, Count());
        value.erase(value.begin() + index);
        ++changes;
        onValueChanged();
    }

    /// Heard also when it was empty.
    void Clear()
    {
        value.clear();
        ++changes;
        onValueChanged();
    }

    /// The action must not change the list: a change through this list's own operations, or one to `value` that adds
    /// or removes elements, ends the walk with an `Error`.
    template <std::invocable<const T&> Action>
    void Foreach(Action&& action) const
    {
        const std::size_t count = value.size();
        const T* elements = value.data();
        const unsigned before = changes;
        for (std::size_t i = 0; i < count; ++i) {
            action(value[i]);
            if (value.size() != count || value.data() != elements || changes != before)
                detail::ThrowChangedDuringWalk();
        }
    }

private:
    Event<> onValueChanged;
    /// Counts the structural changes, so that a walk sees a removal and an addition that keep the length.
    unsigned changes = 0;

    RINGPATH_RECORD(BList, value)
};

} // namespace ringpath::framework
