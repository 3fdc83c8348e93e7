/*
 * Shows the contents of a box or warehouse and moves items out of it, by double-click or
 * automatically. Binding picks one of three displays: the base class's slots, filtered slots, or a
 * virtual window for large inventories; refreshes then follow that choice. Category tabs narrow
 * the list that the filtered and virtual displays draw. In loot mode the per-frame step waits
 * until the items are revealed, sells what the hero's filters select, and then picks up one item
 * at a time. Equipment goes to a free equipment slot first and otherwise to the backpack, and an
 * emptied box closes after a short delay.
 */
#include "game/items/screens/BoxInventoryUI.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/ads/AdUnlockSystem.h"
#include "game/base/research/BlueprintResearchSystem.h"
#include "game/config/PrefabManager.h"
#include "game/hero/ExploreExpManager.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"
#include "game/items/AutoSellSettings.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/HeroInventoryUI.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/ItemSlotActions.h"
#include "game/items/screens/TriStateToggle.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/items/screens/UIItemSlotMono.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/story/tutorial/TutorialSystem.h"

#include <algorithm>
#include <cmath>

namespace ringpath::game {
namespace {

// Serves both as the text on the tab and as the value compared on a click, in the main row and in
// the sub-category row alike.
constexpr const char* AllTab = "全部";
// Used to look up the item data that sales are paid in, and to keep coins themselves from being
// sold.
constexpr const char* CoinName = "钱币";

struct MainCategory {
    const char* tab;
    // No value means that no type filter applies.
    std::optional<ItemType> type;
};

// The order is shared with `categoryIcons`: entry k takes icon k, so 装备, the fourth entry, uses
// icon 3. Reordering one without the other puts icons on the wrong tabs.
constexpr MainCategory MainCategories[] = {
    {AllTab, std::nullopt},   {"资源", ItemType::资源},     {"材料", ItemType::材料},
    {"装备", ItemType::装备}, {"消耗品", ItemType::消耗品},
};

// A sub-category tab and the tags or equipment slots it stands for. The text must match the tab
// text in SubCategories, because a click is resolved by comparing the two.
template <class Member>
struct SubGroup {
    const char* sub;
    std::vector<Member> members;
};

template <class Member>
using SubGroups = std::vector<SubGroup<Member>>;

// A member missing from these groups turns up under no named tab, only under 全部, since the
// equipment row has no 其他 tab.
const SubGroups<HeroSlotType>& EquipSubGroups()
{
    using enum HeroSlotType;
    static const SubGroups<HeroSlotType> groups{
        {"武器", {LeftHand, RightHand, Ammo}},
        {"头盔", {Head}},
        {"披风", {Body, Body2}},
        {"护腕", {Gloves}},
        {"护腿", {Legs}},
        {"背包", {Backpack, Backpack2}},
        {"戒指", {Ring, Ring2, Ring3}},
        {"符文", {Rune1, Rune2, Rune3, Rune4}},
    };
    return groups;
}

const SubGroups<ItemTag>& ConsumableSubGroups()
{
    // 药品 has no members of its own, so its tab works by exclusion: it shows consumables tagged
    // neither 食物 nor 肉类.
    static const SubGroups<ItemTag> groups{{"食物", {ItemTag::食物, ItemTag::肉类}}, {"药品", {}}};
    return groups;
}

const SubGroups<ItemTag>& ResourceSubGroups()
{
    static const SubGroups<ItemTag> groups{{"燃料", {ItemTag::燃料}}, {"金属", {ItemTag::金属}}};
    return groups;
}

/// The sub-category tabs of a main category; empty for one without a row.
const std::vector<std::string>& SubCategories(ItemType type)
{
    // The function returns a reference, so even the empty answer needs an object that outlives the
    // call.
    static const std::vector<std::string> none;
    static const std::vector<std::string> resources{AllTab, "燃料", "金属", "其他"};
    static const std::vector<std::string> equipment{AllTab, "武器", "头盔", "披风", "护腕",
                                                    "护腿", "背包", "戒指", "符文"};
    static const std::vector<std::string> consumables{AllTab, "食物", "药品", "其他"};
    switch (type) {
    case ItemType::资源: return resources;
    case ItemType::装备: return equipment;
    case ItemType::消耗品: return consumables;
    default: return none;
    }
}

/// A named group with members lets in what it names; any other sub-category lets in what no group names.
template <class Member, class Has>
bool PassesSubGroups(const SubGroups<Member>& groups, const std::string& sub, Has has)
{
    // For resources, 燃料 is found and asks for its tag, while 其他 is not found and falls to the last
    // line, which accepts an item with neither 燃料 nor 金属. An item carrying both tags appears under
    // both tabs.
    const auto named = std::ranges::find_if(groups, [&](const auto& group) { return group.sub == sub; });
    if (named != groups.end() && !named->members.empty())
        return std::ranges::any_of(named->members, has);
    return std::ranges::none_of(groups, [&](const auto& group) { return std::ranges::any_of(group.members, has); });
}

bool PassesSubCategory(const ItemData& data, const std::string& sub)
{
    const auto hasTag = [&](ItemTag tag) { return data.HasTag(tag); };
    // The item's own type picks the groups. GetFilteredItems has already matched that type to the
    // chosen category, so the sub-category text belongs to the same row of tabs.
    switch (data.itemType) {
    case ItemType::装备:
        return PassesSubGroups(EquipSubGroups(), sub, [&](HeroSlotType slot) { return data.equipSlot == slot; });
    case ItemType::消耗品: return PassesSubGroups(ConsumableSubGroups(), sub, hasTag);
    case ItemType::资源: return PassesSubGroups(ResourceSubGroups(), sub, hasTag);
    default: return true;
    }
}

/// Takes this very entry out of the list, then tells the listeners, who see it gone.
void TakeOut(Inventory& inventory, const ItemPtr& item)
{
    // `item` must be the caller's own pointer, not a reference into `items`. Erasing shifts the
    // list, and the listeners would then be told about a different entry or an empty one.
    std::erase(inventory.items, item);
    inventory.OnItemRemoved(item);
}

bool IsAdUnlocked(AdUnlockType type)
{
    // Without the unlock system everything counts as locked.
    const AdUnlockSystem* ads = AdUnlockSystem::Instance();
    return ads && ads->IsUnlocked(type);
}

void WriteTabText(Button& tab, const std::string& text)
{
    // Inactive children are searched too, so a tab gets its text even while its label is hidden.
    if (const Ref<Label> label = tab.GetNode()->GetInChildren<Label>(Search::IncludeInactive))
        label->SetText(text);
}

} // namespace

RINGPATH_REGISTER(BoxInventoryUI)

BoxInventoryUI::BoxInventoryUI() = default;
BoxInventoryUI::~BoxInventoryUI() = default;

std::string BoxInventoryUI::TitleOf(std::string_view containerName)
{
    // A chest that the map's plan placed is named after its template; the names are its pictures'.
    static constexpr std::pair<std::string_view, std::string_view> chestNames[] = {
        {"ItemBox", "宝箱"}, {"WeaponBox", "武器箱"}, {"ResourceBox", "资源箱"}, {"FoodBox", "食物篮"}};
    // The whole name has to match here; a name such as "ItemBox x2" goes on to the suffix rule
    // below.
    for (const auto& [kind, name] : chestNames)
        if (containerName == kind)
            return std::string(name);
    // Cuts a trailing amount: "Wood x12" becomes "Wood". The last " x" counts, so "A x2 x3"
    // becomes "A x2". Names stay whole when nothing precedes the mark (" x3"), nothing follows it
    // ("Wood x"), or something other than digits follows ("Wood x2a").
    const std::size_t amount = containerName.rfind(" x");
    if (amount != std::string_view::npos && amount > 0 && amount + 2 < containerName.size() &&
        std::ranges::all_of(containerName.substr(amount + 2), [](char c) { return c >= '0' && c <= '9'; }))
        containerName = containerName.substr(0, amount);
    return std::string(containerName);
}

void BoxInventoryUI::BindInventory(std::shared_ptr<Inventory> inv)
{
    // The plain binding: no filter tabs, no loot mode, closing when emptied is allowed, and
    // automatic pickup is not disabled.
    BindInventory(std::move(inv), false, false, false, false);
}

void BoxInventoryUI::BindInventory(std::shared_ptr<Inventory> inv, bool enableFiltering, bool isLootMode,
                                   bool preventAutoClose, bool disableAutoPickup)
{
    // A binding in place is left first, as the base binding does, so that no handler or window of it lingers.
    if (inventory)
        UnbindInventory();
    // The options and the cleared categories must be in place before the binding below, because
    // its first fill already reads them. A category left from the last box would hide items of
    // this one.
    _enableFiltering = enableFiltering;
    _isLootMode = isLootMode;
    _preventAutoClose = preventAutoClose;
    _disableAutoPickup = disableAutoPickup;
    _currentCategory.reset();
    _currentSubCategory.reset();
    if (titleText && inv)
        titleText->SetText(TitleOf(inv->inventoryName));

    // A large inventory takes the optimized path even without filtering. The size is tested only
    // at binding, so an inventory that grows past the threshold later keeps its ordinary slots
    // until it is bound again.
    if (ShouldUseVirtualScroll(inv.get()) || enableFiltering)
        BindInventoryOptimized(std::move(inv));
    else
        InventoryUI::BindInventory(std::move(inv));

    // Follows the binding because setting up the tabs selects 全部 and redraws, which needs
    // `inventory` to be set.
    if (enableFiltering) {
        InitCategoryTabs();
        if (sortButton) {
            // Binding happens repeatedly on the same button, so the earlier handler is dropped
            // first; otherwise one click would sort once for each past binding.
            sortButton->onClick.RemoveAll(this);
            sortButton->onClick.Add(this, &BoxInventoryUI::OnSortClicked);
            sortButton->GetNode()->SetActive(true);
        }
    } else {
        if (categoryTabContainer)
            categoryTabContainer->SetActive(false);
        HideSubCategoryTabs();
        if (sortButton)
            sortButton->GetNode()->SetActive(false);
    }
    // Both buttons depend on `_isLootMode`, set above.
    InitAutoLootButton();
    InitAutoSellButton();
}

// Fills the display and attaches this class's own handlers in place of the base binding. A null
// inventory leaves the view unbound, with no handler attached.
void BoxInventoryUI::BindInventoryOptimized(std::shared_ptr<Inventory> inv)
{
    if (slotTemplate)
        slotTemplate->GetNode()->SetActive(false);
    inventory = std::move(inv);
    if (!inventory)
        return;

    if (ShouldUseVirtualScroll(inventory.get())) {
        EnterVirtualMode();
    } else {
        BoxVirtualScroll::SetLayoutEnabled(content, true);
        // Leaves ten spare slots and makes at least 20: 4 used slots give 20, and 15 give 25.
        EnsureSlotCountOptimized(std::max(20, inventory->UsedSlots() + 10));
        RefreshFiltered();
        // The reveal state is set after the fill, from the item each slot ended up with. Items
        // that need searching start out waiting, which also holds back auto-sell and auto-loot in
        // loot mode.
        for (const auto& slot : _slots) {
            const ItemPtr& item = slot->cachedItem();
            slot->搜刮Progress = item && item->需要搜刮 ? UIItemSlot::SearchWaiting : UIItemSlot::SearchNone;
        }
    }
    AttachOptimizedHandlers();
    ResetScrollPosition();
}

void BoxInventoryUI::AttachOptimizedHandlers()
{
    inventory->OnItemAdded.Add(this, &BoxInventoryUI::OnWarehouseItemAdded);
    inventory->OnItemChanged.Add(this, &InventoryUI::UpdateItemUI);
    inventory->OnItemRemoved.Add(this, &InventoryUI::RemoveItemFromUI);
    // `_useVirtualScroll` must be settled before this point, so entering virtual mode comes before
    // attaching.
    if (_useVirtualScroll && scrollRect)
        scrollRect->onValueChanged.Add(this, &BoxInventoryUI::OnVirtualScrollChanged);
    // Records that this set of handlers, not the base binding's, is attached, so detaching knows
    // whether there is anything to remove.
    _optimizedBinding = true;
}

void BoxInventoryUI::DetachOptimizedHandlers()
{
    if (!_optimizedBinding)
        return;
    _optimizedBinding = false;
    if (inventory) {
        inventory->OnItemAdded.Remove(this, &BoxInventoryUI::OnWarehouseItemAdded);
        inventory->OnItemChanged.Remove(this, &InventoryUI::UpdateItemUI);
        inventory->OnItemRemoved.Remove(this, &InventoryUI::RemoveItemFromUI);
    }
    // Removed whatever the current mode: a virtual display that fell back to ordinary slots has
    // cleared its flag while the scroll handler is still attached.
    if (scrollRect)
        scrollRect->onValueChanged.Remove(this, &BoxInventoryUI::OnVirtualScrollChanged);
}

// Undoes a binding in reverse. Virtual mode is left first, and the handlers are removed while
// `inventory` still points to the inventory they are attached to, before the base class does its
// own unbinding.
void BoxInventoryUI::UnbindInventory()
{
    if (autoSellSettingsPanel)
        autoSellSettingsPanel->SetActive(false);
    if (_useVirtualScroll)
        LeaveVirtualMode();
    DetachOptimizedHandlers();
    InventoryUI::UnbindInventory();
}

void BoxInventoryUI::RefreshFast()
{
    // Virtual mode is tested first because it can be combined with filtering, and
    // RefreshVirtualWindow applies the filter itself.
    if (_useVirtualScroll)
        RefreshVirtualWindow();
    else if (_enableFiltering)
        RefreshFiltered();
    else
        InventoryUI::RefreshFast();
}

void BoxInventoryUI::RefreshFiltered()
{
    if (!inventory)
        return;
    // The tab and sort handlers call this method directly, without going through RefreshFast, so
    // virtual mode has to be caught here as well.
    if (_useVirtualScroll) {
        RefreshVirtualWindow();
        return;
    }
    const ItemList shown = GetFilteredItems();
    // Walks all slots, not just the shown items. After the filter narrows from 12 items to 3,
    // slots 3 to 11 are emptied, hidden and lose their double-click action.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        UIItemSlot& slot = *_slots[i];
        if (i < shown.size()) {
            ShowFilteredInSlot(slot, shown[i]);
        } else {
            slot.SetEmpty();
            slot.doubleClick = nullptr;
            slot.SetActive(false);
        }
    }
    RefreshWeight();
}

