#pragma once

#include "engine/scene/Node.h"

namespace ringpath::framework {

/// Remembers one node's components, of any kind. What was found once is given from then on, even after it is
/// destroyed; what was not found is looked for again at the next read.
class ComponentCache {
public:
    explicit ComponentCache(Ref<Node> node) : node(node) {}

    Ref<Node> GetNode() const { return node; }

    template <class T>
    Ref<T> Get()
    {
        const Ref<T> known = Peek<T>();
        return known.WasSet() ? known : Remember(&key<T>, node->Get<T>());
    }

    /// From the node or else its active descendants. It is remembered apart from what `Get` finds.
    template <class T>
    Ref<T> GetInChildren()
    {
        const Ref<T> known = Ref<T>::FromHandle(Recall(&key<Below<T>>));
        return known.WasSet() ? known : Remember(&key<Below<T>>, node->GetInChildren<T>());
    }

    /// Never gives a destroyed one. `setUp` is called only for one that has to be added.
    template <class T>
    Ref<T> GetOrAdd(void (*setUp)(T&) = nullptr)
    {
        if (const Ref<T> known = Peek<T>())
            return known;
        if (const Ref<T> existing = node->Get<T>())
            return Remember(&key<T>, existing);
        const Ref<T> added = node->Add<T>();
        if (setUp)
            setUp(*added);
        return Remember(&key<T>, added);
    }

    /// What is remembered, without looking.
    template <class T>
    Ref<T> Peek() const
    {
        return Ref<T>::FromHandle(Recall(&key<T>));
    }

private:
    template <class T>
    struct Below;
    /// Its address stands for the kind.
    template <class T>
    static constexpr char key = 0;

    struct Slot {
        const char* kind;
        Handle component;
    };

    Handle Recall(const char* kind) const
    {
        const auto slot = std::ranges::find(slots, kind, &Slot::kind);
        return slot == slots.end() ? Handle{} : slot->component;
    }

    template <class T>
    Ref<T> Remember(const char* kind, Ref<T> found)
    {
        if (found.WasSet()) {
            std::erase_if(slots, [kind](const Slot& slot) { return slot.kind == kind; });
            slots.push_back({kind, found.GetHandle()});
        }
        return found;
    }

    Ref<Node> node;
    std::vector<Slot> slots;
};

} // namespace ringpath::framework
