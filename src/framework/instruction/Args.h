#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <memory>
#include <vector>

namespace ringpath::framework {

/// The argument of instruction lists that act on scene objects: `Self`, on whose behalf the steps run, and `Target`,
/// which they act on, each with a cache of the components that steps have looked up on it. A cache is emptied when
/// its object is replaced, and a destroyed entry is looked for again. A destroyed object counts as none.
///
/// Copies are one argument: the list hands each of its steps a copy, and what one step changes or caches, the next
/// one sees. `Clone` makes a separate one. A copy of `EMPTY` that is changed becomes an argument of its own.
class Args {
public:
    /// An argument with neither object.
    static const Args EMPTY;

    Args(Ref<Node> self, Ref<Node> target) : state(std::make_shared<State>(State{self, target, {}, {}})) {}
    explicit Args(Ref<Node> target) : Args(target, target) {}
    template <std::derived_from<Component> S, std::derived_from<Component> U>
    Args(const Ref<S>& self, const Ref<U>& target) : Args(NodeOf(self), NodeOf(target))
    {}
    template <std::derived_from<Component> U>
    explicit Args(const Ref<U>& target) : Args(NodeOf(target))
    {}

    Ref<Node> Self() const { return state->self; }
    Ref<Node> Target() const { return state->target; }
    /// Another argument with the same objects and empty caches.
    Args Clone() const { return Args(Self(), Target()); }

    void ChangeSelf(Ref<Node> newSelf) { Change(&State::self, &State::selfComponents, newSelf); }
    template <std::derived_from<Component> U>
    void ChangeSelf(const Ref<U>& component)
    {
        ChangeSelf(NodeOf(component));
    }
    void ChangeTarget(Ref<Node> newTarget) { Change(&State::target, &State::targetComponents, newTarget); }
    template <std::derived_from<Component> U>
    void ChangeTarget(const Ref<U>& component)
    {
        ChangeTarget(NodeOf(component));
    }

    /// On `Self` and, failing that, on its active descendants; with `inChildren` true, on `Self` only. Mind the sense
    /// of the flag: true narrows the search. A component that either search found is given to both until it is
    /// destroyed or `Self` changes.
    template <class T>
    Ref<T> ComponentFromSelf(bool inChildren = false)
    {
        return GetComponent<T>(state->selfComponents, state->self, inChildren);
    }
    template <class T>
    Ref<T> ComponentFromTarget(bool inChildren = false)
    {
        return GetComponent<T>(state->targetComponents, state->target, inChildren);
    }

private:
    /// Its address stands for the kind.
    template <class T>
    static constexpr char kindKey = 0;

    struct Entry {
        const char* kind;
        Handle component;
    };
    using Cache = std::vector<Entry>;

    struct State {
        Ref<Node> self;
        Ref<Node> target;
        Cache selfComponents;
        Cache targetComponents;
    };

    Args() : state(std::make_shared<State>()) {}

    template <class U>
    static Ref<Node> NodeOf(const Ref<U>& component)
    {
        return component ? Ref<Node>(component->GetNode()) : Ref<Node>();
    }

    void Change(Ref<Node> State::* object, Cache State::* cache, Ref<Node> newObject);

    template <class T>
    static Ref<T> GetComponent(Cache& cache, Ref<Node> object, bool inChildren)
    {
        if (!object)
            return nullptr;
        const auto entry = std::ranges::find(cache, &kindKey<T>, &Entry::kind);
        if (entry != cache.end() && Ref<T>::FromHandle(entry->component))
            return Ref<T>::FromHandle(entry->component);

        const Ref<T> found = inChildren ? object->Get<T>() : object->GetInChildren<T>();
        if (!found)
            return nullptr;
        if (entry != cache.end())
            entry->component = found.GetHandle();
        else
            cache.push_back({&kindKey<T>, found.GetHandle()});
        return found;
    }

    std::shared_ptr<State> state;
};

} // namespace ringpath::framework