// Shared by the filtered slots and the virtual window, so both react to a double-click in the same
// way.
void BoxInventoryUI::ShowFilteredInSlot(UIItemSlot& slot, const ItemPtr& item)
{
    slot.Set(item, this);
    slot.SetActive(true);
    slot.doubleClick = {this, &BoxInventoryUI::OnItemDoubleClick};
}

void BoxInventoryUI::OnWarehouseItemAdded(const ItemPtr&)
{
    if (_useVirtualScroll) {
        RefreshVirtualWindow();
        return;
    }
    // Keeps ten slots beyond the used ones. With 25 slots, a count that reaches 16 asks for 26 and
    // grows the list; with 20 slots and 5 used, 15 are enough and nothing is made.
    const int wanted = inventory->UsedSlots() + 10;
    if (static_cast<int>(_slots.size()) < wanted)
        EnsureSlotCountOptimized(wanted);
    RefreshFiltered();
}

void BoxInventoryUI::EnsureSlotCountOptimized(int slotCount)
{
    EnsureSlotCount(slotCount);
}

bool BoxInventoryUI::ShouldUseVirtualScroll(const Inventory* inv)
{
    return inv && inv->UsedSlots() >= VirtualScrollThreshold;
}

ItemList BoxInventoryUI::GetFilteredItems() const
{
    ItemList shown;
    if (!inventory)
        return shown;
    // Keeps the inventory's own order. An item without data passes only while no category is
    // chosen, and a sub-category is looked at only under a matching main category.
    for (const ItemPtr& item : inventory->items) {
        const bool passes =
            !_currentCategory || (item->data && item->data->itemType == *_currentCategory &&
                                  (!_currentSubCategory || PassesSubCategory(*item->data, *_currentSubCategory)));
        if (passes)
            shown.push_back(item);
    }
    return shown;
}

