/*
 * Shows what a hero wears, one cell per enabled slot, with a row of placeholder icons built from
 * the same slot list. That list, taken from the bound HeroInventory, gives cells and placeholders
 * their shared order: index i means the same slot in both. A change to the items redraws all
 * cells, while a change to the slots rebuilds the placeholders, then ensures the cell count, then
 * redraws. Double clicks and drops go through EquipmentChange, and the left padding of both grids
 * follows the screen width.
 */
#include "game/items/screens/HeroInventoryUI.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Grid.h"
#include "game/items/HeroInventory.h"
#include "game/items/screens/EquipmentChange.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/items/screens/UIItemSlotMono.h"

namespace ringpath::game {

RINGPATH_REGISTER(HeroInventoryUI)

namespace {

using enum HeroSlotType;

// A dozen rows, written in the slot's order: their padding is of no account.
struct SlotLook { // NOLINT(clang-analyzer-optin.performance.Padding)
    HeroSlotType slot;
    const char* name;
    // Index into `slotTypeIcons`; SetBottomSlotIcon checks it against the list's size.
    int iconIndex;
};

// The slots' names and the placeholder icons that they show; talent slots reuse their base slot's icon.
constexpr SlotLook SlotLooks[] = {
    {LeftHand, "左手", 0}, {RightHand, "右手", 1},  {Head, "头部", 2},       {Body, "身体", 3},   {Legs, "腿部", 4},
    {Gloves, "手套", 5},   {Backpack, "背包", 6},   {Ring, "戒指", 7},       {Ammo, "弹药", 8},   {Rune1, "符文1", 9},
    {Rune2, "符文2", 10},  {Backpack2, "背包2", 6}, {RightHand2, "副手", 1}, {Body2, "护甲2", 3}, {Rune3, "符文3", 9},
    {Rune4, "符文4", 9},   {Ring2, "戒指2", 7},     {Ring3, "戒指3", 7},
};

// Null for a slot without a row in the table; both callers supply a fallback.
const SlotLook* LookOf(HeroSlotType slot)
{
    for (const SlotLook& look : SlotLooks)
        if (look.slot == slot)
            return &look;
    return nullptr;
}

const std::string& NameOf(const ItemInstance& item)
{
    static const std::string none;
    return item.data ? item.data->itemName : none;
}

} // namespace

// The width is remembered here so that OnUpdate reacts to later changes only; OnStart applies the
// first padding itself.
void HeroInventoryUI::OnCreate()
{
    InventoryUI::OnCreate();
    _lastScreenWidth = static_cast<float>(Screen::Width());
}

void HeroInventoryUI::OnStart()
{
    InitializeBottomSlots();
    AdaptPadding();
}

void HeroInventoryUI::OnUpdate()
{
    const auto width = static_cast<float>(Screen::Width());
    // A difference of one pixel is ignored without being remembered, so slow drift still adds up:
    // from 1000, a width of 1001 does nothing and 1002 adapts the padding.
    if (std::abs(width - _lastScreenWidth) <= 1)
        return;
    _lastScreenWidth = width;
    AdaptPadding();
}

// Scales linearly from the minimum at width 0 to the default at the threshold. With a threshold of
// 1000, a minimum of 10 and a default of 50, a width of 500 gives a share of 0.5 and a padding of
// 30. The early return also keeps a threshold of 0 from reaching the division.
int HeroInventoryUI::PaddingFor(float width) const
{
    if (width >= adaptWidthThreshold)
        return defaultPaddingLeft;
    const float share = std::clamp(width / adaptWidthThreshold, 0.0f, 1.0f);
    return RoundToInt(static_cast<float>(minPaddingLeft) +
                      share * static_cast<float>(defaultPaddingLeft - minPaddingLeft));
}

void HeroInventoryUI::AdaptPadding()
{
    const auto left = static_cast<float>(PaddingFor(static_cast<float>(Screen::Width())));
    for (const OptionalRef<Grid>& grid : {contentGridLayout, bottomGridLayout})
        if (grid) {
            // The insets are read, changed on the left and written back whole, so the other three
            // sides keep their values.
            Insets padding = grid->Padding();
            padding.left = left;
            grid->SetPadding(padding);
        }
}

// The slots shown while no hero inventory is bound. The talent slots, such as Backpack2 or Rune3,
// are not among them.
std::vector<HeroSlotType> HeroInventoryUI::GetBaseSlotTypes()
{
    return {LeftHand, RightHand, Head, Body, Legs, Gloves, Backpack, Ring, Ammo, Rune1, Rune2};
}

// The order of this list matters: RefreshFast and RebuildBottomSlots both use positions in it as
// cell and placeholder indexes.
std::vector<HeroSlotType> HeroInventoryUI::GetCurrentEnabledSlots() const
{
    return _heroInventory ? _heroInventory->GetAllEnabledSlots() : GetBaseSlotTypes();
}

// A slot missing from the table falls back to the name of its enum value.
std::string HeroInventoryUI::GetSlotTypeName(HeroSlotType slot)
{
    const SlotLook* look = LookOf(slot);
    return look ? look->name : std::string(EnumName(slot));
}

// Gives -1 for a slot missing from the table, which SetBottomSlotIcon rejects as out of range.
int HeroInventoryUI::GetSlotTypeIconIndex(HeroSlotType slot)
{
    const SlotLook* look = LookOf(slot);
    return look ? look->iconIndex : -1;
}

void HeroInventoryUI::SetBottomSlotIcon(Ref<Node> placeholder, HeroSlotType slot)
{
    Ref<Node> iconNode;
    // The first child found under one of these names is used, even if it turns out to carry no
    // Image. In that case, or when the icon index is out of range, the placeholder keeps the
    // sprite it was copied with.
    for (const char* name : {"Icon", "icon", "Image"}) {
        iconNode = placeholder->Find(name);
        if (iconNode)
            break;
    }
    const Ref<Image> image = iconNode ? iconNode->Get<Image>() : Ref<Image>();
    const int index = GetSlotTypeIconIndex(slot);
    if (image && index >= 0 && index < static_cast<int>(slotTypeIcons.size()))
        image->SetSprite(slotTypeIcons[static_cast<std::size_t>(index)]);
}

// Unlike RefreshBottomSlots, this also hides the template, which otherwise would be visible beside
// its copies.
void HeroInventoryUI::InitializeBottomSlots()
{
    RebuildBottomSlots(true);
}

void HeroInventoryUI::RefreshBottomSlots()
{
    RebuildBottomSlots(false);
}

void HeroInventoryUI::RebuildBottomSlots(bool hideTemplate)
{
    if (!bottomSlotContainer || !bottomSlotTemplate)
        return;
    // The template may sit in the same container and must survive, as every later placeholder is
    // copied from it. The old ones are destroyed at once so that they do not take up sibling
    // positions while the new ones are placed.
    for (const Ref<Node>& child : bottomSlotContainer->GetNode()->Children())
        if (child != bottomSlotTemplate)
            child->DestroyNow();
    _bottomSlots.clear();
    if (hideTemplate)
        bottomSlotTemplate->SetActive(false);
    const std::vector<HeroSlotType> slots = GetCurrentEnabledSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Ref<Node> placeholder = Instantiate(Ref<Node>(bottomSlotTemplate), bottomSlotContainer->GetNode());
        placeholder->SetName(fmt::format("BottomSlot_{}", EnumName(slots[i])));
        // A copy of the hidden template starts out hidden too, so it has to be switched on.
        placeholder->SetActive(true);
        // Placing each copy at its list index keeps the row in slot order and pushes the template
        // behind the copies when it shares the container.
        placeholder->SetSiblingIndex(static_cast<int>(i));
        SetBottomSlotIcon(placeholder, slots[i]);
        _bottomSlots.push_back(placeholder);
    }
    Log::Info("[HeroInventoryUI] 刷新底部槽位: {}个", _bottomSlots.size());
}

