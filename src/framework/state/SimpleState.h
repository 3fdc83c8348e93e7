#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace ringpath::framework {

/// One registered state of a `SimpleState`, with its optional actions.
template <class T>
struct StateNode {
    T state;
    Action onEnter;
    Action onExit;
    Action onUpdate;
};

/// A small state machine keyed by an enumeration. The owner changes state and calls `Update` once a frame. Changing
/// to the current state runs its exit and enter again.
template <class T>
class SimpleState {
public:
    /// Several nodes may carry one state; the first is the one entered.
    void AddState(T state, Action onEnter = nullptr, Action onExit = nullptr, Action onUpdate = nullptr)
    {
        stateNodes.push_back(
            std::make_shared<StateNode<T>>(state, std::move(onEnter), std::move(onExit), std::move(onUpdate)));
    }

    /// The new node is current while its `onEnter` runs. A state never registered leaves the machine in none.
    void ChangeState(T state)
    {
        if (const std::shared_ptr<StateNode<T>> leaving = currentNode)
            leaving->onExit();
        const auto found = std::ranges::find(stateNodes, state, &StateNode<T>::state);
        currentNode = found == stateNodes.end() ? nullptr : *found;
        if (const std::shared_ptr<StateNode<T>> entering = currentNode)
            entering->onEnter();
    }

    void Update() const
    {
        if (const std::shared_ptr<StateNode<T>> current = currentNode)
            current->onUpdate();
    }

    /// None while the machine is in no state.
    std::optional<T> CurrentState() const { return currentNode ? std::optional(currentNode->state) : std::nullopt; }

    /// The current node stays current, even when it is one of those removed.
    void RemoveState(T state)
    {
        std::erase_if(stateNodes, [&](const auto& node) { return node->state == state; });
    }
    void Clear() { stateNodes.clear(); }

private:
    std::vector<std::shared_ptr<StateNode<T>>> stateNodes;
    std::shared_ptr<StateNode<T>> currentNode;
};

} // namespace ringpath::framework