void BoxInventoryUI::InitCategoryTabs()
{
    if (!categoryTabContainer || !categoryTabTemplate)
        return;
    // The pool is made on the first use and kept across bindings; each call hands back the earlier
    // tabs and fills the row anew.
    if (!_categoryPool)
        _categoryPool = std::make_unique<framework::SelfGrowthPrefab<Button>>(categoryTabTemplate, false);
    categoryTabContainer->SetActive(true);
    _categoryPool->DestroyAllGC();
    for (std::size_t k = 0; k < std::size(MainCategories); ++k) {
        const std::string tab = MainCategories[k].tab;
        const Ref<Button> button = _categoryPool->GetNext(true);
        WriteTabText(*button, tab);
        const Ref<Node> iconNode = button->GetNode()->Find("Icon");
        const Ref<Image> icon = iconNode ? iconNode->Get<Image>() : nullptr;
        // A missing icon node, a short icon list or an empty entry leaves the tab with its text
        // alone.
        if (icon && k < categoryIcons.size() && categoryIcons[k]) {
            icon->SetSprite(categoryIcons[k]);
            icon->SetEnabled(true);
        }
        button->onClick.RemoveAll(this);
        // The text is captured by value, because `tab` ends with this pass of the loop while the
        // handler lives on with the button.
        button->onClick.Add(this, [this, tab] { OnCategoryClicked(tab); });
    }
    // Choosing 全部 through the click handler clears the filter, hides the sub-category row and
    // draws the list in one go.
    OnCategoryClicked(AllTab);
}

void BoxInventoryUI::OnCategoryClicked(const std::string& category)
{
    // A sub-category belongs to the main category it was chosen under. Kept across a change, 武器
    // would be tested against the groups of another type.
    _currentSubCategory.reset();
    const auto chosen =
        std::ranges::find_if(MainCategories, [&](const MainCategory& main) { return main.tab == category; });
    // An unknown text is treated like 全部: no type filter, so all items are shown.
    _currentCategory = chosen != std::end(MainCategories) ? chosen->type : std::nullopt;
    if (_currentCategory && !SubCategories(*_currentCategory).empty())
        ShowSubCategoryTabs(*_currentCategory);
    else
        HideSubCategoryTabs();
    RefreshFiltered();
}

