#pragma once

#include "framework/values/RefValue.h"

#include <utility>
#include <vector>

namespace ringpath::engine {
class Component;
}

namespace ringpath::framework {

/// An OR of flags kept for each owning component. An owner that has been destroyed is forgotten with its flag.
class AutoMultiBool {
public:
    /// The owner's flag, made false on first use.
    RefBool& operator[](Ref<Component> sender);

    /// Reports a change only while somebody listens; without a listener the next reading compares with the value
    /// last reported.
    bool Value();

    /// A line for each owner: its node's name, the owner and its flag.
    void Log() const;

    Event<bool> onValueChange;

private:
    std::vector<std::pair<Ref<Component>, std::unique_ptr<RefBool>>> dic;
    bool lastValue = false;
};

} // namespace ringpath::framework
