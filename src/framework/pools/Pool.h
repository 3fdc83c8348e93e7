#pragma once

#include "engine/core/ValueCodec.h"
#include "engine/scene/Node.h"
#include "framework/component/ComponentEx.h"
#include "framework/component/QorBehaviour.h"

#include <vector>

namespace ringpath::framework {

/// What a unit of a `Pool` does. The pool never calls `Down`: a unit gives itself back by its own rules.
template <class T>
class IPoolUnit {
public:
    virtual ~IPoolUnit() = default;
    /// Once, after the unit is made.
    virtual void onCreate() = 0;
    /// At every hand-out.
    virtual T Leaping() = 0;
    virtual void Down() = 0;
};

/// A fixed ring of copies of one template, handed out strictly in turn: after the last comes the first again,
/// finished or not. Each copy is made on its first turn and kept under the pool's node. A subclass supplies `Init`,
/// which runs at the pool's first frame.
template <class T>
class Pool : public QorBehaviour {
public:
    /// Makes the unit at its first turn. A template without an `IPoolUnit<T>` leaves the ring entry empty, and then
    /// this throws `MissingReference`.
    T Leaping()
    {
        std::vector<Ref<IPoolUnit<T>>>& ring = Ring();
        Ref<IPoolUnit<T>>& unit = ring[static_cast<std::size_t>(currentArrayPos)];
        if (!unit.WasSet())
            unit = MakeUnit();
        T handed = unit->Leaping();
        // By the ring's own length, which `poolSize` no longer changes once it is made.
        currentArrayPos = (currentArrayPos + 1) % static_cast<int>(ring.size());
        return handed;
    }

    const std::vector<Ref<IPoolUnit<T>>>& poolUnitArray() { return Ring(); }

protected:
    /// Where the copies wait until they are placed.
    static constexpr Vector3 parkedPosition{1000, 1000, 1000};

    virtual void Init() = 0;

    /// The ring position of the next hand-out.
    int currentArrayPos = 0;
    /// At least 1.
    int poolSize = 5;
    Ref<Node> unitPrefab;

private:
    void OnStart() override { Init(); }

    std::vector<Ref<IPoolUnit<T>>>& Ring()
    {
        if (_poolUnitArray.empty()) {
            Require(poolSize >= 1, "a pool's ring needs at least one entry");
            _poolUnitArray.resize(static_cast<std::size_t>(poolSize));
        }
        return _poolUnitArray;
    }

    Ref<IPoolUnit<T>> MakeUnit()
    {
        const Ref<Node> copy = Instantiate(unitPrefab, GetNode());
        copy->SetPosition(parkedPosition);
        copy->SetRotation({});
        const Ref<IPoolUnit<T>> unit = ComponentEx::GetInterface<IPoolUnit<T>>(copy);
        if (unit)
            unit->onCreate();
        return unit;
    }

    std::vector<Ref<IPoolUnit<T>>> _poolUnitArray;

    RINGPATH_FIELDS(Pool, QorBehaviour, poolSize, unitPrefab)
};

template <class T>
const TypeInfo& Pool<T>::StaticType()
{
    static const TypeInfo type = Reflection::DescribeClass<Pool>("Pool");
    return type;
}

} // namespace ringpath::framework
