/*
 * Grows a list of template copies on demand and tracks the idle ones in a separate queue. GetNext
 * takes the front of that queue or has GetUnit grow the list; the DestroyOnGC overloads append to
 * the back. Nothing is removed from the list, so a unit keeps its index.
 */
#include "framework/pools/SelfGrowthPrefab.h"

#include "engine/core/TypeName.h"
#include "framework/random/OtherToolPicks.h"

#include <fmt/format.h>

namespace ringpath::framework {

SelfGrowthPrefab<>::SelfGrowthPrefab(Ref<Node> sourcePrefab, bool addPrefabInList)
    : SelfGrowthPrefab(nullptr, sourcePrefab, addPrefabInList)
{}

SelfGrowthPrefab<>::SelfGrowthPrefab(const Visit& addAction, Ref<Node> sourcePrefab, bool addPrefabInList)
    : sourcePrefab(sourcePrefab)
{
    if (addPrefabInList) {
        unitList.push_back(sourcePrefab);
        Queue(sourcePrefab);
    } else {
        sourcePrefab->SetActive(false);
    }
    if (addAction)
        addAction(sourcePrefab);
}

SelfGrowthPrefab<>::SelfGrowthPrefab(const std::vector<Ref<Node>>& sourcePrefab)
    : SelfGrowthPrefab(nullptr, sourcePrefab)
{}

SelfGrowthPrefab<>::SelfGrowthPrefab(const Visit& addAction, const std::vector<Ref<Node>>& sourcePrefab)
{
    Require(!sourcePrefab.empty(), "a pool needs a template");
    this->sourcePrefab = sourcePrefab.front();
    for (const Ref<Node>& unit : sourcePrefab) {
        unitList.push_back(unit);
        if (addAction)
            addAction(unit);
    }
    // Queued in a second pass because Queue switches a node off: addAction has by then seen each
    // template before the pool touched its state.
    for (const Ref<Node>& unit : sourcePrefab)
        Queue(unit);
}

Ref<Node> SelfGrowthPrefab<>::GetNext()
{
    // One past the last position makes exactly one copy, which does not enter the queue and so
    // counts as in use.
    if (gc.empty())
        return GetUnit(Count());
    const Ref<Node> unit = gc.front();
    gc.pop_front();
    return GetUnit(IndexOf(unit));
}

Ref<Node> SelfGrowthPrefab<>::GetUnit(int index)
{
    if (index < -1)
        throw Error(fmt::format("a pool has no unit at position {}", index));
    index = std::max(index, 0);
    // With 2 units, index 4 makes the copies at 2, 3 and 4; ShowCount then counts all three,
    // though they are switched off.
    while (Count() <= index)
        MakeCopy();
    return unitList[index];
}

// The copy joins the list before the event, so a listener can already look up its index. Scale and
// active state are set afterwards and override what a listener did to them.
Ref<Node> SelfGrowthPrefab<>::MakeCopy()
{
    const Ref<Node> copy = Instantiate(sourcePrefab, sourcePrefab->Parent(), Keep::Local);
    unitList.push_back(copy);
    mOnNewInstance(copy);
    copy->SetLocalScale(sourcePrefab->LocalScale());
    copy->SetActive(false);
    return copy;
}

void SelfGrowthPrefab<>::DestroyOnGC(Ref<Node> unit)
{
    // A second entry in the queue would hand the same unit to two callers and make ShowCount too
    // low.
    if (!IsInGC(unit))
        Queue(unit);
}

void SelfGrowthPrefab<>::DestroyOnGC(int index)
{
    if (index < 0 || index >= Count())
        throw Error(fmt::format("a pool of {} units has none at position {}", Count(), index));
    DestroyOnGC(unitList[index]);
}

void SelfGrowthPrefab<>::DestroyOnGC(const std::vector<Ref<Node>>& recycled)
{
    for (const Ref<Node>& unit : recycled)
        if (IndexOf(unit) >= 0)
            DestroyOnGC(unit);
}

void SelfGrowthPrefab<>::DestroyAllGC()
{
    // Units that were still waiting go back into their places, so that a list that shrank and grows again is drawn
    // in the order of its entries.
    for (const Ref<Node>& unit : unitList)
        if (!IsInGC(unit))
            unit->SetActive(false);
    // Replaces the queue instead of appending: units A, B, C with C and A waiting end as A, B, C,
    // each once.
    gc.assign(unitList.begin(), unitList.end());
}

bool SelfGrowthPrefab<>::IsInGC(Ref<Node> unit) const
{
    return std::ranges::find(gc, unit) != gc.end();
}

int SelfGrowthPrefab<>::IndexOf(Ref<Node> unit) const
{
    const auto found = std::ranges::find(unitList, unit);
    return found == unitList.end() ? -1 : static_cast<int>(found - unitList.begin());
}

void SelfGrowthPrefab<>::SetActiveAll(bool isActive)
{
    for (const Ref<Node>& unit : unitList)
        unit->SetActive(isActive);
}

void SelfGrowthPrefab<>::Foreach(const Visit& action) const
{
    Require(static_cast<bool>(action), "a walk over a pool needs an action");
    const std::size_t count = unitList.size();
    for (std::size_t i = 0; i < count; ++i) {
        action(unitList[i]);
        // Units that the action added stay in the pool despite the error.
        if (unitList.size() != count)
            detail::ThrowChangedDuringWalk();
    }
}

Ref<Node> SelfGrowthPrefab<>::RandomPick() const
{
    return OtherTool::RandomPick(unitList);
}

void SelfGrowthPrefab<>::Queue(Ref<Node> unit)
{
    gc.push_back(unit);
    unit->SetActive(false);
}

void detail::ThrowUnitWithout(const Node& unit, const std::type_info& type)
{
    throw Error(fmt::format("the unit {} of a pool has no {}", unit.Path(), TypeName(type)));
}

} // namespace ringpath::framework
