/*
 * Turns clicks and drops on the backpack view into inventory moves, then redraws both views
 * involved. The view it is paired with decides what a double click means: beside a box the item is
 * transferred, otherwise equipment is put on through EquipmentChange. Items are checked against
 * the live inventory first, since a cell can show one that has already gone. Storing everything
 * uses the same paired container.
 */
#include "game/items/screens/HeroBackInventoryUI.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "game/items/HeroInventory.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/EquipmentChange.h"
#include "game/items/screens/HeroInventoryUI.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/presentation/screens/PopMsgPanel.h"

namespace ringpath::game {

RINGPATH_REGISTER(HeroBackInventoryUI)

namespace {

// Returns a reference, so the fallback is a static that outlives the call.
const std::string& NameOf(const ItemInstance& item)
{
    static const std::string none;
    return item.data ? item.data->itemName : none;
}

void Toast(const std::string& text)
{
    PopMsgPanel::ShowMsg(text, 2, true);
}

} // namespace

// The button starts hidden and stays so until UpdateStoreAllButton finds both of its conditions
// met.
void HeroBackInventoryUI::OnCreate()
{
    InventoryUI::OnCreate();
    if (!storeAllButton)
        return;
    storeAllButton->onClick.Add(this, &HeroBackInventoryUI::OnStoreAllClick);
    storeAllButton->GetNode()->SetActive(false);
}

void HeroBackInventoryUI::UpdateStoreAllButton(bool isWarehouseOpen)
{
    if (storeAllButton)
        storeAllButton->GetNode()->SetActive(isWarehouseOpen && Scenes::ActiveName() == "Building");
}

// The cast makes the choice: a paired equipment view is no BoxInventoryUI and yields null, as does
// a box view with nothing bound. Callers take null to mean that there is no container to move
// into.
std::shared_ptr<Inventory> HeroBackInventoryUI::PartnerContainer() const
{
    const Ref<BoxInventoryUI> box = otherInventoryUI.As<BoxInventoryUI>();
    return box ? box->inventory : nullptr;
}

void HeroBackInventoryUI::OnStoreAllClick()
{
    const std::shared_ptr<Inventory> warehouse = PartnerContainer();
    if (!warehouse) {
        Toast("仓库未打开");
        return;
    }
    if (!inventory || inventory->items.empty()) {
        Toast("背包为空");
        return;
    }
    int moved = 0, left = 0;
    // The loop runs over a copy of the list, because transfers remove entries from
    // `inventory->items` and would invalidate an iteration over it.
    for (const ItemPtr& entry : ItemList(inventory->items)) {
        inventory->TransferItemTo(entry, warehouse);
        // Only an entry that has left the backpack counts: part of a stack may stay behind.
        ++(inventory->Contains(entry.get()) ? left : moved);
    }
    RefreshFast();
    // PartnerContainer returned a container above, so the paired view exists here.
    otherInventoryUI->RefreshFast();
    // If 7 of 10 entries leave, the message reports 7 stored and 3 left behind; the message for a
    // full success needs `left` to be 0.
    if (left > 0)
        Toast(fmt::format("已入库 {} 件，{} 件因仓库已满无法入库", moved, left));
    else if (moved > 0)
        Toast(fmt::format("已全部入库 {} 件物品", moved));
}

void HeroBackInventoryUI::OnItemDoubleClick(UIItemSlot& slot)
{
    // The local pointer keeps the item alive while transfers and redraws change the cell it came
    // from.
    const std::shared_ptr<ItemInstance> item = slot.cachedItem();
    if (!item) {
        Log::Warning("❌ 物品不存在");
        return;
    }
    if (!inventory || !inventory->Contains(item.get())) {
        Log::Warning("❌ 物品已不在背包中");
        return;
    }
    const std::string& name = NameOf(*item);
    // An open container takes precedence. Even when it refuses the item this branch returns, so a
    // double click never falls through to equipping.
    if (const std::shared_ptr<Inventory> container = PartnerContainer()) {
        if (!container->CanAddItem(item)) {
            Log::Warning("❌ 箱子已满，无法转移：" + name);
        } else if (inventory->TransferItemTo(item, container)) {
            RefreshFast();
            otherInventoryUI->RefreshFast();
            Log::Info("✅ 已转移到箱子：" + name);
        } else {
            Log::Warning("❌ 转移失败：" + name);
        }
        return;
    }
    if (!item->IsEquipment())
        return;
    const std::shared_ptr<HeroInventory> equipment =
        equipmentUI ? std::dynamic_pointer_cast<HeroInventory>(equipmentUI->inventory) : nullptr;
    if (!equipment) {
        Log::Warning("❌ 找不到装备栏");
        return;
    }
    const EquipmentChange::Outcome outcome = EquipmentChange::EquipFromBackpack(*inventory, *equipment, item);
    using enum EquipmentChange::Result;
    // Outcomes that changed something break out to the redraw below, while refusals return, since
    // the change was undone or never begun. EquipFromBackpack does not return Unequipped or
    // AddRefused; they are listed to cover the whole enum.
    switch (outcome.result) {
    case Equipped: Log::Info("✅ 已装备：" + name); break;
    case RunesShifted: Log::Info("✅ 已装备符文：" + name + "，原符文2已卸下"); break;
    // Swap reports this result only with the item it took off, so `displaced` is not null here.
    case Swapped: Log::Info("✅ 已交换装备：" + NameOf(*outcome.displaced) + " ↔ " + name); break;
    case DuplicateRune: Log::Warning("❌ 无法装备符文：" + name + "，同名符文已存在"); return;
    case BackpackFull:
        EquipmentChange::ShowBackpackFull();
        Log::Warning("❌ 背包已满，无法卸下：" + name);
        return;
    case EquipFailed: Log::Warning("❌ 装备失败：" + name); return;
    case NoSlot:
    case NotThere:
    case Unequipped:
    case AddRefused: Log::Warning("❌ 无法装备：" + name); return;
    }
    RefreshFast();
    equipmentUI->RefreshFast();
}

void HeroBackInventoryUI::OnDrop(const PointerEvent&)
{
    const Ref<InventoryCanvas> canvas = InventoryCanvas::ActiveCanvas();
    if (!canvas || !canvas->IsDragging())
        return;
    const Ref<HeroInventoryUI> source = canvas->SourceInventory.As<HeroInventoryUI>();
    // Drops from anything but an equipment view take the general path of HandleDrop.
    if (!source) {
        HandleDrop();
        return;
    }
    // Marked before the remaining checks, so a drop that is then refused still counts as handled.
    canvas->DropHandled = true;
    const std::shared_ptr<HeroInventory> equipment = std::dynamic_pointer_cast<HeroInventory>(source->inventory);
    const std::shared_ptr<ItemInstance> item = canvas->DraggingItem;
    if (!equipment || !inventory)
        return;
    const std::string& name = NameOf(*item);
    switch (EquipmentChange::UnequipToBackpack(*equipment, *inventory, item)) {
    case EquipmentChange::Result::Unequipped:
        RefreshFast();
        source->RefreshFast();
        Log::Info("✅ 已卸下装备到背包：" + name);
        break;
    // UnequipToBackpack shows the message itself for BackpackFull but not for AddRefused, so it is
    // shown here for that case alone.
    case EquipmentChange::Result::AddRefused: EquipmentChange::ShowBackpackFull(); [[fallthrough]];
    case EquipmentChange::Result::BackpackFull: Log::Warning("❌ 背包已满，无法卸下：" + name); break;
    default: Log::Warning("❌ 物品不在装备栏中：" + name); break;
    }
}

} // namespace ringpath::game
