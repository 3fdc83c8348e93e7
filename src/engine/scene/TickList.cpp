/*
 * Keeps the list of components for one recurring call and walks it. Each member stores its index
 * in `tickSlots`, so leaving needs no search. Changes only mark the list untidy, and the next walk
 * sorts and renumbers it first.
 */
#include "engine/scene/TickList.h"

#include <algorithm>

namespace ringpath::engine {

void TickList::SetMember(Component& component, bool isMember)
{
    std::int32_t& slot = component.tickSlots[tick];
    if (!component.kind->takes[tick] || isMember == (slot >= 0))
        return;
    isTidy = false;
    if (isMember) {
        slot = static_cast<std::int32_t>(entries.size());
        entries.push_back({&component, component.ExecutionOrder()});
    } else {
        // The entry is emptied and not erased, which keeps the other slots and a walk in progress
        // valid.
        entries[std::exchange(slot, -1)].component = nullptr;
    }
}

void TickList::CallAll()
{
    constexpr std::array<Component::Call, tickCount> calls{&Component::OnUpdate, &Component::OnLateUpdate,
                                                           &Component::OnFixedUpdate, &Component::OnEndOfFrame};
    if (!isTidy)
        Tidy();
    // The count is taken beforehand, so newcomers wait for the next walk. Indices are used because
    // a newcomer may reallocate the entries.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i)
        if (Component* component = entries[i].component)
            component->CallGuarded(calls[tick]);
}

void TickList::Tidy()
{
    // Empty entries must go first, since the renumbering below follows every pointer. With orders
    // 0, 5 and a newcomer of 0, the newcomer lands between them.
    std::erase_if(entries, [](const Entry& entry) { return !entry.component; });
    // An insertion sort is stable, allocates nothing, and has only the newcomers to move.
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        if (entry != entries.begin() && entry->order < std::prev(entry)->order)
            std::rotate(std::ranges::upper_bound(entries.begin(), entry, entry->order, {}, &Entry::order), entry,
                        std::next(entry));
    for (std::int32_t slot = 0; const Entry& entry : entries)
        entry.component->tickSlots[tick] = slot++;
    isTidy = true;
}

} // namespace ringpath::engine
