#pragma once

#include "framework/values/RefValue.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace ringpath::framework {

/// One value combined from values handed out to several contributors. Each contributor's assignment recalculates it,
/// also after the box was taken back. The boxes may outlive the combination; they then report to nobody.
template <class T>
class Combination {
public:
    using Handler = std::shared_ptr<RefValue<T>>;

    Combination() = default;
    Combination(const Combination&) = delete;
    Combination& operator=(const Combination&) = delete;
    virtual ~Combination() = default;

    T Value() const { return value; }

    /// Does not recalculate.
    Handler GetNewHandler()
    {
        auto handler = std::make_shared<RefValue<T>>();
        handler->onValueChange.Add(Callback<void(T)>::Unowned([alive = std::weak_ptr(self)](T) {
            if (const auto combination = alive.lock())
                (*combination)->ReCalculate();
        }));
        handlerList.push_back(handler);
        return handler;
    }

    bool Contains(const Handler& handler) const { return std::ranges::find(handlerList, handler) != handlerList.end(); }

    /// Each assignment recalculates.
    void SetAll(T newValue)
    {
        // A listener may hand out or take back boxes meanwhile.
        for (const Handler& handler : std::vector(handlerList))
            handler->SetValue(newValue);
    }

    virtual void ReCalculate() = 0;

    Event<T> onValueChange;

protected:
    void Forget(const Handler& handler)
    {
        if (const auto place = std::ranges::find(handlerList, handler); place != handlerList.end())
            handlerList.erase(place);
    }

    std::vector<Handler> handlerList;
    T value{};

private:
    /// What the boxes ask whether this still exists.
    std::shared_ptr<Combination*> self = std::make_shared<Combination*>(this);
};

} // namespace ringpath::framework
