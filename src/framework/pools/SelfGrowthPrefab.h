#pragma once

#include "engine/scene/Node.h"
#include "framework/containers/ContainerErrors.h"

#include <deque>
#include <functional>
#include <typeinfo>
#include <vector>

namespace ringpath::framework {

template <class T = void>
class SelfGrowthPrefab;

/// Copies of one template node that a screen shows as repeated elements, called units. It makes a copy only when no
/// recycled unit is waiting, hands out the one recycled earliest first, and recycles by switching a unit off: units
/// never leave the pool, and nothing is destroyed.
///
/// A list is refreshed by recycling every unit and taking one per entry; then the k-th entry lands on the k-th unit.
template <>
class SelfGrowthPrefab<void> {
public:
    using Visit = std::function<void(Ref<Node>)>;

    /// When `addPrefabInList` is true the template itself is the first unit; otherwise it only serves as the source
    /// of copies. Either way it is switched off.
    SelfGrowthPrefab(Ref<Node> sourcePrefab, bool addPrefabInList);
    /// `addAction`, which may be empty, is called once with the template and not kept.
    SelfGrowthPrefab(const Visit& addAction, Ref<Node> sourcePrefab, bool addPrefabInList);
    /// All the templates are units, waiting in their order; copies are made from the first.
    explicit SelfGrowthPrefab(const std::vector<Ref<Node>>& sourcePrefab);
    /// `addAction` is called with each template as it is added.
    SelfGrowthPrefab(const Visit& addAction, const std::vector<Ref<Node>>& sourcePrefab);

    SelfGrowthPrefab(const SelfGrowthPrefab&) = delete;
    SelfGrowthPrefab& operator=(const SelfGrowthPrefab&) = delete;

    /// The earliest recycled unit, or a new copy. It is left switched off.
    Ref<Node> GetNext();
    /// Makes copies up to that position when needed; they are switched off and not waiting. -1 counts as 0.
    Ref<Node> GetUnit(int index);
    Ref<Node> operator[](int index) { return GetUnit(index); }

    /// Switches the unit off and queues it behind the others, unless it is already waiting.
    void DestroyOnGC(Ref<Node> unit);
    void DestroyOnGC(int index);
    /// Only those that are units.
    void DestroyOnGC(const std::vector<Ref<Node>>& recycled);
    /// Afterwards every unit waits, in the order of their positions.
    void DestroyAllGC();

    bool IsInGC(Ref<Node> unit) const;
    /// -1 for a node that is not a unit.
    int IndexOf(Ref<Node> unit) const;
    /// Waiting units too; they stay queued.
    void SetActiveAll(bool isActive);
    /// Every unit in order, waiting ones too. The action must not add units.
    void Foreach(const Visit& action) const;
    /// Any unit, waiting ones too, from the rules' chance; none when there is no unit.
    Ref<Node> RandomPick() const;

    int Count() const { return static_cast<int>(unitList.size()); }
    int gcCount() const { return static_cast<int>(gc.size()); }
    int ShowCount() const { return Count() - gcCount(); }
    /// In the order they were made: the templates that are units first.
    const std::vector<Ref<Node>>& units() const { return unitList; }
    Ref<Node> SourcePrefab() const { return sourcePrefab; }

    /// Hears every new copy, once it is a unit and before it is switched off.
    Event<Ref<Node>> mOnNewInstance;

private:
    void Queue(Ref<Node> unit);
    Ref<Node> MakeCopy();

    Ref<Node> sourcePrefab;
    std::vector<Ref<Node>> unitList;
    std::deque<Ref<Node>> gc;
};

SelfGrowthPrefab(Ref<Node>, bool) -> SelfGrowthPrefab<void>;

namespace detail {
[[noreturn]] void ThrowUnitWithout(const Node& unit, const std::type_info& type);
} // namespace detail

/// The same pool seen through a component `T` that the template carries, a row's view for instance, or through the
/// nodes themselves when `T` is `Node`. It switches on every unit it hands out.
template <class T>
class SelfGrowthPrefab : public Object {
public:
    SelfGrowthPrefab(Ref<T> sourcePrefab, bool addPrefabInList)
        : pool([this](Ref<Node> node) { behaviours.push_back(Of(node)); }, NodeOf(sourcePrefab), addPrefabInList)
    {
        ListenForCopies();
    }

