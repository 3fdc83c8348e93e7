#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <vector>

namespace ringpath::engine {
class Layout;
class RectTransform;
class ScrollView;
} // namespace ringpath::engine

namespace ringpath::game {

class ItemInstance;
class UIItemSlot;
class UIItemSlotMono;

/// The grid of a long list in the box view: it works out columns and rows from the content's layout and the
/// viewport, sizes the content for every row, and keeps cell objects only for the rows in sight and a few around them,
/// moving cells between the window and a pool as the list scrolls. The content's own layout is off meanwhile.
class BoxVirtualScroll {
public:
    /// Draws one entry into a cell that the window gives it.
    using ShowEntry = Callback<void(UIItemSlot&, const std::shared_ptr<ItemInstance>&)>;

    /// Rows kept alive above and below the rows in sight.
    int bufferRows = 2;

    /// Turns the content's layout and size fitter off and works the grid out. The cells are made from the template
    /// under the content.
    void Enter(Ref<RectTransform> content, Ref<ScrollView> scrollView, Ref<UIItemSlotMono> slotTemplate);
    /// Empties and hides every cell, forgets them and turns the content's layout on again.
    void Leave();
    bool IsActive() const { return _active; }
    /// Turns the automatic layout and the size fitter of a list's content on or off.
    static void SetLayoutEnabled(const Ref<RectTransform>& content, bool enabled);

    void ReadLayoutParameters();
    void CalculateVirtualScrollLayout();
    void UpdateVirtualScrollContentSize(int entryCount);
    /// False when the viewport has not been laid out yet, so that nothing could be placed.
    bool HasLayout() const { return _columnsCount >= 1 && _cellWidth > 0; }

    /// Fills the window with the entries of `items` that it covers at the content's position.
    void RefreshVirtualScroll(const std::vector<std::shared_ptr<ItemInstance>>& items, const ShowEntry& show);
    /// True when the content moved far enough since the last refresh that the window should be filled again.
    bool TakeScrollChange();

    UIItemSlot& GetOrCreateVirtualSlot();
    void UpdateVirtualSlot(UIItemSlot& slot, const std::vector<std::shared_ptr<ItemInstance>>& items, int itemIndex,
                           const ShowEntry& show);

    int Columns() const { return _columnsCount; }
    int VisibleRows() const { return _visibleRowsCount; }
    int TotalRows() const { return _totalRowsCount; }
    /// The cells in the window, by entry index.
    const std::map<int, UIItemSlot*>& VisibleSlots() const { return _visibleSlots; }
    int PooledSlots() const { return static_cast<int>(_slotPool.size()); }
    /// Every cell made so far, in the window, in the pool or hidden after leaving.
    int CreatedSlots() const { return static_cast<int>(_allSlots.size()); }

private:
    float RowHeight() const { return _cellHeight + _spacingY; }

    int _columnsCount = 0;
    int _visibleRowsCount = 0;
    int _totalRowsCount = 0;
    float _cellWidth = 0;
    float _cellHeight = 0;
    float _spacingX = 0;
    float _spacingY = 0;
    float _paddingLeft = 0;
    float _paddingRight = 0;
    float _paddingTop = 0;
    float _lastScrollY = -1;
    bool _active = false;

    std::map<int, UIItemSlot*> _visibleSlots;
    std::vector<UIItemSlot*> _slotPool;
    /// Owns the cells of virtual mode. They outlive a binding hidden, and are reused by the next one.
    std::vector<std::shared_ptr<UIItemSlot>> _allSlots;
    OptionalRef<Layout> _layoutGroup;
    Ref<RectTransform> _contentRect;
    Ref<ScrollView> _scrollView;
    Ref<UIItemSlotMono> _slotTemplate;
};

} // namespace ringpath::game
