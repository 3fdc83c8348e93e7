/*
 * Runs the equipment bench's recipe panel: slot and material filters, the quality choice for the
 * selected recipe, and paging buttons for the list. A filter click stores the filter, redraws the
 * list, closes the detail and starts a two-frame countdown, after which OnUpdate measures the list
 * and sets the scroll buttons and the empty hint. Choosing a quality rewrites the selected entry
 * and redraws its detail, since materials and affordability depend on it. _qualityToKeep carries
 * that choice over a rebuild, and _redrawing stops it from being applied again during a redraw.
 */
#include "game/base/screens/bench/EquipBenchPanel.h"

#include "engine/core/Enum.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layouts.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/base/crafting/CraftingTask.h"
#include "game/base/screens/bench/EquipBenchCanvas.h"
#include "game/base/screens/bench/EquipBenchUnit.h"
#include "game/config/DataManager.h"
#include "game/config/ItemData.h"
#include "game/config/PrefabManager.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(EquipBenchPanel)

namespace {

// Highest button index that stands for an equipment slot; FilterOfButton gives buttons beyond it
// no slot name.
constexpr int LastSlotFilter = static_cast<int>(HeroSlotType::Ring3);

Ref<Label> FirstLabel(const Node& node)
{
    // Inactive children are searched too, so a button can be labelled while it is still hidden.
    return node.GetInChildren<Label>(Search::IncludeInactive);
}

Ref<Label> LabelOf(const Ref<Button>& button)
{
    return FirstLabel(*button->GetNode());
}

/// The pool of button copies over a template, made on first use.
framework::SelfGrowthPrefab<Button>& PoolOf(std::shared_ptr<framework::SelfGrowthPrefab<Button>>& pool,
                                            const OptionalRef<Button>& prefab)
{
    // The template must exist when the pool is first made. Callers check either the template or
    // the existing pool beforehand.
    if (!pool)
        pool = std::make_shared<framework::SelfGrowthPrefab<Button>>(Ref<Button>(prefab), false);
    return *pool;
}

} // namespace

const std::vector<std::string>& EquipBenchPanel::SubFilterOptions()
{
    // These texts are both the button labels and the filter keys. Apart from AllFilter,
    // PassesFilter looks for them inside the recipe id, so changing one changes what it matches.
    static const std::vector<std::string> options{"全部", "木", "石", "铜", "骨", "羊", "铁"};
    return options;
}

std::string EquipBenchPanel::FilterOfButton(int index)
{
    if (index == 0)
        return std::string(AllFilter);
    if (index < 0 || index > LastSlotFilter)
        return "";
    // The button's position is used as the enum value: index 2 filters by the HeroSlotType whose
    // value is 2. The buttons must therefore follow the enum's order.
    return EnumName(static_cast<HeroSlotType>(index));
}

framework::SelfGrowthPrefab<Button>& EquipBenchPanel::SubFilters()
{
    return PoolOf(subFilterGraph, subFilterPrefab);
}

framework::SelfGrowthPrefab<Button>& EquipBenchPanel::Qualities()
{
    return PoolOf(qualityButtonGraph, qualityButtonPrefab);
}

void EquipBenchPanel::OnEnable()
{
    BenchPanel::OnEnable();
    InitializeScrollButtons();
}

void EquipBenchPanel::OnUpdate()
{
    BenchPanel::OnUpdate();
    // From 2, one update counts down to 1 and rebuilds the layout, and the next reaches 0 and
    // measures it. At 0 nothing is pending.
    if (_scrollRefreshFrames == 0)
        return;
    // The first frame lets the new rows take their place; then the layout is settled and measured.
    if (--_scrollRefreshFrames == 1) {
        if (contentRoot)
            Layouts::Rebuild(Ref<Node>(contentRoot));
        Layouts::RebuildAll();
    } else if (_scrollRefreshFrames == 0) {
        UpdateScrollButtons();
        // Locked recipes do not count, so the hint also appears when the filters leave nothing but
        // locked ones.
        if (emptyHint)
            emptyHint->SetActive(std::ranges::none_of(
                _allEntries, [this](const BenchEntry& entry) { return entry.unlocked && PassesFilter(entry); }));
    }
}

