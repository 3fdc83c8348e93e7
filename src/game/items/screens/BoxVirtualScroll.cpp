/*
 * Shows a long item list with a limited set of cells: entries near the visible rows get a cell,
 * and cells that leave this window are parked and reused. Enter switches off the content's own
 * layout and measures the grid; RefreshVirtualScroll then sizes the content, derives the window
 * from the scroll offset and fills the cells through the caller's callback. _allSlots owns the
 * cells, while _visibleSlots, keyed by entry index, and _slotPool hold plain pointers to them.
 * Leave parks the visible cells and turns the layout back on.
 */
#include "game/items/screens/BoxVirtualScroll.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Grid.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/SizeFitter.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/items/screens/UIItemSlotMono.h"

#include <algorithm>
#include <cmath>

namespace ringpath::game {
namespace {

constexpr float DefaultCell = 75;

/// Out of the window: blank, and taking no place should the content's layout come back on.
void Park(UIItemSlot& slot)
{
    slot.SetEmpty();
    slot.SetActive(false);
    if (slot.uiMono)
        slot.uiMono->GetNode()->SetActive(false);
}

} // namespace

// While enabled, the layout and size fitter would overwrite the cell positions and content height
// that are set by hand here. A component that is missing is skipped.
void BoxVirtualScroll::SetLayoutEnabled(const Ref<RectTransform>& content, bool enabled)
{
    if (!content)
        return;
    if (const Ref<Layout> layout = content->GetNode()->Get<Layout>())
        layout->SetEnabled(enabled);
    if (const Ref<SizeFitter> fitter = content->GetNode()->Get<SizeFitter>())
        fitter->SetEnabled(enabled);
}

void BoxVirtualScroll::Enter(Ref<RectTransform> content, Ref<ScrollView> scrollView, Ref<UIItemSlotMono> slotTemplate)
{
    _contentRect = content;
    _scrollView = scrollView;
    _slotTemplate = slotTemplate;
    _active = true;
    _lastScrollY = -1;
    // Cells of an earlier binding wait to be used again; none stays in the window.
    for (const auto& [index, slot] : _visibleSlots)
        Park(*slot);
    _visibleSlots.clear();
    // Rebuilt from the owning list, so a cell parked above or left in the pool is in it exactly
    // once.
    _slotPool.clear();
    for (const auto& slot : _allSlots)
        _slotPool.push_back(slot.get());
    if (!_layoutGroup && content)
        _layoutGroup = content->GetNode()->Get<Layout>();
    SetLayoutEnabled(content, false);
    if (_scrollView) {
        // The measuring below reads the viewport's size, so pending layout work has to be done
        // first.
        Layouts::RebuildAll();
        Layouts::Rebuild(_scrollView->Viewport()->GetNode());
    }
    CalculateVirtualScrollLayout();
}

void BoxVirtualScroll::Leave()
{
    for (const auto& [index, slot] : _visibleSlots)
        Park(*slot);
    // _allSlots keeps the cells alive, so the next Enter can reuse them.
    _visibleSlots.clear();
    _slotPool.clear();
    _active = false;
    SetLayoutEnabled(_contentRect, true);
}

void BoxVirtualScroll::ReadLayoutParameters()
{
    if (!_contentRect)
        return;
    if (!_layoutGroup)
        _layoutGroup = _contentRect->GetNode()->Get<Layout>();
    const Layout* layout = _layoutGroup ? _layoutGroup.Get() : nullptr;
    if (!layout) {
        Log::Warning("[VirtualScroll] 内容上没有布局组件，使用默认参数");
        _paddingLeft = 7;
        _paddingRight = 7;
        _paddingTop = 5;
        _cellWidth = _cellHeight = DefaultCell;
        _spacingX = _spacingY = 10;
        return;
    }
    const Insets padding = layout->Padding();
    _paddingLeft = padding.left;
    _paddingRight = padding.right;
    _paddingTop = padding.top;
    if (const auto* grid = dynamic_cast<const Grid*>(layout)) {
        _cellWidth = grid->CellSize().x;
        _cellHeight = grid->CellSize().y;
        _spacingX = grid->Spacing().x;
        _spacingY = grid->Spacing().y;
    } else if (const auto* line = dynamic_cast<const LineLayout*>(layout)) {
        // A line layout has one spacing and no cell size, so the spacing serves both directions
        // and the template's own size is taken.
        _spacingX = _spacingY = line->Spacing();
        const RectTransform* cell = _slotTemplate ? RectTransform::Of(*_slotTemplate->GetNode()) : nullptr;
        _cellWidth = cell && cell->Width() > 0 ? cell->Width() : DefaultCell;
        _cellHeight = cell && cell->Height() > 0 ? cell->Height() : DefaultCell;
    }
}

void BoxVirtualScroll::CalculateVirtualScrollLayout()
{
    if (!_scrollView || !_contentRect)
        return;
    ReadLayoutParameters();
    const Ref<RectTransform> viewport = _scrollView->Viewport();
    const float width = viewport->Width();
    const float height = viewport->Height();
    if (width <= 0 || height <= 0 || _cellWidth <= 0 || _cellHeight <= 0) {
        // Zero columns and rows mark the grid as unmeasured; it has to be calculated again once
        // the viewport has a size.
        _columnsCount = 0;
        _visibleRowsCount = 0;
        Log::Info("[VirtualScroll] 视口尺寸未就绪: viewport={}x{}, cell={}x{}", width, height, _cellWidth, _cellHeight);
        return;
    }
    // The last column needs no gap after it, hence the added spacing. With padding 7 and 7,
    // spacing 10, cell 75 and width 440, 436 / 85 gives 5 columns. The minimum of 1 keeps the
    // later divisions valid.
    _columnsCount = std::max(
        1, static_cast<int>(std::floor((width - _paddingLeft - _paddingRight + _spacingX) / (_cellWidth + _spacingX))));
    // The extra row covers a scroll position that cuts rows at both edges: height 400 with rows of
    // 85 gives 5 + 1 = 6.
    _visibleRowsCount = static_cast<int>(std::ceil(height / RowHeight())) + 1;
    Log::Info("[VirtualScroll] 布局参数: cell={}x{}, spacing={}x{}, columns={}, visibleRows={}", _cellWidth,
              _cellHeight, _spacingX, _spacingY, _columnsCount, _visibleRowsCount);
}

void BoxVirtualScroll::UpdateVirtualScrollContentSize(int entryCount)
{
    if (!_contentRect || !_scrollView)
        return;
    const int columns = std::max(1, _columnsCount);
    // Rounds up: 52 entries in 5 columns take 11 rows.
    _totalRowsCount = (entryCount + columns - 1) / columns;
    const float rows = _paddingTop + RowHeight() * static_cast<float>(_totalRowsCount);
    _contentRect->SetHeight(std::max(_scrollView->Viewport()->Height(), rows));
}

void BoxVirtualScroll::RefreshVirtualScroll(const std::vector<std::shared_ptr<ItemInstance>>& items,
                                            const ShowEntry& show)
{
    if (!_contentRect || !_scrollView || !HasLayout())
        return;
    const int count = static_cast<int>(items.size());
    UpdateVirtualScrollContentSize(count);

    const float y = _contentRect->AnchoredPosition().y;
    _lastScrollY = y;
    // Overscroll above the top counts as 0. With top padding 5, rows of 85 and y = 430, the first
    // row is 5; two buffer rows move the start to 3, and with 11 rows in total and 6 visible the
    // window covers entries 15 to 51.
    const int firstRow = static_cast<int>(std::floor((std::max(0.0f, y) - _paddingTop) / RowHeight()));
    const int startRow = std::max(0, firstRow - bufferRows);
    const int endRow = std::min(_totalRowsCount, startRow + _visibleRowsCount + 2 * bufferRows);
    const int first = startRow * _columnsCount;
    const int last = std::min(count, _columnsCount * endRow);

    // Recycling comes before filling, so freed cells serve the entries that scroll in.
    for (auto it = _visibleSlots.begin(); it != _visibleSlots.end();) {
        if (it->first < first || it->first >= last) {
            Park(*it->second);
            _slotPool.push_back(it->second);
            it = _visibleSlots.erase(it);
        } else {
            ++it;
        }
    }
    for (int index = first; index < last; ++index) {
        // A new index starts as a null pointer, and the reference stores the cell in the map.
        // Entries that already have a cell are shown again too, which picks up changed items.
        UIItemSlot*& slot = _visibleSlots[index];
        if (!slot)
            slot = &GetOrCreateVirtualSlot();
        UpdateVirtualSlot(*slot, items, index, show);
    }
}

bool BoxVirtualScroll::TakeScrollChange()
{
    if (!_active || !_contentRect)
        return false;
    const float y = _contentRect->AnchoredPosition().y;
    // Moves under 5 units are ignored but add up, as the stored offset stays put until the
    // threshold is reached.
    if (std::abs(y - _lastScrollY) < 5)
        return false;
    _lastScrollY = y;
    return true;
}

UIItemSlot& BoxVirtualScroll::GetOrCreateVirtualSlot()
{
    UIItemSlot* slot = nullptr;
    if (!_slotPool.empty()) {
        slot = _slotPool.back();
        _slotPool.pop_back();
    } else {
        const Ref<UIItemSlotMono> cell = Instantiate(_slotTemplate, _contentRect->GetNode());
        // The pointer stays valid when the vector grows, because the slot itself lives on the
        // heap.
        slot = _allSlots.emplace_back(std::make_shared<UIItemSlot>(cell)).get();
    }
    if (slot->uiMono)
        slot->uiMono->GetNode()->SetActive(true);
    return *slot;
}

void BoxVirtualScroll::UpdateVirtualSlot(UIItemSlot& slot, const std::vector<std::shared_ptr<ItemInstance>>& items,
                                         int itemIndex, const ShowEntry& show)
{
    if (itemIndex < 0 || itemIndex >= static_cast<int>(items.size())) {
        Park(slot);
        return;
    }
    if (RectTransform* rect = slot.uiMono ? RectTransform::Of(*slot.uiMono->GetNode()) : nullptr) {
        // Anchored at the top left, where y points up, so lower rows get more negative values.
        // With the sizes above, entry 17 is column 2, row 3, at (177, -260).
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        const int column = itemIndex % _columnsCount;
        const int row = itemIndex / _columnsCount;
        rect->SetAnchoredPosition({_paddingLeft + (_cellWidth + _spacingX) * static_cast<float>(column),
                                   -(_paddingTop + RowHeight() * static_cast<float>(row))});
        rect->SetSizeDelta({_cellWidth, _cellHeight});
    }
    show(slot, items[static_cast<std::size_t>(itemIndex)]);
}

} // namespace ringpath::game