void BoxInventoryUI::ShowSubCategoryTabs(ItemType type)
{
    // Without a template of its own, the sub-category row copies the main tabs' template. The
    // choice is fixed once the pool exists.
    const OptionalRef<Button> source = subCategoryTabTemplate ? subCategoryTabTemplate : categoryTabTemplate;
    if (!subCategoryTabContainer || !source)
        return;
    if (!_subCategoryPool)
        _subCategoryPool = std::make_unique<framework::SelfGrowthPrefab<Button>>(source, false);
    _subCategoryPool->DestroyAllGC();
    subCategoryTabContainer->SetActive(true);
    for (const std::string& sub : SubCategories(type)) {
        const Ref<Button> button = _subCategoryPool->GetNext(true);
        WriteTabText(*button, sub);
        button->onClick.RemoveAll(this);
        button->onClick.Add(this, [this, sub] { OnSubCategoryClicked(sub); });
    }
}

void BoxInventoryUI::HideSubCategoryTabs()
{
    if (subCategoryTabContainer)
        subCategoryTabContainer->SetActive(false);
    if (_subCategoryPool)
        _subCategoryPool->DestroyAllGC();
}

void BoxInventoryUI::OnSubCategoryClicked(const std::string& sub)
{
    // 全部 is stored as no sub-category, so the text does not reach the group lookup, where it would
    // count as an unnamed group and hide items.
    _currentSubCategory = sub == AllTab ? std::nullopt : std::optional(sub);
    RefreshFiltered();
}

void BoxInventoryUI::OnSortClicked()
{
    if (!inventory)
        return;
    // Sorts the inventory itself, so the new order stays after the filter changes or the box is
    // closed.
    inventory->Sort();
    RefreshFiltered();
}

Ref<HeroBackInventoryUI> BoxInventoryUI::BackpackView() const
{
    return otherInventoryUI.As<HeroBackInventoryUI>();
}

// None when there is no equipment view or when the inventory bound to it is not a hero's; callers
// then skip equipping.
std::shared_ptr<HeroInventory> BoxInventoryUI::EquipmentInventory() const
{
    return equipmentUI ? std::dynamic_pointer_cast<HeroInventory>(equipmentUI->inventory) : nullptr;
}

// Moves an item from the box to the equipment. It leaves the box before the attempt, so the two do
// not hold it at once, and is added back when the equipment refuses. False means that it went back
// to the box, not that nothing happened: the listeners saw it go.
bool BoxInventoryUI::TryEquipFromBox(const ItemPtr& item, const std::shared_ptr<HeroInventory>& equipment)
{
    TakeOut(*inventory, item);
    if (equipment->TryEquip(item))
        return true;
    inventory->AddItem(item);
    return false;
}

void BoxInventoryUI::OnItemDoubleClick(UIItemSlot& slot)
{
    // A copy of the pointer, not a reference: the transfers and refreshes below rewrite the slot,
    // and the item is still needed after them.
    const ItemPtr item = slot.cachedItem();
    if (!item) {
        Log::Warning("❌ 物品不存在");
        return;
    }
    // The slot may show an item that has already left the box; acting on it would move an item the
    // box no longer holds.
    if (!inventory || std::ranges::find(inventory->items, item) == inventory->items.end()) {
        Log::Warning("❌ 物品已不在箱子中");
        return;
    }
    const Ref<HeroBackInventoryUI> backpackUI = BackpackView();
    if (!backpackUI) {
        Log::Warning("❌ 找不到玩家背包");
        return;
    }
    const std::string name = item->data ? item->data->itemName : std::string();

    if (const std::shared_ptr<HeroInventory> equipment = EquipmentInventory(); equipment && item->IsEquipment()) {
        HeroSlotType freeSlot{};
        if (equipment->CanEquip(*item, freeSlot)) {
            // Read before the attempt, so the log gives the amount that was in the box.
            const int quantity = item->quantity;
            if (TryEquipFromBox(item, equipment)) {
                RefreshFast();
                equipmentUI->RefreshFast();
                AddPendingExploreExp();
                Log::Info("✅ 已装备：{} x{}", name, quantity);
                CheckAutoClose();
            } else {
                RefreshFast();
                Log::Warning("❌ 装备失败：{}", name);
            }
            // A free slot settles the matter either way: when equipping fails, the item stays in
            // the box and the backpack is not tried. Only equipment without a free slot goes on to
            // the backpack below.
            return;
        }
        Log::Info("装备栏 {} 已满，尝试放入背包", EnumName(item->data->equipSlot));
    }

    const std::shared_ptr<Inventory> backpack = backpackUI->inventory;
    // Room is checked before the transfer, so a full backpack is reported as such and leaves the
    // box untouched.
    if (!backpack || !backpack->CanAddItem(item)) {
        Log::Warning("❌ 背包已满，无法拾取：{}", name);
        return;
    }
    if (!inventory->TransferItemTo(item, backpack)) {
        Log::Warning("❌ 转移失败：{}", name);
        return;
    }
    RefreshFast();
    backpackUI->RefreshFast();
    AddPendingExploreExp();
    Log::Info("✅ 已拾取：{}", name);
    CheckAutoClose();
}

// The one test for closing, used both when the delay starts and when it ends. A box bound with
// `preventAutoClose` and any box during the tutorial stay open when emptied.
bool BoxInventoryUI::ShouldCloseWhenEmpty() const
{
    const TutorialSystem* tutorial = TutorialSystem::Instance();
    return inventory && inventory->items.empty() && !_preventAutoClose && !(tutorial && tutorial->IsInTutorial());
}

void BoxInventoryUI::CheckAutoClose()
{
    if (ShouldCloseWhenEmpty())
        StartRoutine(DelayedClose());
}

Routine BoxInventoryUI::DelayedClose()
{
    co_await WaitRealSeconds(0.1f);
    // Asked again because the box may have been refilled, rebound or unbound during the wait. The
    // wait runs on real time, so a paused game does not hold it up.
    if (!ShouldCloseWhenEmpty())
        co_return;
    // A screen that was never loaded cannot be open.
    if (const Ref<InventoryCanvas> screen = InventoryCanvas::ActiveCanvas(); screen && screen->IsOpen())
        screen->Close(false);
}