// The frame calls this on every show, before the list is drawn: the moment to take the slot filters from the
// template, draw the material filters and note the quality that the rebuild must keep.
void EquipBenchPanel::SetupSubFilters()
{
    // Read before any quality buttons are built, because the highest quality they offer depends on
    // this level.
    if (owner)
        _benchLevel = owner->GetBenchLevel();
    // Only noted while a recipe is selected; otherwise _selectedQuality could be left over from a
    // detail that is already closed.
    if (_selectedEntry)
        _qualityToKeep = _selectedQuality;
    SetupSlotFilters();
    if (subFilterPrefab) {
        // The buttons are made anew on each show. Without this, a second show would add seven more
        // to the seven already there.
        SubFilters().DestroyAllGC();
        for (const std::string& option : SubFilterOptions()) {
            const Ref<Button> button = SubFilters().GetNext(true);
            if (const Ref<Label> label = LabelOf(button))
                label->SetText(option);
            button->onClick.Clear();
            button->onClick.Add(this, [this, option] { OnSubFilterSelected(option); });
        }
        UpdateSubFilterColors();
    }
    RefreshScrollButtonsDelayed();
}

void EquipBenchPanel::SetupSlotFilters()
{
    if (!filterButtonRoot)
        return;
    // Only children that carry a Button are collected, so other children under the root do not
    // shift the indices given to FilterOfButton.
    _filterButtons.clear();
    for (const Ref<Node>& child : filterButtonRoot->Children())
        if (const Ref<Button> button = child->Get<Button>())
            _filterButtons.push_back(button);
    for (int i = 0; i < static_cast<int>(_filterButtons.size()); ++i) {
        const std::string filter = FilterOfButton(i);
        // The same scene buttons are set up on every show, so old handlers go first; otherwise one
        // click would redraw the list several times.
        _filterButtons[i]->onClick.Clear();
        _filterButtons[i]->onClick.Add(this, [this, filter] { OnSlotFilterSelected(filter); });
    }
    UpdateSlotFilterColors();
}

void EquipBenchPanel::UpdateSlotFilterColors()
{
    for (int i = 0; i < static_cast<int>(_filterButtons.size()); ++i)
        HighlightFilter(_filterButtons[i]->GetNode()->Find("root"), FilterOfButton(i) == _slotFilter);
}

void EquipBenchPanel::OnSlotFilterSelected(std::string filter)
{
    // Stored before ListAnew, because PassesFilter reads _slotFilter.
    _slotFilter = std::move(filter);
    UpdateSlotFilterColors();
    ListAnew();
}

void EquipBenchPanel::ListAnew()
{
    RefreshList();
    // The recipe in the detail may not pass the new filter, so it is closed rather than left
    // without a matching row.
    HideDetail();
    RefreshScrollButtonsDelayed();
}

void EquipBenchPanel::UpdateSubFilterColors()
{
    if (!subFilterGraph)
        return;
    for (const Ref<Button>& button : SubFilterButtons())
        if (const Ref<Label> label = LabelOf(button))
            label->SetColor(label->GetText() == _currentSubFilter ? SelectedColor : NormalColor);
}

void EquipBenchPanel::OnSubFilterSelected(std::string filter)
{
    _currentSubFilter = std::move(filter);
    UpdateSubFilterColors();
    ListAnew();
}

std::vector<Ref<Button>> EquipBenchPanel::SubFilterButtons() const
{
    std::vector<Ref<Button>> shown;
    if (subFilterGraph)
        subFilterGraph->Foreach([&](Button& button) { shown.emplace_back(&button); });
    return shown;
}

std::vector<Ref<Button>> EquipBenchPanel::QualityButtons() const
{
    std::vector<Ref<Button>> shown;
    if (qualityButtonGraph)
        qualityButtonGraph->Foreach([&](Button& button) { shown.emplace_back(&button); });
    return shown;
}

bool EquipBenchPanel::PassesFilter(const BenchEntry& entry) const
{
    // Both filters must pass. A recipe without item data fails every slot filter but still appears
    // under AllFilter.
    if (_slotFilter != AllFilter) {
        const Ref<ItemData> product = PrefabManager::GetItemData(entry.ID());
        if (!product || EnumName(product->equipSlot) != _slotFilter)
            return false;
    }
    // With "铜" chosen, only recipes whose id contains that character remain.
    return _currentSubFilter == AllFilter || entry.ID().find(_currentSubFilter) != std::string::npos;
}

std::vector<ItemRequirement> EquipBenchPanel::MaterialsOf(const BenchEntry& entry) const
{
    // Priced at the entry's quality, so the same recipe can list different materials once another
    // quality is chosen.
    return FormulaCostExtensions::GetWeaponMaterials(&EquipBenchCanvas::WeaponOf(entry), entry.quality);
}

bool EquipBenchPanel::CanAfford(const BenchEntry& entry) const
{
    return FormulaCostExtensions::CanAfford(&EquipBenchCanvas::WeaponOf(entry), Backpack().get(), Warehouse().get(),
                                            entry.quality);
}