    explicit SelfGrowthPrefab(const std::vector<Ref<T>>& sourcePrefab)
        : pool([this](Ref<Node> node) { behaviours.push_back(Of(node)); }, NodesOf(sourcePrefab))
    {
        ListenForCopies();
    }

    /// Switched on, and moved behind its siblings when asked.
    Ref<T> GetNext(bool setAsLastSibling)
    {
        const Ref<Node> unit = pool.GetNext();
        const Ref<T> behaviour = Required(unit);
        unit->SetActive(true);
        if (setAsLastSibling)
            unit->MoveToLastSibling();
        return behaviour;
    }

    /// As the pool's `GetUnit`, without switching it on.
    Ref<T> GetUnit(int index) { return Of(pool.GetUnit(index)); }
    Ref<T> operator[](int index) { return GetUnit(index); }

    void DestroyOnGC(int index) { pool.DestroyOnGC(index); }
    void DestroyOnGC(Ref<T> unit) { pool.DestroyOnGC(NodeOf(unit)); }
    void DestroyAllGC() { pool.DestroyAllGC(); }
    void SetActiveAll(bool isActive) { pool.SetActiveAll(isActive); }
    int Count() const { return pool.Count(); }
    int ShowCount() const { return pool.ShowCount(); }
    int IndexOf(Ref<T> unit) const { return pool.IndexOf(NodeOf(unit)); }

    /// Each `T` whose node is switched on, in the order of `units()`; so neither waiting units nor a template that
    /// is no unit. The action must not add units.
    template <std::invocable<T&> Action>
    void Foreach(Action&& action) const
    {
        const std::size_t count = behaviours.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (behaviours[i] && NodeOf(behaviours[i])->IsActiveSelf())
                action(*behaviours[i]);
            if (behaviours.size() != count)
                detail::ThrowChangedDuringWalk();
        }
    }

    /// Every unit that is not waiting, switched on or not, in order.
    template <std::invocable<Ref<Node>> Action>
        requires(!std::invocable<Action, T&>)
    void Foreach(Action&& action) const
    {
        pool.Foreach([&](Ref<Node> unit) {
            if (!pool.IsInGC(unit))
                action(unit);
        });
    }

    /// Needs a unit.
    Ref<T> RandomPick() const
    {
        const Ref<Node> unit = pool.RandomPick();
        Require(unit.WasSet(), "a pool without units has none to pick");
        return Of(unit);
    }

    /// The template's first, whether it is a unit or not, then each copy's.
    const std::vector<Ref<T>>& units() const { return behaviours; }

private:
    static Ref<T> Of(Ref<Node> node)
    {
        if constexpr (std::same_as<T, Node>)
            return node;
        else
            return node->template Get<T>();
    }

    static Ref<Node> NodeOf(Ref<T> behaviour)
    {
        if constexpr (std::same_as<T, Node>)
            return behaviour;
        else
            return behaviour->GetNode();
    }

    static std::vector<Ref<Node>> NodesOf(const std::vector<Ref<T>>& behaviours)
    {
        std::vector<Ref<Node>> nodes;
        nodes.reserve(behaviours.size());
        for (const Ref<T>& behaviour : behaviours)
            nodes.push_back(NodeOf(behaviour));
        return nodes;
    }

    static Ref<T> Required(Ref<Node> unit)
    {
        const Ref<T> behaviour = Of(unit);
        if (!behaviour)
            detail::ThrowUnitWithout(*unit, typeid(T));
        return behaviour;
    }

    void ListenForCopies()
    {
        pool.mOnNewInstance.Add(this, [this](Ref<Node> copy) { behaviours.push_back(Of(copy)); });
    }

    std::vector<Ref<T>> behaviours;
    SelfGrowthPrefab<> pool;
};

} // namespace ringpath::framework
