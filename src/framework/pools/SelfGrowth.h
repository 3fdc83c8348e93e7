#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Random.h"
#include "framework/containers/ContainerErrors.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace ringpath::framework {

/// A pool of plain objects made with `T`'s default constructor. It hands out the object released earliest, or a new
/// one when none waits, and keeps every object it made. It does not ask whether a released object is one of its own.
template <class T>
class SelfGrowth {
public:
    using Item = std::shared_ptr<T>;
    using Hook = Callback<void(const Item&)>;

    /// With each new object, before `OnReuse`.
    Hook OnNewInstance;
    /// With every object handed out, new or reused.
    Hook OnReuse;
    Hook OnRelease;

    int Count() const { return static_cast<int>(_units.size()); }
    int AvailableCount() const { return static_cast<int>(_gc.size()); }
    int InUseCount() const { return Count() - AvailableCount(); }

    Item GetNext()
    {
        Item item;
        if (_gc.empty()) {
            item = std::make_shared<T>();
            _units.push_back(item);
            OnNewInstance(item);
        } else {
            item = _gc.front();
            _gc.pop_front();
        }
        OnReuse(item);
        return item;
    }

    /// Nothing happens to an object that already waits.
    void Release(const Item& item)
    {
        if (IsReleased(item))
            return;
        OnRelease(item);
        _gc.push_back(item);
    }

    /// In the order they were made. `OnRelease` must not make objects of this pool: that is an `Error`.
    void ReleaseAll()
    {
        const std::size_t count = _units.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A copy, since a hook that breaks the rule moves the list.
            const Item item = _units[i];
            Release(item);
            if (_units.size() != count)
                detail::ThrowChangedDuringWalk();
        }
    }

    /// Every object that does not wait, in the order they were made. An empty action does nothing.
    template <class Action>
    void ForEach(Action&& action) const
    {
        if constexpr (requires { static_cast<bool>(action); })
            if (!action)
                return;
        for (const Item& item : std::vector<Item>(_units))
            if (!IsReleased(item))
                action(item);
    }

    /// A position outside 0 .. `Count()` - 1 is an `Error`.
    const Item& operator[](int index) const
    {
        if (index < 0 || index >= Count())
            detail::ThrowPositionOutside(index, Count());
        return _units[static_cast<std::size_t>(index)];
    }

    /// -1 for an object that the pool did not make.
    int IndexOf(const Item& item) const
    {
        const auto found = std::ranges::find(_units, item);
        return found == _units.end() ? -1 : static_cast<int>(found - _units.begin());
    }

    /// Any object, waiting ones too, from a generator of its own; none when the pool made nothing.
    Item RandomPick() const
    {
        if (_units.empty())
            return nullptr;
        Random random;
        return _units[static_cast<std::size_t>(random.Next(Count()))];
    }

    bool IsReleased(const Item& item) const { return std::ranges::find(_gc, item) != _gc.end(); }

private:
    std::vector<Item> _units;
    /// The earliest released at the front.
    std::deque<Item> _gc;
};

} // namespace ringpath::framework
