#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

#include <memory>
#include <vector>

namespace ringpath::engine {
class Button;
class Label;
class RectTransform;
class ScrollView;
} // namespace ringpath::engine

namespace ringpath::game {

class Inventory;
class ItemInstance;
class ItemTooltip;
class UIItemSlot;
class UIItemSlotMono;

/// The base of every item-grid view: a grid of cells bound to one inventory and kept in step with its events, the
/// weight and slot captions, page-scroll buttons, the sequencer that reveals searched items one at a time, and what a
/// double click or a drop moves from where to where. The inventory screen creates, binds and pairs the views.
class InventoryUI : public Component, public DropHandler {
public:
    static constexpr Color DefaultTextColor{0.875f, 0.706f, 0.439f, 1};
    static constexpr Color WarningTextColor{0.9f, 0.4f, 0.4f, 1};

    Ref<RectTransform> content;
    Ref<UIItemSlotMono> slotTemplate;
    OptionalRef<Label> weightText;
    OptionalRef<Label> slotsText;
    OptionalRef<ScrollView> scrollRect;
    OptionalRef<Button> scrollUpButton;
    OptionalRef<Button> scrollDownButton;
    float scrollPageAmount = 0.3f;

    std::shared_ptr<Inventory> inventory;
    /// The target of a double click; set by the screen that shows the views.
    Ref<InventoryUI> otherInventoryUI;
    /// When set, a single click on a cell with an item calls it in place of the action menu.
    Callback<void(const std::shared_ptr<ItemInstance>&)> OnItemClicked;
    /// When set, hovering a cell calls these in place of the inventory screen's tooltip.
    Callback<void(const std::shared_ptr<ItemInstance>&, Ref<RectTransform>)> OnShowTooltip;
    Callback<void()> OnHideTooltip;
    bool canDrag = true;

    virtual void BindInventory(std::shared_ptr<Inventory> inv);
    virtual void UnbindInventory();
    virtual void RefreshFast();
    void RefreshUI() { RefreshFast(); }
    void RefreshWeight();
    void UpdateSlotsText();
    bool TryAddItem(const std::shared_ptr<ItemInstance>& item);
    /// Hovering a cell shows its item on that tooltip, unpinned, so that clicks pass through it to what lies under.
    void SetTooltip(Ref<ItemTooltip> tooltip);

    void AddItemToUI(const std::shared_ptr<ItemInstance>& item);
    void UpdateItemUI(const std::shared_ptr<ItemInstance>& item);
    void RemoveItemFromUI(const std::shared_ptr<ItemInstance>& item);
    void OnMaxSlotsChanged(int newSlotCount);
    void PlayBounceForItem(const ItemInstance* item);

    virtual void OnItemDoubleClick(UIItemSlot& slot);
    void OnDrop(const PointerEvent& event) override;

    void OnScrollUpClicked();
    void OnScrollDownClicked();
    void OnScrollValueChanged(Vector2 position);
    void UpdateScrollButtons();
    bool NeedsScrolling() const;
    float GetPageScrollAmount() const;
    void ResetScrollPosition();

    const std::vector<std::shared_ptr<UIItemSlot>>& Slots() const { return _slots; }
    /// The first cell showing the instance, or none.
    std::shared_ptr<UIItemSlot> FindSlot(const ItemInstance* item) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    /// Creates cells until there are `count`; cells are never destroyed while the view lives.
    void EnsureSlotCount(int count);
    /// Starts the first waiting search unless one is running, top to bottom.
    void RunSearchSequence();
    /// Draws a cell for an item of the bound inventory and gives it this view's double click.
    void ShowInSlot(UIItemSlot& slot, const std::shared_ptr<ItemInstance>& item);
    /// The default drop: a transfer from the source view into this one. Subclasses call it for drags they do not own.
    void HandleDrop();
    /// This view and the other one redraw on the next frame, whatever a move did.
    Routine RefreshBothNextFrame(Ref<InventoryUI> source);

    std::vector<std::shared_ptr<UIItemSlot>> _slots;

private:
    void Subscribe();
    void Unsubscribe();
    Routine ResetScrollPositionRoutine();

    bool _scrollButtonsInitialized = false;

    RINGPATH_FIELDS(InventoryUI, Component, content, slotTemplate, weightText, slotsText, scrollRect, scrollUpButton,
                    scrollDownButton, scrollPageAmount, canDrag, OnScrollUpClicked, OnScrollDownClicked)
};

} // namespace ringpath::game