std::optional<BenchEntry> EquipBenchPanel::EntryForTask(const CraftingTask& task) const
{
    // The refund is what the task's quality cost, as new Normal stacks.
    const WeaponFormulaConfig* row = DataManager::Find(DataManager::WeaponFormulaConfigData(), task.recipeId);
    // A task whose recipe no longer has a weapon row yields no entry, so there is no cost to work
    // out for it.
    if (!row)
        return std::nullopt;
    return BenchEntry{.formula = row, .quality = task.quality};
}

void EquipBenchPanel::ShowExtra(const BenchEntry* entry)
{
    if (!entry) {
        // Forgets the noted quality along with the detail, so it is not applied to a recipe picked
        // later.
        _qualityToKeep.reset();
        if (detailCount)
            detailCount->SetText("");
        if (qualityButtonGraph)
            Qualities().DestroyAllGC();
        if (qualityButtonRoot)
            qualityButtonRoot->SetActive(false);
        return;
    }
    // A rebuild selects the recipe again at its default quality; the quality chosen before comes back here.
    if (const auto kept = std::exchange(_qualityToKeep, std::nullopt); kept && *kept > entry->quality && !_redrawing) {
        // The exchange above empties _qualityToKeep whether or not the test passes, so it is used
        // at most once. Returning here matters: the lines below would put the default quality
        // back.
        OnEntrySelectedWithQuality(*entry, *kept);
        return;
    }
    _selectedQuality = entry->quality;
    // Keeps the stored entry at the quality on display, since OnQualitySelected starts from a copy
    // of it.
    if (_selectedEntry && _selectedEntry->ID() == entry->ID())
        _selectedEntry->quality = _selectedQuality;
    if (detailFrameImage)
        BlueprintQualityHelper::SetQualityFrame(Ref<Image>(detailFrameImage), _selectedQuality);
    if (detailName) {
        const Ref<ItemData> product = PrefabManager::GetItemData(entry->ID());
        detailName->SetText(product ? product->DisplayName() : entry->ID());
        detailName->SetColor(BlueprintQualityHelper::GetQualityColor(_selectedQuality));
    }
    if (detailCount) {
        const int count = entry->formula->resultCount;
        detailCount->SetText(count >= 2 ? fmt::format("x{}", count) : "");
    }
    // Comes after _selectedQuality is set, because the buttons highlight the one that equals it.
    SetupQualityButtons(*entry);
}

void EquipBenchPanel::OnEntrySelectedWithQuality(EquipBenchEntry entry, BlueprintQuality quality)
{
    // A request below the entry's own quality is raised to it, so a recipe is never selected under
    // its default. The entry is a copy, which leaves the list's own entry unchanged.
    entry.quality = std::max(entry.quality, quality);
    entry.canAfford = entry.unlocked && CanAfford(entry);
    // While this is set, ShowExtra does not bring back a kept quality, which would otherwise call
    // this method again.
    _redrawing = true;
    OnEntrySelected(entry);
    _redrawing = false;
}

void EquipBenchPanel::OnQualitySelected(BlueprintQuality quality)
{
    if (!_selectedEntry)
        return;
    // Works on a copy and stores it before drawing, because ShowExtra writes to _selectedEntry
    // while it reads the entry passed to it.
    BenchEntry entry = *_selectedEntry;
    entry.quality = quality;
    entry.canAfford = entry.unlocked && CanAfford(entry);
    _selectedEntry = entry;
    _redrawing = true;
    ShowDetail(entry);
    _redrawing = false;
}

void EquipBenchPanel::SetupQualityButtons(const EquipBenchEntry& entry)
{
    if (!qualityButtonPrefab || !qualityButtonRoot)
        return;
    // Cleared before the range is checked, so a recipe with no choice does not keep the previous
    // recipe's buttons.
    Qualities().DestroyAllGC();
    const BlueprintQuality highest = BlueprintQualityHelper::GetMaxCraftableQuality(_benchLevel);
    const BlueprintQuality lowest = EquipBenchCanvas::GetItemDefaultQuality(entry.ID());
    // With a single possible quality there is nothing to choose and the row hides. If lowest has
    // value 1 and highest 3, the loop below makes three buttons, for 1, 2 and 3.
    if (lowest >= highest) {
        qualityButtonRoot->SetActive(false);
        return;
    }
    qualityButtonRoot->SetActive(true);
    for (int step = static_cast<int>(lowest); step <= static_cast<int>(highest); ++step) {
        const auto quality = static_cast<BlueprintQuality>(step);
        const Ref<Button> button = Qualities().GetNext(true);
        if (const Ref<Label> label = LabelOf(button)) {
            label->SetText(BlueprintQualityHelper::GetQualityName(quality));
            label->SetColor(BlueprintQualityHelper::GetQualityColor(quality));
        }
        // The choice is marked on the button's image, leaving the label in the colour of its
        // quality.
        if (const Ref<Image> image = button->GetNode()->Get<Image>())
            image->SetColor(quality == _selectedQuality ? SelectedColor : Color::white);
        button->onClick.Clear();
        button->onClick.Add(this, [this, quality] { OnQualitySelected(quality); });
    }
}

