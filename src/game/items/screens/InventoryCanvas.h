#pragma once

#include "engine/ui/PointerEvent.h"
#include "game/items/screens/InventoryPanel.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <memory>
#include <string>

namespace ringpath::engine {
class Button;
class Group;
class RectTransform;
} // namespace ringpath::engine

namespace ringpath::game {

class Hero;
class InventoryUI;
class ItemDragImage;
class ItemInstance;
class ItemTooltip;
class UIItemSlot;
enum class ItemSourceType : int;

/// The one screen through which every container is shown and handled: a container on the left (a loot box, a
/// resource point, battle loot, the discard box, the warehouse), the backpack, the equipment and the quickbar. It owns
/// the drag between its views, the item tooltip and the close rules: in normal mode the first close closes only the
/// left container, the second the screen. With nothing over it, the player is back on the main screen.
class InventoryCanvas : public BaseCanvas, public PointerClickHandler {
public:
    /// The registered active screen (the warehouse screen) when it is open, else the plain one, loading it first.
    static void GetSingleton(Callback<void(Ref<InventoryCanvas>)> callback);
    /// The registered active screen when it is open, else the plain one, or none before it was loaded.
    static Ref<InventoryCanvas> ActiveCanvas();
    static void SetActiveCanvas(Ref<InventoryCanvas> canvas);
    /// Only when it is the registered one.
    static void ClearActiveCanvas(Ref<InventoryCanvas> canvas);
    /// For a battle: the hero's equipment and quickbar alone, as a full panel, so that consumables can be used.
    static void OpenForBattle(Owner owner, Ref<Hero> hero);

    OptionalRef<InventoryPanel> inventoryPanel;
    OptionalRef<ItemDragImage> dragImage;
    OptionalRef<Group> bgCanvasGroup;
    OptionalRef<Button> characterInfoButton;
    OptionalRef<Button> backButton;

    void Open(CanvasType type, bool isManagerCommand) override;
    void Close(bool isManagerCommand) override;
    /// A click on the screen that lands on no item cell hides the tooltip, pinned or not.
    void OnPointerClick(const PointerEvent& event) override;

    void ShowInventory(const InventoryPanelArgs& args);
    bool IsBackpackOpen() const;
    bool IsWarehouseMode() const { return _isWarehouseMode; }
    bool IsDragging() const { return DraggingItem != nullptr; }

    void BeginDrag(const std::shared_ptr<ItemInstance>& item, std::shared_ptr<UIItemSlot> sourceSlot,
                   Ref<InventoryUI> sourceInventory);
    void BeginDragQuickbar(const std::shared_ptr<ItemInstance>& item, int slotIndex,
                           const std::shared_ptr<Quickbar>& quickbar);
    void UpdateDragPosition(Vector2 position);
    /// After any drop: a drop that no view handled clears the quickbar entry or offers the item for destruction.
    void EndDrag();
    /// After whatever view takes the drop; a screen that is closed by then drops the drag and changes nothing.
    void EndDragNextFrame();

    Ref<ItemTooltip> itemTooltip();
    Ref<ItemTooltip> ActiveTooltip();
    Ref<ItemDragImage> ActiveDragImage();
    void SetOverride(Ref<ItemDragImage> drag, Ref<ItemTooltip> tooltip);
    void ClearOverride();

    void ShowTooltip(const std::shared_ptr<ItemInstance>& item, Ref<RectTransform> slotRect);
    void HideTooltip();
    void ForceHideTooltip();
    void ToggleTooltip(const std::shared_ptr<ItemInstance>& item, Ref<RectTransform> slotRect,
                       std::shared_ptr<UIItemSlot> slot, ItemSourceType sourceType, std::string label1, Action action1,
                       std::string label2, Action action2);
    void ShowPinnedTooltip(const std::shared_ptr<ItemInstance>& item, Ref<RectTransform> slotRect,
                           std::shared_ptr<UIItemSlot> slot, ItemSourceType sourceType, std::string label1,
                           Action action1, std::string label2, Action action2);

    void OnCharacterInfoButtonClick();
    static void CloseConflictingPanels();
    void OnBackClick() { Close(false); }

    // The drag between views; empty between drags.
    std::shared_ptr<ItemInstance> DraggingItem;
    std::shared_ptr<UIItemSlot> SourceSlot;
    Ref<InventoryUI> SourceInventory;
    std::weak_ptr<Quickbar> SourceQuickbar;
    int SourceQuickbarIndex = -1;
    /// Set by the view that received the drop, whether it took the item or refused it.
    bool DropHandled = false;

protected:
    void OnCreate() override;

    /// Hides the background when `visible` is false at once; shows it with a fade.
    void SetBackgroundVisible(bool visible);
    void ResetDrag();
    static bool BattleIsRunning();

    bool _isWarehouseMode = false;
    bool _closeAllAtOnce = false;

private:
    /// Asks to destroy a stack that a drag from `source` dropped on no view.
    Routine EndDragAfterFrame();
    void OfferDestruction(std::shared_ptr<ItemInstance> item, Ref<InventoryUI> source);

    OptionalRef<ItemTooltip> _itemTooltip;
    OptionalRef<ItemDragImage> _overrideDragImage;
    OptionalRef<ItemTooltip> _overrideTooltip;

    RINGPATH_FIELDS(InventoryCanvas, BaseCanvas, inventoryPanel, dragImage, bgCanvasGroup, characterInfoButton,
                    backButton, OnBackClick, OnCharacterInfoButtonClick)
};

} // namespace ringpath::game
