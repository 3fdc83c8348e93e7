#pragma once

#include "engine/scene/Component.h"

namespace ringpath::engine {

/// The active components that take one recurring call, by execution order and then in the order they joined.
/// It may change during a walk: who leaves is not called, and who joins is called from the next walk on.
class TickList {
public:
    explicit TickList(Tick tick) : tick(static_cast<std::size_t>(tick)) {}

    void SetMember(Component& component, bool isMember);
    void CallAll();

private:
    struct Entry {
        /// Null where one has left.
        Component* component;
        int order;
    };

    void Tidy();

    std::size_t tick;
    std::vector<Entry> entries;
    bool isTidy = true;
};

} // namespace ringpath::engine