// The base class binds first, because its own item handlers have to be in place before they can be
// swapped for a full redraw. An inventory that is not a HeroInventory leaves `_heroInventory`
// null, and RefreshFast then uses the base drawing.
void HeroInventoryUI::BindInventory(std::shared_ptr<Inventory> inv)
{
    InventoryUI::BindInventory(inv);
    _heroInventory = std::dynamic_pointer_cast<HeroInventory>(inv);
    if (!inventory)
        return;
    if (_heroInventory) {
        _heroInventory->OnSlotConfigChanged.Add(this, &HeroInventoryUI::OnSlotConfigChanged);
        // The cells are provided before the redraw at the end, which would otherwise find too few
        // and log a warning.
        EnsureHeroSlotCount(static_cast<int>(GetCurrentEnabledSlots().size()));
        RefreshBottomSlots();
    }
    // Cells of the equipment do not bounce: every change redraws the whole row.
    inventory->OnItemAdded.Remove(this, &InventoryUI::AddItemToUI);
    inventory->OnItemChanged.Remove(this, &InventoryUI::UpdateItemUI);
    inventory->OnItemRemoved.Remove(this, &InventoryUI::RemoveItemFromUI);
    inventory->OnItemAdded.Add(this, &HeroInventoryUI::RefreshHeroSlots);
    inventory->OnItemChanged.Add(this, &HeroInventoryUI::RefreshHeroSlots);
    inventory->OnItemRemoved.Add(this, &HeroInventoryUI::RefreshHeroSlots);
    RefreshFast();
}