// One point is pending for each stack taken out, whatever its quantity.
void BoxInventoryUI::AddPendingExploreExp() const
{
    if (ExploreExpManager* manager = ExploreExpManager::Instance())
        manager->AddPendingExp(1);
}

// Looks the hero up at each call. Callers use the pointer at once and handle null, so it should
// not be stored across frames.
Hero* BoxInventoryUI::CurrentHero()
{
    const Ref<Hero> hero = Hero::SceneHero();
    return hero ? hero.Get() : nullptr;
}

// ---- the per-frame step of loot mode ----

bool BoxInventoryUI::IsRevealing() const
{
    // Empty slots are skipped, so a waiting state left on a slot without an item does not block
    // loot mode.
    return std::ranges::any_of(_slots, [](const auto& slot) {
        return slot->cachedItem() &&
               (slot->搜刮Progress == UIItemSlot::SearchWaiting || slot->搜刮Progress == UIItemSlot::Searching);
    });
}

void BoxInventoryUI::OnUpdate()
{
    // Runs ahead of the loot-mode test, so boxes outside loot mode get this step too.
    RunSearchSequence();
    if (!_isLootMode)
        return;
    Hero* hero = CurrentHero();
    if (!hero)
        return;
    // An empty box or a running reveal puts the sale back to its start. The check below therefore
    // happens once, on the first frame when the box holds items and all of them are revealed.
    if (!inventory || inventory->items.empty() || IsRevealing()) {
        ResetAutoSellState();
        return;
    }
    // Set even when nothing is for sale, so the filters are not tested against every item on each
    // frame. It stays set after a sale, and the coins paid into the box do not start another
    // round.
    if (!_autoSellChecked) {
        _autoSellChecked = true;
        if (HasItemsToAutoSell()) {
            _autoSellDelaying = true;
            _autoSellDelayTimer = 0;
        }
    }
    if (_autoSellDelaying) {
        _autoSellDelayTimer += Time::Delta();
        // Leaving here also holds back auto-loot, so items due for sale are not picked up during
        // the wait.
        if (_autoSellDelayTimer < AutoSellDelay)
            return;
        _autoSellDelaying = false;
        ProcessAutoSellAll();
    }
    // Needs the unlock, the hero's own switch and a binding that allows pickup. The inventory is
    // tested again because the sale above has just changed it and told its listeners.
    if (!_disableAutoPickup && IsAdUnlocked(AdUnlockType::AutoPickup) && hero->autoLoot && inventory &&
        !inventory->items.empty()) {
        _autoLootTimer += Time::Delta();
        // The timer restarts from zero instead of carrying the excess over, so a long frame still
        // picks up just one item.
        if (_autoLootTimer >= AutoLootInterval) {
            _autoLootTimer = 0;
            TryAutoLootOne();
        }
    }
}

void BoxInventoryUI::ResetAutoSellState()
{
    _autoSellChecked = false;
    _autoSellDelaying = false;
    _autoSellDelayTimer = 0;
}

// ---- auto-sell ----

namespace {

/// The filters of a hero who has auto-sell unlocked and at least one filter set, or none.
const AutoSellSettings* ActiveAutoSellSettings(const Hero* hero)
{
    // With no filter set, the answer is none and auto-sell is off altogether, including the sale
    // of blueprints already researched.
    if (!hero || !IsAdUnlocked(AdUnlockType::AutoSell) || !hero->autoSellSettings ||
        !hero->autoSellSettings->HasAnyFilter())
        return nullptr;
    return hero->autoSellSettings.get();
}

bool IsCoin(const ItemInstance& item)
{
    return item.data && item.data->itemName == CoinName;
}

} // namespace

bool BoxInventoryUI::HasItemsToAutoSell() const
{
    const AutoSellSettings* settings = ActiveAutoSellSettings(CurrentHero());
    if (!settings || !inventory)
        return false;
    // Decides only whether to start the delay. It does not look at prices, so the wait can end
    // without a sale when the only match has a price of zero.
    return std::ranges::any_of(inventory->items, [&](const ItemPtr& item) {
        return !IsCoin(*item) && (settings->ShouldAutoSell(item.get()) || IsAlreadyResearchedBlueprint(item.get()));
    });
}

// Sells all matching items in one step and pays for them with a single stack of coins, put into
// the same box for the player or auto-loot to take.
void BoxInventoryUI::ProcessAutoSellAll()
{
    const AutoSellSettings* settings = ActiveAutoSellSettings(CurrentHero());
    const Ref<ItemData> coin = PrefabManager::GetItemData(CoinName);
    // The coin data is required before anything is taken out; without it the items would vanish
    // unpaid.
    if (!settings || !coin || !inventory)
        return;

    struct Sale {
        ItemPtr item;
        int price;
        const char* reason;
    };
    // The sales are collected first and carried out afterwards, since taking an item out changes
    // the list and notifies the views while the slots are being walked. Each entry holds its own
    // pointer, which keeps the item alive.
    std::vector<Sale> sales;
    const std::size_t walked = std::min(_slots.size(), inventory->items.size());
    for (std::size_t i = 0; i < walked; ++i) {
        const ItemPtr& item = _slots[i]->cachedItem();
        if (!item || IsCoin(*item))
            continue;
        if (settings->ShouldAutoSell(item.get())) {
            // An item that the filters select but that has no price stays in the box; it is not
            // passed on to the blueprint rule.
            if (const int unit = CalculateAutoSellPrice(item.get()); unit > 0)
                sales.push_back({item, unit * item->quantity, "过滤规则"});
        } else if (IsAlreadyResearchedBlueprint(item.get())) {
            // Rounds up and pays at least 1 for each unit: a base price of 7 gives 2.1, so 3, and
            // a stack of 4 brings 12. A base price of 0 still brings 1 each.
            const int unit = std::max(1, static_cast<int>(std::ceil(static_cast<float>(item->data->basePrice) * 0.3f)));
            sales.push_back({item, unit * item->quantity, "已研究图纸"});
        }
    }
    if (sales.empty())
        return;

    int total = 0;
    for (const Sale& sale : sales) {
        total += sale.price;
        TakeOut(*inventory, sale.item);
        Log::Info("💰 自动售卖({})：{}（{}）→ {} 钱币", sale.reason, sale.item->data->itemName,
                  BlueprintQualityHelper::GetQualityName(sale.item->quality), sale.price);
    }
    // Added after all the sold items are gone, so their places are free by then.
    inventory->AddItem(std::make_shared<ItemInstance>(coin, total, false, BlueprintQuality::Normal));
    RefreshFast();
}

