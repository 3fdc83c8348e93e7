/*
 * Holds a container's entries as one ordered list of stacks and announces what happens to them
 * through events. Additions and removals mostly end in `Append` and `Detach`, which pair the list
 * change with its event, while `TransferItemTo` writes straight into the target's list and
 * `MergeAllStacks` rebuilds stacks silently. Beside the list, `bonusPending` keeps weak pointers
 * to stacks whose gathering bonus is due: `Append` fills it at a resource point and a delivering
 * move spends it. Listeners may change the list while they run, so loops that raise events walk
 * copies.
 */
#include "game/items/Inventory.h"

#include "engine/core/Log.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"
#include "game/hub/ItemContent.h"
#include "game/items/DurabilitySystem.h"
#include "game/items/HeroInventory.h"

#include <algorithm>
#include <limits>
#include <map>

namespace ringpath::game {
namespace {

// A `maxStack` of zero or less means no limit, expressed as the largest int; sums that involve
// this cap need a wider type.
int CapOf(const ItemData& data)
{
    return data.maxStack > 0 ? data.maxStack : std::numeric_limits<int>::max();
}

const std::string& NameOf(const ItemPtr& item)
{
    // Static, because the function returns a reference and the empty name must outlive the call.
    static const std::string none;
    return item && item->data ? item->data->itemName : none;
}

} // namespace

Inventory::Inventory(std::string name, float maxWeight, int maxSlots)
    : inventoryName(std::move(name)), maxWeight(maxWeight), maxSlots(maxSlots)
{
    // Its own events never outlive it.
    using Listener = decltype(OnItemAdded)::Listener;
    OnItemAdded.Add(Listener::Unowned(
        [this](const ItemPtr& item) { Log::Info("{} add： {} x{}", inventoryName, NameOf(item), item->quantity); }));
    OnItemRemoved.Add(Listener::Unowned([this](const ItemPtr& item) {
        Log::Info("{} remove： {} x{}", inventoryName, NameOf(item), item->quantity);
        // The flag is read when the event fires, since the owner sets it after construction. Moves
        // to another container and `Clear` raise this event too, so they also count as
        // consumption.
        if (isPlayerInventory)
            GameContent::Run(GameContent::itemContent().OnItemConsumed, item->data, item->quantity);
    }));
}

float Inventory::CurrentWeight() const
{
    float weight = 0;
    for (const ItemPtr& item : items)
        weight += item->TotalWeight();
    return weight;
}

// Compares identity, not content: an equal clone is not contained.
bool Inventory::Contains(const ItemInstance* item) const
{
    return std::ranges::any_of(items, [&](const ItemPtr& each) { return each.get() == item; });
}

bool Inventory::CanAddItem(const ItemPtr& newItem) const
{
    if (!newItem || !newItem->data)
        return false;
    // One stack with any room is enough, even if it cannot hold the whole quantity; `AddItem` then
    // appends the rest.
    if (newItem->data->stackable) {
        const bool stackHasRoom = std::ranges::any_of(items, [&](const ItemPtr& entry) {
            return entry->CanStackWith(*newItem) && entry->StackAvailableSpace() > 0;
        });
        return stackHasRoom || UsedSlots() < maxSlots;
    }
    // Units that do not stack take a slot each: with 18 of 20 slots used, a quantity of 2 fits and
    // 3 is refused.
    if (newItem->quantity > 1)
        return UsedSlots() + newItem->quantity <= maxSlots;
    return UsedSlots() < maxSlots;
}

bool Inventory::CanAddAll(const ItemList& newItems) const
{
    // A rehearsal on copies, so that the answer follows every rule of adding.
    Inventory rehearsal(inventoryName, maxWeight, maxSlots);
    // Filled directly instead of through `AddItem`, so the copied entries keep their exact stacks.
    // The rehearsal's flags stay false and it has no outside listeners, so no quest or view hears
    // of it.
    for (const ItemPtr& entry : items)
        rehearsal.items.push_back(entry->DeepClone());
    // Each accepted clone stays in the rehearsal and uses up room for the next one. The first
    // refusal or null item ends the check with false; an empty list passes.
    return std::ranges::all_of(newItems, [&](const ItemPtr& item) {
        return item && rehearsal.CanAddItem(item) && rehearsal.AddItem(item->DeepClone());
    });
}

bool Inventory::AddItem(const ItemPtr& newItem)
{
    if (!newItem || !newItem->data) {
        Log::Warning("[Inventory] 尝试添加空物品，已跳过");
        return false;
    }
    // The same instance listed twice would have its quantity counted twice and changed through
    // either entry.
    if (Contains(newItem.get())) {
        Log::Warning("[Inventory] 物品 " + newItem->data->itemName + " 已存在于 " + inventoryName + "，跳过重复添加");
        return false;
    }
    if (!CanAddItem(newItem)) {
        Log::Warning("❌ 背包格子已满，无法添加物品");
        return false;
    }
    if (newItem->data->stackable) {
        for (const ItemPtr& entry : ItemList(items)) {
            if (!entry->CanStackWith(*newItem))
                continue;
            // The incoming item itself is drained. With 7 units and a stack that has room for 3,
            // the stack is filled and `newItem` keeps 4 for the next stack or for the append
            // below.
            const int moved = std::min(entry->StackAvailableSpace(), newItem->quantity);
            entry->quantity += moved;
            newItem->quantity -= moved;
            OnItemChanged(entry);
            if (newItem->quantity <= 0)
                return true;
        }
    } else if (newItem->quantity > 1) {
        int placed = 0;
        for (; placed < newItem->quantity && UsedSlots() < maxSlots; ++placed) {
            // Each unit becomes its own clone with quantity 1, so the units can later wear or move
            // separately. The passed instance does not enter the list and keeps its quantity.
            ItemPtr unit = newItem->DeepClone();
            unit->quantity = 1;
            Append(unit);
        }
        WarnIfOverweight();
        return placed == newItem->quantity;
    }
    Append(newItem);
    WarnIfOverweight();
    return true;
}

void Inventory::Append(const ItemPtr& item)
{
    items.push_back(item);
    if (isResourcePoint)
        bonusPending.push_back(item);
    OnItemAdded(item);
}

void Inventory::Detach(const ItemPtr& item)
{
    // The argument may be a reference to an element of `items`, which the erase would shift or
    // destroy, so a copy keeps the entry alive until the listeners have run.
    const ItemPtr kept = item;
    std::erase(items, kept);
    std::erase_if(bonusPending, [&](const std::weak_ptr<ItemInstance>& each) { return each.lock() == kept; });
    OnItemRemoved(kept);
}

void Inventory::WarnIfOverweight() const
{
    if (CurrentWeight() > maxWeight)
        Log::Warning("⚠️ 背包超重：{:.2f}/{}", CurrentWeight(), maxWeight);
}

bool Inventory::RemoveItem(Ref<ItemData> data, int quantity)
{
    // The matches are gathered first because `Detach` erases from `items` during the loop.
    ItemList matching;
    std::ranges::copy_if(items, std::back_inserter(matching), [&](const ItemPtr& each) { return each->data == data; });
    int left = quantity;
    for (const ItemPtr& entry : matching) {
        const int taken = std::min(entry->quantity, left);
        entry->quantity -= taken;
        left -= taken;
        if (entry->quantity <= 0)
            Detach(entry);
        else
            OnItemChanged(entry);
        // Restacking waits until the full amount is paid. When the stacks run out first, they have
        // all been detached and there is nothing to restack.
        if (left <= 0) {
            RestackItem(data);
            return true;
        }
    }
    return false;
}

void Inventory::RestackItem(Ref<ItemData> data)
{
    if (!data || !data->stackable)
        return;
    // Qualities are never pooled: units of one quality must not turn into another.
    std::map<BlueprintQuality, ItemList> byQuality;
    for (const ItemPtr& entry : items)
        if (entry->data == data)
            byQuality[entry->quality].push_back(entry);
    // With an unlimited cap, `total + cap - 1` would overflow an int, hence the 64-bit arithmetic.
    const long long cap = CapOf(*data);
    for (auto& [quality, entries] : byQuality) {
        if (entries.size() < 2)
            continue;
        // The largest stacks come first, so they are the ones kept and the small ones are emptied;
        // equal stacks keep their list order.
        std::ranges::stable_sort(entries, std::greater{}, &ItemInstance::quantity);
        long long total = 0;
        for (const ItemPtr& entry : entries)
            total += entry->quantity;
        // The division rounds up. With a cap of 10, stacks of 7, 6 and 3 total 16 and need two
        // entries: they become 10 and 6, and the third is detached. The count is never raised
        // above the entries that exist.
        const size_t kept = std::min(entries.size(), static_cast<size_t>((total + cap - 1) / cap));
        for (size_t i = 0; i < entries.size(); ++i) {
            if (i >= kept) {
                Detach(entries[i]);
                continue;
            }
            // When over-full stacks left fewer entries than the total needs, the last one keeps the surplus.
            const long long share = i + 1 == kept ? total : std::min(cap, total);
            total -= share;
            if (entries[i]->quantity != share) {
                entries[i]->quantity = static_cast<int>(share);
                OnItemChanged(entries[i]);
            }
        }
    }
}

bool Inventory::RemoveItemInstance(ItemPtr item, int quantity)
{
    if (!item || !Contains(item.get()))
        return false;
    // Decided before the quantity changes. Taking 2 of 5 leaves 3 and reports a change; taking 5
    // or more detaches the entry.
    const bool partial = quantity < item->quantity;
    item->quantity = std::max(0, item->quantity - quantity);
    if (partial)
        OnItemChanged(item);
    else
        Detach(item);
    return true;
}

int Inventory::CountItem(Ref<ItemData> data) const
{
    int count = 0;
    for (const ItemPtr& entry : items)
        if (entry->data == data)
            count += entry->quantity;
    return count;
}

// Only looks the bonus up, despite its name; the pending mark stays until `TransferItemTo` has
// delivered something. Gives 0 unless a still pending stack goes from a resource point to a player
// inventory.
int Inventory::TakeGatheringBonus(const ItemPtr& sourceItem, const Inventory& target)
{
    if (!isResourcePoint || !target.isPlayerInventory)
        return 0;
    const bool pending = std::ranges::any_of(
        bonusPending, [&](const std::weak_ptr<ItemInstance>& each) { return each.lock() == sourceItem; });
    if (!pending)
        return 0;
    const Ref<Hero> hero = Hero::SceneHero();
    return hero && sourceItem->data ? hero->GetGatheringBonus(sourceItem->data->itemName) : 0;
}

// Tops up matching stacks in the target, then opens new ones in its free slots, and settles the
// source last. Must run on an inventory owned by a shared pointer, because the final report uses
// `shared_from_this`.
bool Inventory::TransferItemTo(ItemPtr sourceItem, const std::shared_ptr<Inventory>& target)
{
    // A stack moved onto its own container would stack onto itself and then leave it.
    if (!sourceItem || !target || target.get() == this || !Contains(sourceItem.get()))
        return false;
    const int bonus = TakeGatheringBonus(sourceItem, *target);
    // The bonus travels as extra units. A pile of 8 with a bonus of 2 wants to move 10; if only 3
    // fit, 7 stay behind and the bonus is spent.
    const int wanted = sourceItem->quantity + bonus;
    int left = wanted;
    if (sourceItem->data && sourceItem->data->stackable) {
        for (const ItemPtr& entry : ItemList(target->items)) {
            if (left <= 0)
                break;
            if (!entry->CanStackWith(*sourceItem) || entry->StackAvailableSpace() <= 0)
                continue;
            const int moved = std::min(entry->StackAvailableSpace(), left);
            entry->quantity += moved;
            left -= moved;
            target->OnItemChanged(entry);
        }
    }
    const int cap = sourceItem->data ? CapOf(*sourceItem->data) : 1;
    while (left > 0 && target->UsedSlots() < target->maxSlots) {
        ItemPtr moved = sourceItem->DeepClone();
        moved->quantity = std::min(cap, left);
        left -= moved->quantity;
        // Bypasses `Append`, so stacks moved into a resource point are not marked for a gathering
        // bonus.
        target->items.push_back(moved);
        target->OnItemAdded(moved);
    }
    const int delivered = wanted - left;
    // Leaves before the pending mark is cleared, so a move into a full target can be retried with
    // its bonus.
    if (delivered == 0)
        return false;
    // The bonus is given once, and only for a move that delivered: a remainder left behind already holds it.
    std::erase_if(bonusPending, [&](const std::weak_ptr<ItemInstance>& each) { return each.lock() == sourceItem; });
    if (bonus > 0) {
        Log::Info("⛏️ 采集加成：{} +{}", NameOf(sourceItem), bonus);
        if (const Ref<Hero> hero = Hero::SceneHero(); hero && hero->equipment)
            DurabilitySystem::ConsumeGatheringToolDurability(*hero->equipment, NameOf(sourceItem));
    }
    // The remainder can be larger than the original pile, because undelivered bonus units are part
    // of it: 8 plus 2 with 1 delivered leaves 9.
    if (left > 0) {
        sourceItem->quantity = left;
        OnItemChanged(sourceItem);
    } else {
        Detach(sourceItem);
    }
    GameContent::Run(GameContent::itemContent().TryRecordObtain, shared_from_this(), target, sourceItem, delivered);
    return true;
}

// Listeners run while the entries are still in the list, unlike with `Detach`.
void Inventory::Clear()
{
    for (const ItemPtr& entry : ItemList(items))
        OnItemRemoved(entry);
    items.clear();
    bonusPending.clear();
}

void Inventory::MergeAllStacks()
{
    // Grouped by name and quality, where `RestackItem` compares the definition itself. A vector
    // keeps the groups in the order in which they first appear.
    std::vector<std::pair<ItemPtr, ItemList>> groups;
    for (const ItemPtr& entry : items) {
        if (!entry->data || !entry->data->stackable)
            continue;
        auto group = std::ranges::find_if(groups, [&](const auto& each) {
            return each.first->data->itemName == entry->data->itemName && each.first->quality == entry->quality;
        });
        if (group == groups.end())
            groups.push_back({entry, {entry}});
        else
            group->second.push_back(entry);
    }
    for (auto& [first, entries] : groups) {
        if (entries.size() < 2)
            continue;
        long long total = 0;
        for (const ItemPtr& entry : entries) {
            total += entry->quantity;
            std::erase(items, entry);
        }
        const long long cap = CapOf(*first->data);
        while (total > 0) {
            // Merged stacks are new instances cloned from the group's first entry, so pointers to
            // the old entries no longer lead into the list. With a cap of 10, 7 and 6 become 10
            // and 3. Groups of one entry keep their instance.
            ItemPtr merged = first->DeepClone();
            merged->quantity = static_cast<int>(std::min(cap, total));
            total -= merged->quantity;
            items.push_back(merged);
        }
    }
}

void Inventory::Sort()
{
    MergeAllStacks();
    std::ranges::stable_sort(items, [](const ItemPtr& a, const ItemPtr& b) {
        const auto key = [](const ItemPtr& item) {
            // Negating the quantity puts larger stacks first within a name. The name can be a view
            // because `NameOf` returns a reference to lasting storage, not a temporary.
            return std::tuple(item->data ? static_cast<int>(item->data->itemType) : 0, std::string_view(NameOf(item)),
                              -item->quantity);
        };
        return key(a) < key(b);
    });
}

void Inventory::SetSlotCount(int slots)
{
    if (slots == maxSlots)
        return;
    maxSlots = slots;
    OnMaxSlotsChanged(slots);
}

InventoryData Inventory::Export()
{
    // Entries are prepared before the list is copied. The result shares the live instances, so
    // later changes to them show in it.
    for (const ItemPtr& entry : items)
        entry->PrepareForSerialization();
    return {inventoryName, maxWeight, maxSlots, items};
}

// Replaces the contents without raising removals, so loading does not count as consumption. A null
// argument leaves the inventory as it was.
void Inventory::Import(const InventoryData* data)
{
    if (!data) {
        Log::Warning("📦 还原失败，InventoryData 为 null");
        return;
    }
    inventoryName = data->inventoryName;
    maxWeight = data->maxWeight;
    maxSlots = data->maxSlots;
    items.clear();
    bonusPending.clear();
    for (const ItemPtr& saved : data->items) {
        if (!saved)
            continue;
        // The definition must be resolved before `data` is tested. The saved instances are
        // adopted, not cloned, and the slot count is not checked against them.
        saved->ResolveReferences();
        if (saved->data)
            Append(saved);
        else
            Log::Warning("📦 {} 丢弃了未知物品 {}", inventoryName, saved->SavedName());
    }
}

void Inventory::PrintContents() const
{
    Log::Info("📦 [" + inventoryName + "] 包含物品：");
    for (const ItemPtr& entry : items)
        Log::Info("- {} x{}（总重: {:.2f}）", NameOf(entry), entry->quantity, entry->TotalWeight());
    Log::Info("总重量：{:.2f}/{} | 格子：{}/{}", CurrentWeight(), maxWeight, UsedSlots(), maxSlots);
}

} // namespace ringpath::game