// The handlers added by BindInventory are removed while `inventory` is still set, before the base
// class does its own unbinding. A handler added there needs its counterpart here, or it would keep
// firing after the view has let go of the inventory.
void HeroInventoryUI::UnbindInventory()
{
    if (_heroInventory)
        _heroInventory->OnSlotConfigChanged.Remove(this, &HeroInventoryUI::OnSlotConfigChanged);
    if (inventory) {
        inventory->OnItemAdded.Remove(this, &HeroInventoryUI::RefreshHeroSlots);
        inventory->OnItemChanged.Remove(this, &HeroInventoryUI::RefreshHeroSlots);
        inventory->OnItemRemoved.Remove(this, &HeroInventoryUI::RefreshHeroSlots);
    }
    InventoryUI::UnbindInventory();
    _heroInventory = nullptr;
}

void HeroInventoryUI::OnSlotConfigChanged()
{
    Log::Info("[HeroInventoryUI] 槽位配置变化，刷新UI");
    RefreshBottomSlots();
    EnsureHeroSlotCount(static_cast<int>(GetCurrentEnabledSlots().size()));
    RefreshFast();
}

void HeroInventoryUI::EnsureHeroSlotCount(int count)
{
    EnsureSlotCount(count);
}

// The changed item is ignored, because one action can alter several cells: shifting runes touches
// two slots.
void HeroInventoryUI::RefreshHeroSlots(const std::shared_ptr<ItemInstance>&)
{
    RefreshFast();
}

void HeroInventoryUI::RefreshFast()
{
    if (!_heroInventory) {
        InventoryUI::RefreshFast();
        return;
    }
    const std::vector<HeroSlotType> slots = GetCurrentEnabledSlots();
    // Normally the cells were provided when binding or on a slot change; this catches a slot list
    // that has grown since.
    if (_slots.size() < slots.size()) {
        Log::Warning("[HeroInventoryUI] 槽位不足: _slots={}, slotTypes={}", _slots.size(), slots.size());
        EnsureHeroSlotCount(static_cast<int>(slots.size()));
    }
    // The loop covers all cells, not just the enabled slots. With 13 cells and 11 slots, cells 11
    // and 12 get no item and are emptied and hidden.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        UIItemSlot& slot = *_slots[i];
        const ItemPtr item = i < slots.size() ? _heroInventory->GetEquippedItem(slots[i]) : nullptr;
        if (i < slots.size() && slot.uiMono)
            slot.uiMono->GetNode()->SetName(GetSlotTypeName(slots[i]));
        if (!item) {
            slot.SetEmpty();
            // Hidden cells are reused, so the handler is dropped along with the item.
            slot.doubleClick = nullptr;
            slot.SetActive(false);
            continue;
        }
        ShowInSlot(slot, item);
        // Cleared after ShowInSlot so that no handler set while drawing remains in a read-only
        // view.
        if (readOnly)
            slot.doubleClick = nullptr;
        slot.SetActive(true);
    }
    RefreshWeight();
}

void HeroInventoryUI::OnItemDoubleClick(UIItemSlot& slot)
{
    if (readOnly) {
        Log::Info("❌ 只读模式，无法卸下装备");
        return;
    }
    const Ref<InventoryCanvas> canvas = InventoryCanvas::ActiveCanvas();
    // Without an active canvas this check is passed over; only a canvas that reports the backpack
    // closed blocks taking the item off.
    if (canvas && !canvas->IsBackpackOpen()) {
        Log::Info("❌ 背包未打开，无法卸下装备");
        return;
    }
    OnItemDoubleClickInternal(slot);
}