int BoxInventoryUI::CalculateAutoSellPrice(const ItemInstance* item)
{
    return ItemSlotActions::SellPriceAt(item, 0.3f);
}

// True when the research has reached this blueprint's quality or a higher one. A blueprint better
// than the researched one, or one not researched at all, is kept, as is everything while there is
// no research system.
bool BoxInventoryUI::IsAlreadyResearchedBlueprint(const ItemInstance* item)
{
    const BlueprintResearchSystem* research = BlueprintResearchSystem::Instance();
    if (!item || !item->data || !research || !BlueprintQualityHelper::IsBlueprint(item->data))
        return false;
    const std::optional<BlueprintQuality> researched =
        research->GetResearchedQuality(BlueprintQualityHelper::GetBaseBlueprintName(item->data->itemName));
    return researched && *researched >= item->quality;
}

// ---- auto-loot ----

void BoxInventoryUI::TryAutoLootOne()
{
    const Ref<HeroBackInventoryUI> backpackUI = BackpackView();
    if (!backpackUI || !inventory)
        return;
    const std::shared_ptr<HeroInventory> equipment = EquipmentInventory();
    const std::shared_ptr<Inventory> backpack = backpackUI->inventory;

    for (std::size_t i = 0; i < _slots.size() && i < inventory->items.size(); ++i) {
        const ItemPtr item = _slots[i]->cachedItem();
        if (!item)
            continue;
        const Ref<UIItemSlotMono> cell = _slots[i]->uiMono;
        // The cell's position is read before the move, because the refresh afterwards can give the
        // cell to another item or hide it. A zero vector stands for no cell and means no
        // animation.
        const Vector3 start = cell ? cell->GetNode()->Position() : Vector3();
        const auto flyTo = [&](const Ref<InventoryUI>& view) {
            if (view && start != Vector3())
                PlayFlyAnimation(*item, start, view->GetNode()->Position());
        };

        HeroSlotType freeSlot{};
        // Unlike a double-click, a failed attempt to equip falls through to the backpack. CanEquip
        // comes first, so the item is not taken out of the box when there is no free slot.
        if (equipment && item->IsEquipment() && equipment->CanEquip(*item, freeSlot) &&
            TryEquipFromBox(item, equipment)) {
            flyTo(equipmentUI);
            AddPendingExploreExp();
            RefreshFast();
            if (equipmentUI)
                equipmentUI->RefreshFast();
            CheckAutoClose();
            return;
        }
        if (backpack && backpack->CanAddItem(item) && inventory->TransferItemTo(item, backpack)) {
            flyTo(backpackUI);
            AddPendingExploreExp();
            RefreshFast();
            backpackUI->RefreshFast();
            CheckAutoClose();
            return;
        }
    }
    // Reached when nothing could be moved; the box closes only if it is in fact empty.
    CheckAutoClose();
}

// Purely visual: the item has already moved when this starts. The picture hangs under the root
// node, apart from the box's own content, and an item without an icon gets no flight.
void BoxInventoryUI::PlayFlyAnimation(const ItemInstance& item, Vector3 startPos, Vector3 endPos)
{
    const Ref<Sprite> icon = item.data ? ItemLibrary::GetIcon(item.data) : nullptr;
    if (!icon)
        return;
    const Ref<Node> flying = Node::Create("FlyingItem", GetNode()->Root());
    flying->GetOrAdd<RectTransform>()->SetSizeDelta({60, 60});
    const Ref<Image> image = flying->Add<Image>();
    image->SetSprite(icon);
    // The picture crosses the screen above other controls and would otherwise catch clicks meant
    // for them.
    image->SetPointerTarget(false);
    flying->SetPosition(startPos);
    // Unscaled time keeps the flight going while the game is paused, and the temporary node
    // destroys itself on arrival.
    Tweens::Move(flying, endPos, 0.3f).SetEase(Ease::InOutQuad).Unscaled().OnComplete(flying, [flying] {
        flying->Destroy();
    });
    Tweens::Scale(flying, 0.5f, 0.3f).SetEase(Ease::InQuad).Unscaled();
}

// ---- the compact auto-sell settings ----

bool BoxInventoryUI::ShowAutomationButton(Button* button, AdUnlockType unlock, void (BoxInventoryUI::*onClick)())
{
    if (!button)
        return false;
    // Outside loot mode or without the unlock the button is hidden. This is decided at binding, so
    // an unlock gained while the box is open shows at the next binding.
    const bool shown = _isLootMode && IsAdUnlocked(unlock);
    button->GetNode()->SetActive(shown);
    if (shown) {
        // A second handler would be worse than waste here: the auto-loot click flips a switch, and
        // flipping it twice leaves it where it was.
        button->onClick.RemoveAll(this);
        button->onClick.Add(this, onClick);
    }
    return shown;
}

void BoxInventoryUI::InitAutoLootButton()
{
    if (ShowAutomationButton(autoLootButton ? autoLootButton.Get() : nullptr, AdUnlockType::AutoPickup,
                             &BoxInventoryUI::OnAutoLootClicked))
        UpdateAutoLootButtonText();
}

void BoxInventoryUI::OnAutoLootClicked()
{
    if (Hero* hero = CurrentHero()) {
        hero->autoLoot = !hero->autoLoot;
        UpdateAutoLootButtonText();
    }
}

void BoxInventoryUI::UpdateAutoLootButtonText()
{
    const Hero* hero = CurrentHero();
    if (autoLootText)
        autoLootText->SetText(hero && hero->autoLoot ? "自动:开" : "自动:关");
}

void BoxInventoryUI::InitAutoSellButton()
{
    // The panel starts closed for each box, even if it was open for the last one.
    if (autoSellSettingsPanel)
        autoSellSettingsPanel->SetActive(false);
    if (autoSellSettingsCloseButton) {
        autoSellSettingsCloseButton->onClick.RemoveAll(this);
        autoSellSettingsCloseButton->onClick.Add(this, &BoxInventoryUI::CloseAutoSellSettingsPanel);
    }
    if (ShowAutomationButton(autoSellButton ? autoSellButton.Get() : nullptr, AdUnlockType::AutoSell,
                             &BoxInventoryUI::OnAutoSellClicked))
        UpdateAutoSellButtonText();
}