void EquipBenchPanel::InitializeScrollButtons()
{
    // OnEnable can run many times, but these handlers are added without clearing. A second pass
    // would make one click scroll two pages.
    if (std::exchange(_scrollButtonsInitialized, true))
        return;
    // Both stay hidden until UpdateScrollButtons has measured the list.
    for (const OptionalRef<Button>& button : {scrollUpButton, scrollDownButton})
        if (button)
            button->GetNode()->SetActive(false);
    if (scrollUpButton)
        scrollUpButton->onClick.Add(this, &EquipBenchPanel::OnScrollUpClicked);
    if (scrollDownButton)
        scrollDownButton->onClick.Add(this, &EquipBenchPanel::OnScrollDownClicked);
    if (scrollRect)
        scrollRect->onValueChanged.Add(this, &EquipBenchPanel::OnScrollValueChanged);
}

bool EquipBenchPanel::NeedsScrolling() const
{
    if (!scrollRect || !scrollRect->Content() || !scrollRect->Viewport())
        return false;
    // One unit of slack absorbs layout rounding: content of 400.5 in a viewport of 400 does not
    // count as scrolling.
    return scrollRect->Content()->Height() > scrollRect->Viewport()->Height() + 1;
}

void EquipBenchPanel::UpdateScrollButtons()
{
    if (!scrollRect)
        return;
    const bool scrolls = NeedsScrolling();
    const float position = scrollRect->VerticalPosition();
    // Position 1 is the top and 0 the bottom. The 0.01 margins hide a button at its end even when
    // the position stops slightly short of it.
    if (scrollUpButton)
        scrollUpButton->GetNode()->SetActive(scrolls && position < 0.99f);
    if (scrollDownButton)
        scrollDownButton->GetNode()->SetActive(scrolls && position > 0.01f);
}

float EquipBenchPanel::GetPageScrollAmount() const
{
    if (!scrollRect || !scrollRect->Content() || !scrollRect->Viewport())
        return 0.3f;
    const float viewport = scrollRect->Viewport()->Height();
    const float hidden = scrollRect->Content()->Height() - viewport;
    // A full change of position from 0 to 1 moves the content by its hidden height. With a
    // viewport of 400 and content of 1000, 600 is hidden and a page is 400 / 600, about 0.67.
    // Content that fits gives 1, which also avoids dividing by zero.
    return hidden > 0 ? viewport / hidden : 1;
}

void EquipBenchPanel::OnScrollUpClicked()
{
    // Clamped so the last page stops at the edge: 0.8 plus 0.67 becomes 1.
    if (scrollRect)
        scrollRect->SetVerticalPosition(std::clamp(scrollRect->VerticalPosition() + GetPageScrollAmount(), 0.0f, 1.0f));
}

void EquipBenchPanel::OnScrollDownClicked()
{
    if (scrollRect)
        scrollRect->SetVerticalPosition(std::clamp(scrollRect->VerticalPosition() - GetPageScrollAmount(), 0.0f, 1.0f));
}

void EquipBenchPanel::OnScrollValueChanged(Vector2 /*position*/)
{
    // Follows dragging and the wheel as well as the two buttons, since each of them changes the
    // position.
    UpdateScrollButtons();
}

void EquipBenchPanel::RefreshScrollButtonsDelayed()
{
    // Setting the counter restarts it, so several calls in one frame still lead to a single
    // refresh.
    _scrollRefreshFrames = 2;
}

void EquipBenchPanel::SelectRecipeById(const std::string& recipeId, BlueprintQuality quality)
{
    if (recipeId.empty() || _allEntries.empty())
        return;
    // The slot filter is reset so that it cannot hide the requested recipe.
    _slotFilter = std::string(AllFilter);
    UpdateSlotFilterColors();
    RefreshList();
    RefreshScrollButtonsDelayed();
    for (const BenchEntry& entry : _allEntries)
        if (entry.ID() == recipeId) {
            // The entry is passed by value and the loop ends right after, so changes to
            // _allEntries during the selection do no harm. An unknown id leaves the list redrawn
            // and selects nothing.
            OnEntrySelectedWithQuality(entry, quality);
            return;
        }
}

} // namespace ringpath::game