void HeroInventoryUI::OnItemDoubleClickInternal(UIItemSlot& slot)
{
    const std::shared_ptr<ItemInstance> item = slot.cachedItem();
    if (!item) {
        Log::Warning("❌ 物品不存在");
        return;
    }
    // The item can only go to a paired backpack view; beside any other kind of view the cast gives
    // null and nothing is moved.
    const Ref<HeroBackInventoryUI> backpackView = otherInventoryUI.As<HeroBackInventoryUI>();
    if (!_heroInventory || !backpackView || !backpackView->inventory) {
        Log::Warning("❌ 找不到装备栏或背包");
        return;
    }
    const std::string& name = NameOf(*item);
    // For BackpackFull the message has already been shown by UnequipToBackpack, so only the log is
    // written. Refusals skip the redraw, since the item is still where it was.
    switch (EquipmentChange::UnequipToBackpack(*_heroInventory, *backpackView->inventory, item)) {
    case EquipmentChange::Result::Unequipped:
        RefreshFast();
        backpackView->RefreshFast();
        Log::Info("✅ 已卸下：" + name);
        break;
    case EquipmentChange::Result::BackpackFull: Log::Warning("❌ 背包已满，无法卸下 " + name); break;
    case EquipmentChange::Result::AddRefused: Log::Warning("❌ 卸下失败：" + name); break;
    default: Log::Warning("❌ 物品已不在装备栏中"); break;
    }
}

void HeroInventoryUI::OnDrop(const PointerEvent&)
{
    const Ref<InventoryCanvas> canvas = InventoryCanvas::ActiveCanvas();
    if (!canvas || !canvas->IsDragging())
        return;
    // The drop is claimed before the item is examined, so one that is refused below still counts
    // as handled.
    canvas->DropHandled = true;
    const std::shared_ptr<ItemInstance> item = canvas->DraggingItem;
    const std::string& name = NameOf(*item);
    if (!item->IsEquipment()) {
        Log::Info("❌ " + name + " 不是装备，无法放入装备栏");
        return;
    }
    const Ref<InventoryUI> source = canvas->SourceInventory;
    // Dropping a worn item back onto the equipment changes nothing.
    if (!source || source == this || !_heroInventory || !source->inventory)
        return;
    if (const Ref<HeroBackInventoryUI> backpackView = source.As<HeroBackInventoryUI>()) {
        const EquipmentChange::Outcome outcome =
            EquipmentChange::EquipFromBackpack(*source->inventory, *_heroInventory, item);
        using enum EquipmentChange::Result;
        if (outcome.result == RunesShifted)
            Log::Info("✅ 已装备符文：" + name + "，原符文2已卸下");
        else if (outcome.result == DuplicateRune)
            Log::Info("❌ 无法装备符文 " + name + "，同名符文已存在");
        else if (outcome.result == BackpackFull)
            EquipmentChange::ShowBackpackFull();
        // Both views are redrawn whatever the outcome, refusals included.
        RefreshFast();
        backpackView->RefreshFast();
        return;
    }
    // An item from any other container passes through the hero's backpack, so that view must be
    // paired and bound even if the item ends up worn.
    const Ref<HeroBackInventoryUI> backpackView = otherInventoryUI.As<HeroBackInventoryUI>();
    if (!backpackView || !backpackView->inventory) {
        Log::Warning("❌ 找不到英雄背包");
        return;
    }
    ItemPtr delivered;
    // On this route an item is put on only if a slot is free; worn items are neither swapped nor
    // shifted. A failed move ends here without a redraw.
    if (!EquipmentChange::TransferAndEquip(*source->inventory, backpackView->inventory, *_heroInventory, item,
                                           delivered))
        return;
    StartRoutine(RefreshBothNextFrame(source));
    // The move succeeded, but an entry still in the backpack was not put on, which is what this
    // reports.
    if (delivered && backpackView->inventory->Contains(delivered.get()))
        Log::Info("❌ 无法装备 " + name + "，对应槽位已满");
}

// Empty when no cell shows the item, or when its cell has no view object or no RectTransform, so
// callers must be ready to get no rectangle.
std::optional<Rect> HeroInventoryUI::GetSlotRectByItem(const ItemInstance* item) const
{
    const std::shared_ptr<UIItemSlot> slot = FindSlot(item);
    if (!slot || !slot->uiMono)
        return std::nullopt;
    const Ref<RectTransform> rect = slot->uiMono->GetNode()->Get<RectTransform>();
    return rect ? std::optional(rect->ScreenRect()) : std::nullopt;
}

} // namespace ringpath::game