void BoxInventoryUI::UpdateAutoSellButtonText()
{
    const Hero* hero = CurrentHero();
    // Shows only whether some filter is set, by the same HasAnyFilter test that auto-sell itself
    // requires.
    const bool isSet = hero && hero->autoSellSettings && hero->autoSellSettings->HasAnyFilter();
    if (autoSellText)
        autoSellText->SetText(isSet ? "已设置" : "设置");
}

void BoxInventoryUI::OnAutoSellClicked()
{
    if (!autoSellSettingsPanel)
        return;
    const bool opens = !autoSellSettingsPanel->IsActiveSelf();
    autoSellSettingsPanel->SetActive(opens);
    // The rows are brought up to date on opening only, since the settings can change elsewhere
    // while the panel is closed.
    if (opens)
        InitAutoSellSettingsPanel();
}

void BoxInventoryUI::InitAutoSellSettingsPanel()
{
    Hero* hero = CurrentHero();
    if (!hero)
        return;
    // The settings must exist before the rows are refreshed and clicked, as both do nothing
    // without them.
    if (!hero->autoSellSettings) {
        hero->autoSellSettings = std::make_shared<AutoSellSettings>();
        hero->autoSellSettings->InitDefaults();
    }
    // The rows are built once and reused by later boxes; only their states are read anew.
    if (!_autoSellSettingsInitialized) {
        _autoSellSettingsInitialized = true;
        CreateAutoSellFilterItems();
    }
    RefreshAutoSellFilterStates();
}

void BoxInventoryUI::CloseAutoSellSettingsPanel()
{
    if (autoSellSettingsPanel)
        autoSellSettingsPanel->SetActive(false);
    UpdateAutoSellButtonText();
}

void BoxInventoryUI::CreateAutoSellFilterItems()
{
    if (!autoSellFilterContent || !autoSellFilterTemplate)
        return;
    autoSellFilterTemplate->SetActive(false);
    // Old rows are destroyed before the list is cleared, as the list holds the references needed
    // to find them.
    for (const AutoSellFilterItemUI& row : _autoSellFilterItems)
        if (row.gameObject)
            row.gameObject->Destroy();
    _autoSellFilterItems.clear();

    for (const BlueprintQuality quality : EnumValues<BlueprintQuality>())
        if (quality != BlueprintQuality::Mythic)
            CreateFilterItem(BlueprintQualityHelper::GetQualityName(quality), FilterType::Quality, quality);
    // Equipment gets no row of its own as a type; it is filtered through the slot rows below.
    for (const ItemType type : EnumValues<ItemType>())
        if (type != ItemType::装备)
            CreateFilterItem(AutoSellSettings::GetItemTypeDisplayName(type), FilterType::ItemType, type);
    for (const HeroSlotType slot : AutoSellSettings::BaseSlotTypes)
        CreateFilterItem(AutoSellSettings::GetSlotDisplayName(slot), FilterType::Slot, slot);
}

namespace {

/// The first image found at one of the paths under the row.
OptionalRef<Image> FirstImageAt(const Node& row, std::initializer_list<std::string_view> paths)
{
    // The order of the paths is the order of preference. A node that exists but carries no image
    // does not end the search.
    for (const std::string_view path : paths)
        if (const Ref<Node> found = row.Find(path))
            if (const Ref<Image> image = found->Get<Image>())
                return image;
    return nullptr;
}

} // namespace

void BoxInventoryUI::CreateFilterItem(const std::string& label, FilterType filterType, FilterKey key)
{
    const Ref<Node> row = Instantiate(Ref<Node>(autoSellFilterTemplate), autoSellFilterContent);
    row->SetActive(true);
    if (const Ref<Label> text = row->GetInChildren<Label>(Search::IncludeInactive))
        text->SetText(label);

    AutoSellFilterItemUI item{.gameObject = row, .filterType = filterType, .filterKey = key};
    item.toggle = row->GetInChildren<Toggle>(Search::IncludeInactive);
    // A row without a toggle falls back to a plain button, and only one of the two is wired, so a
    // click counts once.
    if (!item.toggle)
        item.button = row->GetInChildren<Button>(Search::IncludeInactive);
    item.iconImage = FirstImageAt(*row, {"Checkmark", "音乐/Background/Checkmark", "Background/Checkmark"});
    item.background = FirstImageAt(*row, {"Background", "音乐/Background"});
    // The handler keeps the row's index, not its address, because adding further rows can move the
    // vector's elements. The index must therefore be taken before the row is appended.
    const std::size_t index = _autoSellFilterItems.size();
    const auto clicked = [this, index] {
        if (index < _autoSellFilterItems.size())
            OnFilterItemClicked(_autoSellFilterItems[index]);
    };
    // The toggle's own on/off value is ignored. It has two positions and a filter has three
    // states, so a change only means that the row was clicked.
    if (item.toggle)
        item.toggle->onValueChanged.Add(this, [clicked](bool) { clicked(); });
    else if (item.button)
        item.button->onClick.Add(this, clicked);
    _autoSellFilterItems.push_back(item);
}

void BoxInventoryUI::RefreshAutoSellFilterStates()
{
    const Hero* hero = CurrentHero();
    if (!hero || !hero->autoSellSettings)
        return;
    for (AutoSellFilterItemUI& row : _autoSellFilterItems)
        UpdateFilterItemVisual(row, GetFilterState(*hero->autoSellSettings, row));
}

// Steps from the stored state, not from what the row shows, then updates the settings, the row and
// the button's text together.
void BoxInventoryUI::OnFilterItemClicked(AutoSellFilterItemUI& item)
{
    Hero* hero = CurrentHero();
    if (!hero || !hero->autoSellSettings)
        return;
    AutoSellSettings& settings = *hero->autoSellSettings;
    const AutoSellFilterState next = TriStateToggle::Next(GetFilterState(settings, item));
    SetFilterState(settings, item, next);
    UpdateFilterItemVisual(item, next);
    UpdateAutoSellButtonText();
    SoundManager::PlayUISound(SoundName::fbx_click);
}

