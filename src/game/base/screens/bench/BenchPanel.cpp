/*
 * Shows a bench's recipes, the selected recipe's detail, the fuel and the crafting queue, and
 * turns clicks into requests. The screen sets the settings first and then calls Show, which
 * replaces entries, inventories, station and callbacks and redraws everything. Selecting a recipe
 * fills the detail, and the craft button passes that entry to the screen's callback, which does
 * the checking and paying. Claiming, cancelling and adding fuel are handled here directly on the
 * station, its queue and the two inventories. The manager's queue event redraws only the queue,
 * while progress and fuel are read on every update.
 */
#include "game/base/screens/bench/BenchPanel.h"

#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/base/BuildController.h"
#include "game/base/BuildKinds.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/base/screens/bench/BenchUnit.h"
#include "game/base/screens/bench/CraftMaterialSlot.h"
#include "game/base/screens/bench/CraftQueueSlot.h"
#include "game/base/screens/bench/FuelSlotUI.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/ConfigRecords.h"
#include "game/config/DataManager.h"
#include "game/config/LocalizationManager.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/FuelSystem.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDescription.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/ItemTooltip.h"
#include "game/presentation/screens/PopMsgPanel.h"
#include "game/story/tutorial/TutorialSystem.h"

#include <span>

namespace ringpath::game {

RINGPATH_REGISTER(BenchPanel)

namespace {

// Serves both as the first filter option and as the stored value that lets every entry pass, so
// code compares against it and not against the localized label.
constexpr std::string_view AllFilter = "全部";
constexpr Color SelectedFilterColor{1, 0.6f, 0, 1};
constexpr float FilterScaleSeconds = 0.25f;
constexpr float SelectedFilterScale = 1.15f;
constexpr float ToastSeconds = 2;

/// The first text below the filter button's "root", or none.
Ref<Label> FilterText(Ref<Node> root)
{
    return root ? root->GetInChildren<Label>(Search::IncludeInactive) : nullptr;
}

/// A copy of the inventory whose stacks are copies too, to try additions on.
std::shared_ptr<Inventory> TrialCopy(const std::shared_ptr<Inventory>& inventory)
{
    if (!inventory)
        return nullptr;
    InventoryData data{inventory->inventoryName, inventory->maxWeight, inventory->maxSlots, {}};
    // The stacks are cloned because adding to the copy may top up a stack it holds; with shared
    // stacks a mere trial would change the player's real quantities.
    for (const std::shared_ptr<ItemInstance>& item : inventory->items)
        data.items.push_back(item->DeepClone());
    auto copy = std::make_shared<Inventory>(data.inventoryName, data.maxWeight, data.maxSlots);
    copy->Import(&data);
    return copy;
}

/// Each stack into the backpack when it takes it, else into the warehouse; false at the first that neither takes.
bool PlaceEach(const std::vector<std::shared_ptr<ItemInstance>>& stacks, Inventory* backpack, Inventory* warehouse)
{
    // Stacks placed before a failing one stay placed, which is why PlaceAll goes through a trial
    // first.
    for (const std::shared_ptr<ItemInstance>& stack : stacks) {
        if (backpack && backpack->CanAddItem(stack) && backpack->AddItem(stack))
            continue;
        if (!(warehouse && warehouse->CanAddItem(stack) && warehouse->AddItem(stack)))
            return false;
    }
    return true;
}

/// All the stacks or none: they are first tried on copies of the two inventories.
bool PlaceAll(const std::vector<std::shared_ptr<ItemInstance>>& stacks, const std::shared_ptr<Inventory>& backpack,
              const std::shared_ptr<Inventory>& warehouse)
{
    std::vector<std::shared_ptr<ItemInstance>> trial;
    trial.reserve(stacks.size());
    for (const std::shared_ptr<ItemInstance>& stack : stacks)
        trial.push_back(stack->DeepClone());
    // The trial runs on cloned stacks and copied inventories, so a failure leaves the real ones
    // untouched: if wood fits but stone fits nowhere, neither is placed. The temporary copies live
    // until this whole expression ends, which keeps the raw pointers valid during the call.
    if (!PlaceEach(trial, TrialCopy(backpack).get(), TrialCopy(warehouse).get()))
        return false;
    // Same stacks, same order and same contents as in the trial, so the real run meets the same
    // room. Anything that changes an inventory between the two calls would break that.
    return PlaceEach(stacks, backpack.get(), warehouse.get());
}

} // namespace

void BenchPanel::OnEnable()
{
    // _listening keeps repeated enabling from subscribing twice. If there is no manager yet, the
    // flag stays false and the next enabling tries again.
    if (CraftingManager* manager = CraftingManager::Instance(); manager && !_listening) {
        manager->OnQueueChanged.Add(this, &BenchPanel::OnQueueChanged);
        _listening = true;
    }
}

void BenchPanel::OnDisable()
{
    if (CraftingManager* manager = CraftingManager::Instance(); manager && _listening)
        manager->OnQueueChanged.Remove(this, &BenchPanel::OnQueueChanged);
    _listening = false;
}

void BenchPanel::OnUpdate()
{
    // Only the progress of existing slots is updated here; slots are added and removed by
    // RefreshQueue. The pool is read directly so that no pool is created just for this.
    if (queueSlots)
        queueSlots->Foreach([](CraftQueueSlot& slot) { slot.UpdateProgress(); });
    // Fuel is read from the queue on each update, as no event in this class reports its change.
    if (_settings.burnsFuel) {
        RefreshFuel();
        CheckCloseFuelPanel();
    }
}

void BenchPanel::OnDestroy()
{
    // Both callbacks lead back into the screen, so they are dropped with the panel.
    _onRequestCraft = nullptr;
    _onRefreshRequest = nullptr;
}

framework::SelfGrowthPrefab<BenchUnit>& BenchPanel::Units()
{
    // Built on first use, as are the four pools below. Callers check the prefab first, and code
    // that only touches existing copies tests the pool pointer instead of calling this.
    if (!unitGraph)
        unitGraph = std::make_shared<framework::SelfGrowthPrefab<BenchUnit>>(Ref<BenchUnit>(unitPrefab), false);
    return *unitGraph;
}

framework::SelfGrowthPrefab<CraftMaterialSlot>& BenchPanel::MaterialSlots()
{
    if (!materialSlots)
        materialSlots = std::make_shared<framework::SelfGrowthPrefab<CraftMaterialSlot>>(
            Ref<CraftMaterialSlot>(materialSlotPrefab), false);
    return *materialSlots;
}

framework::SelfGrowthPrefab<FuelSlotUI>& BenchPanel::FuelSlots()
{
    if (!fuelSlots)
        fuelSlots = std::make_shared<framework::SelfGrowthPrefab<FuelSlotUI>>(Ref<FuelSlotUI>(fuelSlotPrefab), false);
    return *fuelSlots;
}

framework::SelfGrowthPrefab<CraftQueueSlot>& BenchPanel::QueueSlots()
{
    if (!queueSlots)
        queueSlots =
            std::make_shared<framework::SelfGrowthPrefab<CraftQueueSlot>>(Ref<CraftQueueSlot>(queueSlotPrefab), false);
    return *queueSlots;
}

framework::SelfGrowthPrefab<Node>& BenchPanel::FilterGraph()
{
    if (!filterGraph)
        filterGraph = std::make_shared<framework::SelfGrowthPrefab<Node>>(Ref<Node>(filterButtonPrefab), false);
    return *filterGraph;
}

void BenchPanel::Report(std::string_view name) const
{
    // An empty name means that the settings give this control no tutorial step, so nothing is
    // reported.
    if (TutorialSystem* tutorial = TutorialSystem::Instance(); tutorial && !name.empty())
        tutorial->NotifyUIClick(name);
}

void BenchPanel::Show(std::vector<BenchEntry> entries, Callback<void(BenchEntry)> onRequestCraft,
                      std::shared_ptr<Inventory> backpack, std::shared_ptr<Inventory> warehouse, Ref<FuelBuild> station,
                      Action onRefreshRequest)
{
    // The ID is saved before the entries are replaced. The selected entry is a copy with old
    // flags, so after the redraw the new entry of the same ID takes its place.
    const std::string selectedId = _selectedEntry ? _selectedEntry->ID() : std::string();
    _allEntries = std::move(entries);
    _onRequestCraft = std::move(onRequestCraft);
    _backpack = std::move(backpack);
    _warehouse = std::move(warehouse);
    _station = station;
    _onRefreshRequest = std::move(onRefreshRequest);
    // Empty only before the first filter is set; UpdateFilterColors relies on a filter that is
    // never empty here.
    if (_currentFilter.empty())
        _currentFilter = AllFilter;

    SetupFilters();
    RefreshList();
    RefreshQueue();
    if (_settings.burnsFuel) {
        RefreshFuel();
        SetupFuelButton();
    }
    const auto again =
        std::ranges::find_if(_allEntries, [&](const BenchEntry& each) { return each.ID() == selectedId; });
    // Selecting the new entry redraws the detail with current costs. If the recipe is no longer
    // among the entries, the detail is cleared instead.
    if (!selectedId.empty() && again != _allEntries.end()) {
        OnEntrySelected(*again);
    } else {
        ClearSelection();
    }
}

std::vector<std::string> BenchPanel::FilterOptions() const
{
    // The order of the options is the order of the buttons, and UpdateFilterColors pairs the two
    // by position.
    switch (_settings.filter) {
    case BenchFilter::MeatTag: return {std::string(AllFilter), "肉类", "其它"};
    case BenchFilter::ItemType: {
        std::vector<std::string> options{std::string(AllFilter)};
        for (const ItemType type : EnumValues<ItemType>())
            options.push_back(EnumName(type));
        return options;
    }
    case BenchFilter::None: break;
    }
    return {};
}

std::string BenchPanel::FilterLabel(const std::string& option) const
{
    if (_settings.filterLabelPrefix.empty())
        return option;
    // The prefix and the raw option together form the localization key; the option itself stays
    // untranslated because PassesFilter compares it.
    return LocalizationManager::Get(std::string(_settings.filterLabelPrefix) + option, "UI");
}

bool BenchPanel::PassesFilter(const BenchEntry& entry) const
{
    if (_currentFilter == AllFilter)
        return true;
    const Ref<ItemData> product = PrefabManager::GetItemData(entry.ID());
    switch (_settings.filter) {
    case BenchFilter::MeatTag: {
        const bool isMeat = product && product->HasTag(ItemTag::肉类);
        // Every option other than 肉类 means the rest here, and a product without a definition
        // counts as not meat. Under the item type filter such a product passes no type at all.
        return _currentFilter == "肉类" ? isMeat : !isMeat;
    }
    case BenchFilter::ItemType: return product && EnumName(product->itemType) == _currentFilter;
    case BenchFilter::None: break;
    }
    return true;
}

void BenchPanel::SetupFilters()
{
    // Without a button prefab there are no main filters, yet the sub-filters are still set up.
    if (!filterButtonPrefab) {
        SetupSubFilters();
        return;
    }
    FilterGraph().DestroyAllGC();
    for (const std::string& option : FilterOptions()) {
        const Ref<Node> copy = FilterGraph().GetNext(true);
        const Ref<Node> root = copy->Find("root");
        // A copy without a root gets no text or handler but keeps its place in the pool, so later
        // buttons still match their options by position.
        if (!root)
            continue;
        if (const Ref<Label> text = FilterText(root))
            text->SetText(FilterLabel(option));
        if (const Ref<Button> button = root->Get<Button>()) {
            // Cleared first so that the button ends up with exactly one handler. The option is
            // captured by value because the loop's list is gone when the click comes.
            button->onClick.Clear();
            button->onClick.Add(this, [this, option] { OnFilterSelected(option); });
        }
    }
    UpdateFilterColors();
    SetupSubFilters();
}

void BenchPanel::UpdateFilterColors()
{
    if (!filterGraph)
        return;
    // Pairs copies and options by position. With the meat filter the pool holds the template, 全部,
    // 肉类 and 其它; skipping the first makes 全部 option 0. A copy beyond the options gets an empty
    // name and is not highlighted.
    const std::vector<std::string> options = FilterOptions();
    std::size_t counter = 0;
    // The template leads the list without being one of the copies.
    for (const Ref<Node>& copy : std::span(filterGraph->units()).subspan(1)) {
        const std::string option = counter < options.size() ? options[counter] : std::string();
        ++counter;
        HighlightFilter(copy->Find("root"), option == _currentFilter);
    }
}

void BenchPanel::HighlightFilter(Ref<Node> root, bool selected)
{
    const Ref<Label> text = FilterText(root);
    if (!text)
        return;
    text->SetColor(selected ? SelectedFilterColor : Color::white);
    // Ends the scaling still running from an earlier click, so that two tweens do not pull the
    // button to different sizes.
    Tweens::Kill(root);
    Tweens::Scale(root, selected ? SelectedFilterScale : 1.0f, FilterScaleSeconds)
        .SetEase(selected ? Ease::OutBack : Ease::OutQuad)
        .Unscaled();
}

void BenchPanel::OnFilterSelected(std::string filter)
{
    // The filter is set first because both the colours and the list read it. The detail is cleared
    // last, since the selected recipe may not be in the new list.
    _currentFilter = std::move(filter);
    UpdateFilterColors();
    RefreshList();
    HideDetail();
}

void BenchPanel::ResetFilter()
{
    // Before the first Show the filter is empty, which differs from 全部, so it is set here; the
    // redraws then find no buttons and no entries.
    if (_currentFilter == AllFilter)
        return;
    _currentFilter = AllFilter;
    UpdateFilterColors();
    RefreshList();
}

void BenchPanel::RefreshList()
{
    if (!unitPrefab)
        return;
    Units().DestroyAllGC();
    for (const BenchEntry& entry : _allEntries) {
        // Locked entries can be in _allEntries for lookups by ID but get no unit.
        if (!entry.unlocked || !PassesFilter(entry))
            continue;
        const Ref<BenchUnit> unit = Units().GetNext(true);
        unit->Bind(entry, _settings, {this, &BenchPanel::OnEntrySelected});
        // The units are new after the rebuild, so the highlight has to be set again from the
        // selected ID.
        if (_selectedEntry && _selectedEntry->ID() == entry.ID())
            unit->SetSelected(true);
    }
}

void BenchPanel::OnEntrySelected(BenchEntry entry)
{
    // Kept as a copy, so later changes to _allEntries do not reach it; RefreshAffordability
    // therefore updates both.
    _selectedEntry = entry;
    if (unitGraph)
        unitGraph->Foreach([&](BenchUnit& unit) { unit.SetSelected(unit.Entry().ID() == entry.ID()); });
    ShowDetail(entry);
}

std::vector<ItemRequirement> BenchPanel::MaterialsOf(const BenchEntry& entry) const
{
    // The cost shown, the affordability check and the refund all use this one list, so a change
    // here changes all three together.
    return FormulaCostExtensions::GetCraftMaterials(entry.formula);
}

bool BenchPanel::CanAfford(const BenchEntry& entry) const
{
    // Without a backpack nothing is affordable, even if the warehouse holds enough.
    return _backpack && FormulaCostExtensions::CanAffordCombined(MaterialsOf(entry), _backpack.get(), _warehouse.get());
}

std::optional<BenchEntry> BenchPanel::EntryForTask(const CraftingTask& task) const
{
    const auto entry =
        std::ranges::find_if(_allEntries, [&](const BenchEntry& each) { return each.ID() == task.recipeId; });
    if (entry != _allEntries.end())
        return *entry;
    // A queued recipe may be missing from the current entries, for example after a refresh. The
    // formula row then still gives its materials for a refund; with no row either, CancelAt has
    // nothing to give back.
    if (const CraftFormulaConfig* row = DataManager::Find(DataManager::CraftFormulaConfigData(), task.recipeId))
        return BenchEntry{.formula = row, .quality = task.quality};
    return std::nullopt;
}

int BenchPanel::GetOwnedCount(Ref<ItemData> data) const
{
    return FormulaCostExtensions::CountCombined(data, _backpack.get(), _warehouse.get());
}

float BenchPanel::FuelRemaining() const
{
    const CraftingManager* manager = CraftingManager::Instance();
    const CraftingQueue* queue = manager ? manager->GetQueue(_settings.station) : nullptr;
    // Gives 0 for a bench that burns no fuel and for a station without a queue.
    return _settings.burnsFuel && queue ? queue->FuelRemaining() : 0;
}

bool BenchPanel::QueueHasRoom() const
{
    const CraftingManager* manager = CraftingManager::Instance();
    const CraftingQueue* queue = manager ? manager->GetQueue(_settings.station) : nullptr;
    // A missing queue counts as having room, so the button does not claim that the queue is full;
    // BenchCanvas::TryStart still refuses the request.
    return !queue || queue->CanAddTask();
}

void BenchPanel::ShowDetail(const BenchEntry& entry)
{
    const Ref<ItemData> product = PrefabManager::GetItemData(entry.ID());
    if (detailIcon) {
        // With no product or no icon the image is hidden, since it would otherwise keep showing
        // the previous recipe's picture.
        detailIcon->GetNode()->SetActive(product && product->icon);
        if (product && product->icon)
            detailIcon->SetSprite(product->icon);
    }
    if (detailFrameImage)
        BlueprintQualityHelper::SetQualityFrame(detailFrameImage, entry.quality);
    if (detailTitleImage)
        detailTitleImage->GetNode()->SetActive(true);
    if (materialsRoot)
        materialsRoot->SetActive(true);
    if (detailHint)
        detailHint->SetActive(false);
    const int count = entry.formula ? entry.formula->resultCount : 0;
    const std::string name = product ? product->DisplayName() : entry.ID();
    // Three products read "name x3" when the settings count single results and "namex3" otherwise;
    // a single one reads "name x1" or just "name".
    if (detailName)
        detailName->SetText(_settings.countsSingleResult ? Format("{0} x{1}", name, count)
                            : count > 1                  ? Format("{0}x{1}", name, count)
                                                         : name);
    if (detailDesc)
        detailDesc->SetText(ItemDescription::Describe(
            product, _settings.describe, _settings.describesQuality ? std::optional(entry.quality) : std::nullopt));
    ShowMaterials(entry);
    ShowCraftButton(entry);
    ShowExtra(&entry);
}

void BenchPanel::ShowMaterials(const BenchEntry& entry)
{
    if (!materialSlotPrefab)
        return;
    // Slots are rebuilt for each entry, and the owned count covers backpack and warehouse
    // together, like the affordability check.
    MaterialSlots().DestroyAllGC();
    for (const ItemRequirement& requirement : MaterialsOf(entry))
        MaterialSlots().GetNext(true)->Set(requirement.data, requirement.quantity, GetOwnedCount(requirement.data));
}

void BenchPanel::ShowCraftButton(const BenchEntry& entry)
{
    const float fuel = FuelRemaining();
    // A recipe without a fuel need passes even at 0 fuel, and a need equal to the remaining fuel
    // is enough.
    const bool fuelEnough = entry.fuelRequired <= 0 || entry.fuelRequired <= fuel;
    const bool hasRoom = QueueHasRoom();
    if (craftButton) {
        craftButton->GetNode()->SetActive(true);
        craftButton->SetInteractable(entry.unlocked && entry.canAfford && fuelEnough && hasRoom);
        craftButton->onClick.Clear();
        // The entry is read at the click, not captured here. It is passed by value because the
        // request can lead back into Show, which replaces _selectedEntry while the call is still
        // running.
        craftButton->onClick.Add(this, [this] {
            Report(_settings.craftButtonClick);
            if (_selectedEntry && _onRequestCraft)
                _onRequestCraft(*_selectedEntry);
        });
    }
    if (!craftButtonText)
        return;
    // Only one reason is shown: missing materials come before missing fuel, and fuel before a full
    // queue. With 12 seconds left and 30 needed the text is 燃料不足 (12/30秒).
    if (!entry.canAfford)
        craftButtonText->SetText("材料不足");
    else if (fuelEnough)
        craftButtonText->SetText(hasRoom ? std::string(_settings.craftLabel) : "队列已满");
    else
        craftButtonText->SetText(Format("燃料不足 ({0:F0}/{1:F0}秒)", fuel, entry.fuelRequired));
}

void BenchPanel::HideDetail()
{
    ClearSelection();
}

void BenchPanel::ClearSelection()
{
    _selectedEntry.reset();
    if (unitGraph)
        unitGraph->Foreach([](BenchUnit& unit) { unit.SetSelected(false); });
    if (detailIcon)
        detailIcon->GetNode()->SetActive(false);
    if (detailFrameImage)
        BlueprintQualityHelper::SetItemFrame(detailFrameImage, nullptr, false);
    if (detailTitleImage)
        detailTitleImage->GetNode()->SetActive(false);
    if (detailName)
        detailName->SetText("");
    if (detailDesc)
        detailDesc->SetText("");
    // The prefab is tested because MaterialSlots would otherwise create its pool from a missing
    // one.
    if (materialSlotPrefab)
        MaterialSlots().DestroyAllGC();
    if (materialsRoot)
        materialsRoot->SetActive(false);
    if (detailHint)
        detailHint->SetActive(true);
    if (craftButton)
        craftButton->GetNode()->SetActive(false);
    // Null tells the extra part that nothing is selected; ShowDetail passes the entry.
    ShowExtra(nullptr);
}

void BenchPanel::RefreshAffordability()
{
    // Only affordability is computed again; hasSpace, fuelRequired and the unlock state stay as
    // the screen made them.
    for (BenchEntry& entry : _allEntries)
        entry.canAfford = entry.unlocked && CanAfford(entry);
    if (_selectedEntry)
        _selectedEntry->canAfford = _selectedEntry->unlocked && CanAfford(*_selectedEntry);
    RefreshList();
    if (_selectedEntry)
        ShowDetail(*_selectedEntry);
}

void BenchPanel::RefreshFuel()
{
    if (fuelText)
        fuelText->SetText(Format(_settings.fuelFormat, FuelRemaining()));
}

void BenchPanel::SetupFuelButton()
{
    if (!addFuelButton)
        return;
    // This runs on every Show of a fuel bench. Without the clear, handlers would pile up, and with
    // two of them one click would open the list and close it again at once.
    addFuelButton->onClick.Clear();
    addFuelButton->onClick.Add(this, [this] {
        Report(_settings.fuelButtonClick);
        ToggleFuelSelection();
    });
    if (fuelSelectionPanel)
        fuelSelectionPanel->SetActive(false);
}

void BenchPanel::ToggleFuelSelection()
{
    if (fuelSelectionPanel && fuelSelectionPanel->IsActiveSelf())
        fuelSelectionPanel->SetActive(false);
    else
        ShowFuelSelection();
}

void BenchPanel::CollectFuelItems(const Inventory* inventory, std::vector<std::shared_ptr<ItemInstance>>& result)
{
    if (!inventory)
        return;
    // A stack whose fuel value is 0 or less cannot be burnt and is left out.
    for (const std::shared_ptr<ItemInstance>& stack : inventory->items)
        if (FuelSystem::GetFuelValue(stack.get()) > 0)
            result.push_back(stack);
}

void BenchPanel::ShowFuelSelection()
{
    if (!fuelSelectionPanel || !fuelSelectionRoot || !fuelSlotPrefab)
        return;
    FuelSlots().DestroyAllGC();
    std::vector<std::shared_ptr<ItemInstance>> stacks;
    // Backpack stacks come first in the list, matching the order in which OnFuelSelected takes the
    // unit.
    CollectFuelItems(_backpack.get(), stacks);
    CollectFuelItems(_warehouse.get(), stacks);
    for (const std::shared_ptr<ItemInstance>& stack : stacks) {
        const Ref<FuelSlotUI> slot = FuelSlots().GetNext(true);
        slot->SetItem(stack);
        // The handler holds a shared pointer to the stack, so the item stays alive even if its
        // inventory drops it while the slot is shown.
        slot->OnLeftClick = Action(this, [this, stack] {
            Report(_settings.fuelSlotClick);
            OnFuelSelected(stack);
        });
    }
    // With no fuel in either inventory the panel is hidden, so using up the last piece closes it.
    fuelSelectionPanel->SetActive(!stacks.empty());
}

void BenchPanel::OnFuelSelected(std::shared_ptr<ItemInstance> fuelItem)
{
    // The station is checked before anything is removed, as a unit taken without one would have
    // nowhere to go.
    if (!fuelItem || !fuelItem->data || !_station)
        return;
    // Removal goes by item kind and not by the clicked stack: the backpack is tried first, so a
    // click on a warehouse stack uses up a backpack unit of the same kind when there is one.
    const bool taken = (_backpack && _backpack->RemoveItem(fuelItem->data, 1)) ||
                       (_warehouse && _warehouse->RemoveItem(fuelItem->data, 1));
    if (!taken)
        return;
    // Added only after a unit was really taken. The shared pointer keeps the instance readable
    // here even when that was the stack's last unit.
    _station->AddFuel(fuelItem.get(), 1);
    RefreshFuel();
    // A lesson's next control lies beneath the list, which gives way to it; otherwise it stays open for the next.
    if (const TutorialSystem* tutorial = TutorialSystem::Instance();
        tutorial && tutorial->IsInTutorial() && fuelSelectionPanel)
        fuelSelectionPanel->SetActive(false);
    else
        ShowFuelSelection();
    // The burnt item may also be a recipe material, and the new fuel can enable the craft button,
    // so the flags and the detail are both redrawn.
    RefreshAffordability();
}

void BenchPanel::CheckCloseFuelPanel()
{
    // Acts only on a press while the list is visible; a press inside the list falls through to its
    // slots.
    if (!fuelSelectionPanel || !fuelSelectionPanel->IsActive() || !Input::IsPointerDown())
        return;
    const Vector2 point = Input::PointerPosition();
    // The add-fuel button toggles the list itself; closing it here would let that press open it again.
    if (addFuelButton)
        if (const Ref<RectTransform> button = addFuelButton->GetNode()->Get<RectTransform>();
            button && button->ContainsScreenPoint(point))
            return;
    const Ref<RectTransform> rect = fuelSelectionPanel->Get<RectTransform>();
    if (rect && !rect->ContainsScreenPoint(point))
        fuelSelectionPanel->SetActive(false);
}

void BenchPanel::RefreshQueue()
{
    if (!queueSlotPrefab || !queueRoot)
        return;
    // The tooltip may belong to a slot that is about to be removed, so it is hidden first.
    if (itemTooltip)
        itemTooltip->Hide();
    QueueSlots().DestroyAllGC();
    const CraftingManager* manager = CraftingManager::Instance();
    const CraftingQueue* queue = manager ? manager->GetQueue(_settings.station) : nullptr;
    if (!queue)
        return;
    for (const CraftingTask& task : queue->CompletedTasks())
        QueueSlots().GetNext(true)->BindCompleted(task, {this, &BenchPanel::OnClaimCompleted});
    // Counts running tasks only, because cancelling addresses the queue's task list. With two
    // completed and three running tasks, the fifth slot has index 2.
    int index = 0;
    for (const CraftingTask& task : queue->Tasks()) {
        // Task and index are copied into the handler, since the queue can change before the click;
        // CancelAt compares them with the queue as it is then.
        QueueSlots().GetNext(true)->BindTaskWithCancel(
            task, _settings.station, index, itemTooltip,
            Action(this, [this, task, index] { CancelTaskByTask(task, index); }));
        ++index;
    }
}

void BenchPanel::OnQueueChanged(CraftingStationType station)
{
    // The event comes for every station, and the queues of the others are not shown here.
    if (station == _settings.station)
        RefreshQueue();
}

void BenchPanel::OnClaimCompleted(Ref<CraftQueueSlot> /*slot*/)
{
    Report(_settings.claimClick);
    CraftingManager* manager = CraftingManager::Instance();
    if (!manager)
        return;
    // The inventories are taken from the current context and not from the last Show.
    const GameContext& context = GameContent::Context();
    const Ref<Hero> hero = context.playerCtrl ? context.playerCtrl->hero : nullptr;
    const std::shared_ptr<Inventory> backpack = hero ? hero->backpack : nullptr;
    const std::shared_ptr<Inventory> warehouse = context.buildCtrl ? context.buildCtrl->GetWarehouseStorage() : nullptr;
    int refused = 0;
    // One click offers every completed product of the station, not just the clicked slot's.
    // Returning false declines an item and counts it as refused.
    manager->ClaimCompletedWhere(_settings.station, [&](const std::shared_ptr<ItemInstance>& item) {
        // Read before AddItem, so the record gets the full amount whatever adding does to the
        // instance.
        const int quantity = item->quantity;
        std::shared_ptr<Inventory> target;
        if (backpack && backpack->CanAddItem(item))
            target = backpack;
        else if (warehouse && warehouse->CanAddItem(item))
            target = warehouse;
        if (!target || !target->AddItem(item)) {
            ++refused;
            return false;
        }
        GameContent::Run(GameContent::itemContent().TryRecordObtain, std::shared_ptr<Inventory>(), target, item,
                         quantity);
        return true;
    });
    // However many products were refused, the player gets a single message.
    if (refused > 0)
        PopMsgPanel::ShowMsg("背包和仓库都放不下了，成品先留在队列里", ToastSeconds, true);
    RefreshQueue();
    // A claimed product can itself be a material for another recipe.
    RefreshAffordability();
}

bool BenchPanel::ReturnMaterials(const BenchEntry& entry)
{
    std::vector<std::shared_ptr<ItemInstance>> stacks;
    // Each material becomes one stack of normal quality, so 3 wood and 2 stone give two stacks.
    // Requirements without item data or with a quantity of 0 are skipped.
    for (const ItemRequirement& requirement : MaterialsOf(entry))
        if (requirement.data && requirement.quantity > 0)
            stacks.push_back(std::make_shared<ItemInstance>(requirement.data, requirement.quantity, false,
                                                            BlueprintQuality::Normal));
    // False means that not all stacks fit and that the trial left both inventories unchanged.
    return PlaceAll(stacks, _backpack, _warehouse);
}

bool BenchPanel::CancelAt(const CraftingTask& task, int index)
{
    CraftingManager* manager = CraftingManager::Instance();
    CraftingQueue* queue = manager ? manager->GetQueue(_settings.station) : nullptr;
    // The result tells only whether there was a queue, not whether a task was cancelled, so the
    // caller also refreshes a view that was out of date.
    if (!queue)
        return false;
    const std::vector<CraftingTask>& running = queue->Tasks();
    // Guards against a queue that moved on since the slot was drawn. If A finishes in A, B, C,
    // index 1 now holds C, so a click meant for B finds another recipe and neither refunds nor
    // cancels.
    if (index < 0 || index >= static_cast<int>(running.size()) ||
        running[static_cast<std::size_t>(index)].recipeId != task.recipeId)
        return true;
    // The refund is placed before the task goes, so that a refund without room cancels nothing.
    const std::optional<BenchEntry> entry = EntryForTask(task);
    if (entry && !ReturnMaterials(*entry)) {
        PopMsgPanel::ShowMsg("背包和仓库放不下退回的材料，无法取消", ToastSeconds, true);
        return true;
    }
    if (queue->CancelTask(index))
        Log::Info("{}{}", _settings.cancelLog, task.recipeId);
    return true;
}

void BenchPanel::CancelTaskByTask(const CraftingTask& task, int index)
{
    if (!CancelAt(task, index))
        return;
    if (itemTooltip)
        itemTooltip->Hide();
    // A full refresh of the screen, not just of the queue, because the refund changes which
    // recipes are affordable.
    if (_onRefreshRequest)
        _onRefreshRequest();
}

void BenchPanel::OnCancelTask(Ref<CraftQueueSlot> slot)
{
    if (slot && slot->Task() && CancelAt(*slot->Task(), slot->Index()))
        RefreshQueue();
}

void BenchPanel::SetUnitsInteractable(bool interactable)
{
    // Reaches only the units that exist at the call; RefreshList replaces them with new ones.
    if (unitGraph)
        unitGraph->Foreach([&](BenchUnit& unit) { unit.SetInteraction(interactable); });
}

} // namespace ringpath::game
