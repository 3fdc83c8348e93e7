#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <vector>

namespace ringpath::framework {

/// A chain of number modifiers, each given the previous one's result and the same working space.
template <class T>
class FuncList {
public:
    using Func = Callback<float(float, T)>;

    /// The same modifier may be added more than once.
    void AddFunc(Func func) { list.push_back(std::move(func)); }
    /// Takes out the first that is the same.
    void RemoveFunc(const Func& func)
    {
        if (const auto place = std::ranges::find_if(list, [&](const Func& each) { return each.IsSameAs(func); });
            place != list.end())
            list.erase(place);
    }

    FuncList& operator+=(Func func)
    {
        AddFunc(std::move(func));
        return *this;
    }
    FuncList& operator-=(const Func& func)
    {
        RemoveFunc(func);
        return *this;
    }

    /// The input itself when there is no modifier. One whose owner is gone is passed over.
    float Run(float value, T workingSpace) const
    {
        for (const Func& func : std::vector(list))
            if (func)
                value = func(value, workingSpace);
        return value;
    }

    std::vector<Func> list;
};

} // namespace ringpath::framework