namespace {

// Joins several lambdas into one callable, so std::visit picks the one that matches the type held
// in the key.
template <class... Visit>
struct Overloaded : Visit... {
    using Visit::operator()...;
};

/// A row's key is read only when it is of the row's kind: the variant lists the kinds in the order of `FilterType`.
bool KeyFitsKind(const BoxInventoryUI::AutoSellFilterItemUI& item)
{
    return item.filterKey.index() == static_cast<std::size_t>(item.filterType);
}

} // namespace

AutoSellFilterState BoxInventoryUI::GetFilterState(const AutoSellSettings& settings, const AutoSellFilterItemUI& item)
{
    // A key of the wrong kind reads as None, and SetFilterState ignores it, so it cannot reach the
    // filters of another kind.
    if (!KeyFitsKind(item))
        return AutoSellFilterState::None;
    return std::visit(Overloaded{[&](BlueprintQuality key) { return settings.GetQualityState(key); },
                                 [&](ItemType key) { return settings.GetItemTypeState(key); },
                                 [&](HeroSlotType key) { return settings.GetSlotState(key); }},
                      item.filterKey);
}

void BoxInventoryUI::SetFilterState(AutoSellSettings& settings, const AutoSellFilterItemUI& item,
                                    AutoSellFilterState state)
{
    if (!KeyFitsKind(item))
        return;
    std::visit(Overloaded{[&](BlueprintQuality key) { settings.SetQualityState(key, state); },
                          [&](ItemType key) { settings.SetItemTypeState(key, state); },
                          [&](HeroSlotType key) { settings.SetSlotState(key, state); }},
               item.filterKey);
}

void BoxInventoryUI::UpdateFilterItemVisual(AutoSellFilterItemUI& item, AutoSellFilterState state)
{
    if (item.iconImage) {
        // None picks the check mark here as well, but it is not applied: the icon is hidden in
        // that state and keeps its last picture.
        const OptionalRef<Sprite>& mark =
            state == AutoSellFilterState::Exclude ? autoSellCrossSprite : autoSellCheckSprite;
        if (state != AutoSellFilterState::None && mark)
            item.iconImage->SetSprite(mark);
        item.iconImage->GetNode()->SetActive(state != AutoSellFilterState::None);
    }
    if (item.background) {
        const Color tint = state == AutoSellFilterState::Exclude   ? Color(0.6f, 0.2f, 0.2f, 1)
                           : state == AutoSellFilterState::Include ? Color(0.2f, 0.6f, 0.2f, 1)
                                                                   : Color(0.3f, 0.3f, 0.3f, 1);
        item.background->SetColor(tint);
    }
    // Include alone turns the toggle on; Exclude and None both leave it off and are told apart by
    // the icon and the tint. Setting it with notification would raise the row's click handler
    // again and step the state further.
    if (item.toggle)
        item.toggle->SetIsOnWithoutNotify(state == AutoSellFilterState::Include);
}

// ---- virtual mode ----

void BoxInventoryUI::EnterVirtualMode()
{
    // The flag is set even though the layout may not be ready yet. A refresh in the meantime then
    // goes to the virtual window, not to the ordinary slots.
    _useVirtualScroll = true;
    _virtualScroll.bufferRows = bufferRows;
    _virtualScroll.Enter(content, scrollRect, slotTemplate);
    RefreshVirtualWindow();
}

void BoxInventoryUI::LeaveVirtualMode()
{
    if (scrollRect)
        scrollRect->onValueChanged.Remove(this, &BoxInventoryUI::OnVirtualScrollChanged);
    _virtualScroll.Leave();
    _useVirtualScroll = false;
}

void BoxInventoryUI::RefreshVirtualWindow()
{
    if (!inventory || !_virtualScroll.IsActive())
        return;
    // The layout may not be measurable right after opening. It is tried at once, and when that
    // fails a routine tries again two frames later and does the drawing itself.
    if (!_virtualScroll.HasLayout()) {
        _virtualScroll.CalculateVirtualScrollLayout();
        if (!_virtualScroll.HasLayout()) {
            StartRoutine(DelayedRefreshVirtualScroll());
            return;
        }
    }
    _virtualScroll.RefreshVirtualScroll(GetFilteredItems(), {this, &BoxInventoryUI::ShowVirtualEntry});
    RefreshWeight();
}

void BoxInventoryUI::ShowVirtualEntry(UIItemSlot& slot, const ItemPtr& item)
{
    ShowFilteredInSlot(slot, item);
    // Cells are reused while scrolling, so the reveal state is set from the item each time and not
    // left over from the cell's last one.
    slot.搜刮Progress = item->需要搜刮 ? UIItemSlot::SearchWaiting : UIItemSlot::SearchNone;
}

void BoxInventoryUI::OnVirtualScrollChanged(Vector2)
{
    // Scroll events that bring no change for the window are dropped before the filtered list is
    // built, which walks the whole inventory.
    if (!_useVirtualScroll || !_virtualScroll.TakeScrollChange())
        return;
    _virtualScroll.RefreshVirtualScroll(GetFilteredItems(), {this, &BoxInventoryUI::ShowVirtualEntry});
    RefreshWeight();
}

Routine BoxInventoryUI::DelayedRefreshVirtualScroll()
{
    co_await WaitFrames(2);
    // The box may have been unbound or bound to a small inventory during the two frames; there is
    // then no virtual window to lay out.
    if (!_useVirtualScroll)
        co_return;
    _virtualScroll.CalculateVirtualScrollLayout();
    if (_virtualScroll.HasLayout()) {
        RefreshVirtualWindow();
        co_return;
    }
    Log::Error("[VirtualScroll] 布局计算失败，回退到传统模式");
    // Gives up virtual mode for this binding. The flag must be cleared before the refresh below,
    // which would otherwise turn back to the virtual window and draw nothing.
    _virtualScroll.Leave();
    _useVirtualScroll = false;
    // The ordinary slots were not made when virtual mode began, so they are made now by the same
    // rule as at binding: 300 used slots give 310.
    EnsureSlotCountOptimized(std::max(20, inventory ? inventory->UsedSlots() + 10 : 0));
    RefreshFiltered();
}

} // namespace ringpath::game
