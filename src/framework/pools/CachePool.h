#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Error.h"

#include <memory>
#include <vector>

namespace ringpath::framework {

/// A pool of objects made by a factory, each marked in use or free. `Leap` takes the first free one by position, or
/// a new one; `Down` gives an object back.
template <class T>
class CachePool {
public:
    using Item = std::shared_ptr<T>;

    explicit CachePool(Callback<Item()> onAdd) : _onAdd(std::move(onAdd)) {}

    Item Leap()
    {
        std::size_t taken = 0;
        while (taken < _leapingFlag.size() && _leapingFlag[taken])
            ++taken;
        if (taken == _leapingFlag.size()) {
            _pool.push_back(_onAdd());
            _leapingFlag.push_back(false);
        }
        _leapingFlag[taken] = true;
        return _pool[taken];
    }

    /// The very object, not an equal one. One that the pool did not make is an `Error`; a free one stays free.
    void Down(const Item& unit)
    {
        for (std::size_t i = 0; i < _pool.size(); ++i)
            if (_pool[i] == unit) {
                _leapingFlag[i] = false;
                return;
            }
        throw Error("an object was given back to a pool that did not make it");
    }

    /// Every object in use, by position.
    template <std::invocable<const Item&> Action>
    void Foreach(Action&& action) const
    {
        for (std::size_t i = 0; i < _pool.size(); ++i)
            if (_leapingFlag[i])
                action(_pool[i]);
    }

private:
    std::vector<Item> _pool;
    /// Parallel to `_pool`: true while that object is in use.
    std::vector<bool> _leapingFlag;
    Callback<Item()> _onAdd;
};

} // namespace ringpath::framework
