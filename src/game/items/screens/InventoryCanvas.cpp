/*
 * Routes each request for the inventory screen to the registered active canvas while that one is
 * open, and otherwise to the one BaseCanvas keeps. ShowInventory hands a set of containers to the
 * panel and records the flags that Close later reads to choose between closing the left container
 * and closing the screen. A drag starts in BeginDrag or BeginDragQuickbar, is marked as handled by
 * the view that receives it and is settled in EndDrag, with ResetDrag emptying the shared drag
 * fields. Tooltip and drag image calls go to an override when one is set, else to the canvas's
 * own.
 */
#include "game/items/screens/InventoryCanvas.h"

#include "engine/async/Wait.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"
#include "engine/ui/controls/Button.h"
#include "game/combat/BattleController.h"
#include "game/combat/screens/CharacterInfoCanvas.h"
#include "game/hero/Hero.h"
#include "game/hero/screens/HeroInfoCanvas.h"
#include "game/hub/GameContent.h"
#include "game/items/HeroInventory.h"
#include "game/items/Quickbar.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/InventoryPanel.h"
#include "game/items/screens/InventoryUI.h"
#include "game/items/screens/ItemDragImage.h"
#include "game/items/screens/ItemTooltip.h"
#include "game/presentation/screens/ConfirmCanvas.h"
#include "game/story/screens/quest/QuestCanvas.h"

namespace ringpath::game {

RINGPATH_REGISTER(InventoryCanvas)

namespace {

constexpr float BackgroundFadeSeconds = 0.3f;

// Kept in Store, so that the static lookups share one registration. A canvas that is registered
// but closed is passed over.
struct ActiveScreen {
    Ref<InventoryCanvas> canvas;
};

} // namespace

void InventoryCanvas::GetSingleton(Callback<void(Ref<InventoryCanvas>)> callback)
{
    const Ref<InventoryCanvas> active = Store::Get<ActiveScreen>().canvas;
    // An open registered canvas is handed over inside this call, while the path below may call
    // back only after a load, so callers must cope with both timings.
    if (active && active->IsOpen()) {
        callback(active);
        return;
    }
    BaseCanvas::GetSingleton<InventoryCanvas>(std::move(callback));
}

Ref<InventoryCanvas> InventoryCanvas::ActiveCanvas()
{
    const Ref<InventoryCanvas> active = Store::Get<ActiveScreen>().canvas;
    return active && active->IsOpen() ? active : BaseCanvas::Loaded<InventoryCanvas>();
}

void InventoryCanvas::SetActiveCanvas(Ref<InventoryCanvas> canvas)
{
    Store::Get<ActiveScreen>().canvas = canvas;
}

void InventoryCanvas::ClearActiveCanvas(Ref<InventoryCanvas> canvas)
{
    // A reference into the store, so that the assignment clears the stored entry itself. The
    // comparison keeps a canvas that goes away late from removing a newer registration.
    Ref<InventoryCanvas>& active = Store::Get<ActiveScreen>().canvas;
    if (active == canvas)
        active = nullptr;
}

void InventoryCanvas::OnCreate()
{
    BaseCanvas::OnCreate();
    if (characterInfoButton)
        characterInfoButton->onClick.Add(this, &InventoryCanvas::OnCharacterInfoButtonClick);
    if (backButton)
        backButton->onClick.Add(this, &InventoryCanvas::OnBackClick);
    SetBackgroundVisible(false);
}

void InventoryCanvas::OpenForBattle(Owner owner, Ref<Hero> hero)
{
    // The canvas may arrive after a load, and the hero can be gone by then, hence the test inside
    // the callback.
    GetSingleton({owner, [hero](Ref<InventoryCanvas> canvas) {
                      if (!canvas || !hero)
                          return;
                      // Opened before ShowInventory, which reads the canvas type: FullPanel shows
                      // the back button even without a left container. Passing false skips the
                      // filling in Open that would bring in the backpack too.
                      canvas->Open(CanvasType::FullPanel, false);
                      canvas->ShowInventory({.equipment = hero->equipment, .quickbar = hero->quickbar});
                  }});
}

void InventoryCanvas::Open(CanvasType type, bool isManagerCommand)
{
    if (IsOpen()) {
        // Made active again by the stack, keeping its kind and what it shows.
        BaseCanvas::Open(GetCanvasType(), isManagerCommand);
        return;
    }
    // Only a manager command fills the screen from the scene's hero. A caller that passes false
    // has to call ShowInventory itself, as OpenForBattle does. Without a scene hero nothing is
    // bound at this step.
    if (isManagerCommand)
        if (const Ref<Hero> hero = Hero::SceneHero())
            ShowInventory({.backpack = hero->backpack, .equipment = hero->equipment, .quickbar = hero->quickbar});
    BaseCanvas::Open(type, isManagerCommand);
}

void InventoryCanvas::ShowInventory(const InventoryPanelArgs& args)
{
    CloseConflictingPanels();
    // Both flags are overwritten by each show, so the mode of an earlier set of containers cannot
    // decide the next Close.
    _isWarehouseMode = args.isWarehouse;
    _closeAllAtOnce = args.closeAllAtOnce;
    if (inventoryPanel) {
        // Switching the panel off first makes one that is still active unbind its old containers
        // in OnDisable before Show binds the new ones.
        inventoryPanel->GetNode()->SetActive(false);
        inventoryPanel->Show(args);
    }
    if (backButton)
        backButton->GetNode()->SetActive(GetCanvasType() == CanvasType::FullPanel || args.leftInventory ||
                                         args.isWarehouse);
    // During a battle the background stays hidden even with a left container. Outside one, a left
    // container brings it up in any scene, while the hero's own containers do so only in the scene
    // named Building.
    SetBackgroundVisible(!BattleIsRunning() && (Scenes::ActiveName() == "Building" || args.leftInventory));
}

void InventoryCanvas::Close(bool isManagerCommand)
{
    ForceHideTooltip();
    if (_isWarehouseMode || _closeAllAtOnce) {
        // Control goes on to the full close below, so in these modes a single call ends the whole
        // screen.
        _isWarehouseMode = _closeAllAtOnce = false;
    } else if (!BattleIsRunning() && inventoryPanel && inventoryPanel->IsLeftShown()) {
        // Taken out of the field before it runs, so that a callback which calls Close again does
        // not start itself a second time.
        if (const Action once = std::exchange(closeOnceCallback, nullptr))
            once();
        // A drag out of the box ends with the box, and moves or destroys nothing.
        if (SourceInventory.As<BoxInventoryUI>())
            ResetDrag();
        inventoryPanel->CloseLeft();
        SetBackgroundVisible(false);
        return;
    }
    // A drag that is still under way ends with the screen, and moves or destroys nothing.
    ResetDrag();
    BaseCanvas::Close(isManagerCommand);
    // Covers a panel whose node is already off. If OnDisable has unbound it before, UnbindAll
    // finds `opened` false and leaves the views alone.
    if (inventoryPanel && !inventoryPanel->GetNode()->IsActive())
        inventoryPanel->UnbindAll();
}

bool InventoryCanvas::IsBackpackOpen() const
{
    return inventoryPanel && inventoryPanel->IsBackpackOpen();
}

void InventoryCanvas::SetBackgroundVisible(bool visible)
{
    if (!bgCanvasGroup)
        return;
    // A fade still under way would go on raising the alpha after the background was hidden, so it
    // is stopped before either branch.
    Tweens::Kill(bgCanvasGroup);
    if (!visible) {
        bgCanvasGroup->SetAlpha(0);
        bgCanvasGroup->GetNode()->SetActive(false);
        return;
    }
    bgCanvasGroup->GetNode()->SetActive(true);
    // The fade runs from the current alpha: from 0 after a hide, while a background already at 1
    // stays as it is instead of flickering.
    Tweens::Property(Ref<Group>(bgCanvasGroup), &Group::Alpha, &Group::SetAlpha, 1.0f, BackgroundFadeSeconds);
}

bool InventoryCanvas::BattleIsRunning()
{
    const Ref<BattleController> battles = GameContent::Context().battleCtrl;
    // A missing battle controller counts as no battle.
    return battles && battles->battle();
}

void InventoryCanvas::CloseConflictingPanels()
{
    if (const Ref<QuestCanvas> quests = BaseCanvas::Loaded<QuestCanvas>(); quests && quests->IsOpen())
        quests->Close(false);
    if (const Ref<HeroInfoCanvas> hero = HeroInfoCanvas::Singleton(); hero && hero->IsOpen())
        hero->Close(false);
    if (const Ref<CharacterInfoCanvas> sheet = CharacterInfoCanvas::Instance(); sheet && sheet->IsOpen())
        sheet->Close(false);
}

void InventoryCanvas::OnCharacterInfoButtonClick()
{
    const Ref<Hero> hero = Hero::SceneHero();
    if (!hero)
        return;
    // The body is taken at the click and carried into the callback, so a sheet that loads later
    // still shows the hero who was current then.
    CharacterInfoCanvas::GetInstanceAsync(
        {this, [body = hero->selfBody](Ref<CharacterInfoCanvas> sheet) { sheet->Open(body, CanvasType::PopUpPanel); }});
}

void InventoryCanvas::BeginDrag(const std::shared_ptr<ItemInstance>& item, std::shared_ptr<UIItemSlot> sourceSlot,
                                Ref<InventoryUI> sourceInventory)
{
    DraggingItem = item;
    SourceSlot = std::move(sourceSlot);
    SourceInventory = sourceInventory;
    // The two kinds of source exclude each other. EndDrag tests the quickbar first, so a stale one
    // would have its slot cleared for an item dragged out of an inventory.
    SourceQuickbar.reset();
    SourceQuickbarIndex = -1;
    DropHandled = false;
    // Called once DraggingItem is set, so ShowTooltip already refuses to bring up another. A
    // pinned tooltip stays, because HideTooltip skips it.
    HideTooltip();
    if (const Ref<ItemDragImage> image = ActiveDragImage())
        image->Show(item);
}

void InventoryCanvas::BeginDragQuickbar(const std::shared_ptr<ItemInstance>& item, int slotIndex,
                                        const std::shared_ptr<Quickbar>& quickbar)
{
    DraggingItem = item;
    SourceSlot = nullptr;
    SourceInventory = nullptr;
    // Held weakly: a drag does not keep the quickbar alive, and EndDrag clears nothing if it is
    // gone.
    SourceQuickbar = quickbar;
    SourceQuickbarIndex = slotIndex;
    DropHandled = false;
    if (const Ref<ItemDragImage> image = ActiveDragImage())
        image->Show(item);
}

void InventoryCanvas::UpdateDragPosition(Vector2 position)
{
    if (const Ref<ItemDragImage> image = ActiveDragImage())
        image->UpdatePosition(position);
}

void InventoryCanvas::EndDragNextFrame()
{
    // The frame of delay lets the view under the pointer set DropHandled first; ending at once
    // could mistake an accepted drop for one that hit nothing.
    if (IsActive())
        StartRoutine(EndDragAfterFrame());
    else
        ResetDrag();
}

Routine InventoryCanvas::EndDragAfterFrame()
{
    co_await NextFrame();
    EndDrag();
}

void InventoryCanvas::EndDrag()
{
    // Close may have reset the drag during the frame of waiting, and then there is nothing left to
    // settle.
    if (!DraggingItem)
        return;
    if (!DropHandled) {
        // A quickbar entry dropped on nothing is cleared without a question: one dragged from
        // index 2 empties slot 2. Only a drag out of an inventory leads to the offer of
        // destruction.
        if (const std::shared_ptr<Quickbar> bar = SourceQuickbar.lock(); bar && SourceQuickbarIndex >= 0)
            bar->ClearSlot(SourceQuickbarIndex);
        else if (SourceInventory)
            OfferDestruction(DraggingItem, SourceInventory);
    }
    // This may run before the player has answered; the confirmation holds its own copies of the
    // item and the source.
    ResetDrag();
}

void InventoryCanvas::ResetDrag()
{
    DraggingItem = nullptr;
    SourceSlot = nullptr;
    SourceInventory = nullptr;
    SourceQuickbar.reset();
    SourceQuickbarIndex = -1;
    DropHandled = false;
    if (const Ref<ItemDragImage> image = ActiveDragImage())
        image->Hide();
}

void InventoryCanvas::OfferDestruction(std::shared_ptr<ItemInstance> item, Ref<InventoryUI> source)
{
    const std::string name = item->data ? item->data->itemName : "";
    // The text shows the quantity at the time of asking, but the removal reads it again on
    // confirmation: a stack of 5 that has shrunk to 3 by then loses those 3.
    ConfirmCanvas::Show("销毁物品", fmt::format("确定要销毁 {} x{} 吗？", name, item->quantity),
                        {source,
                         [item, source] {
                             // Read on confirmation and not captured, since the view may have been
                             // unbound while the question was open.
                             const std::shared_ptr<Inventory>& inventory = source->inventory;
                             if (!inventory)
                                 return;
                             // An equipped item has to leave through UnequipItem, by its slot.
                             // Anything else, including an instance that no slot holds any more,
                             // is removed as a whole stack.
                             const auto equipment = std::dynamic_pointer_cast<HeroInventory>(inventory);
                             const HeroSlotType slot =
                                 equipment ? equipment->GetSlotByItem(item.get()) : HeroSlotType::None;
                             if (slot != HeroSlotType::None)
                                 equipment->UnequipItem(slot);
                             else
                                 inventory->RemoveItemInstance(item, item->quantity);
                             source->RefreshUI();
                         }},
                        nullptr);
}

Ref<ItemTooltip> InventoryCanvas::itemTooltip()
{
    // Created on first use and then kept for later calls.
    if (!_itemTooltip)
        _itemTooltip = ItemTooltip::Create(GetNode());
    return _itemTooltip;
}

Ref<ItemTooltip> InventoryCanvas::ActiveTooltip()
{
    return _overrideTooltip ? Ref<ItemTooltip>(_overrideTooltip) : itemTooltip();
}

Ref<ItemDragImage> InventoryCanvas::ActiveDragImage()
{
    return _overrideDragImage ? Ref<ItemDragImage>(_overrideDragImage) : Ref<ItemDragImage>(dragImage);
}

void InventoryCanvas::SetOverride(Ref<ItemDragImage> drag, Ref<ItemTooltip> tooltip)
{
    // Each override works on its own: a null one falls back to the canvas's own image or tooltip.
    _overrideDragImage = drag;
    _overrideTooltip = tooltip;
}

void InventoryCanvas::ClearOverride()
{
    _overrideDragImage = nullptr;
    _overrideTooltip = nullptr;
}

void InventoryCanvas::ShowTooltip(const std::shared_ptr<ItemInstance>& item, Ref<RectTransform> slotRect)
{
    if (IsDragging())
        return;
    // A pinned tooltip is not replaced by a mere hover.
    if (const Ref<ItemTooltip> tooltip = ActiveTooltip(); tooltip && !tooltip->IsPinned())
        tooltip->Show(item, slotRect);
}

void InventoryCanvas::HideTooltip()
{
    // Reads the field instead of calling ActiveTooltip, which would create a tooltip just to hide
    // it.
    const Ref<ItemTooltip> tooltip = _overrideTooltip ? Ref<ItemTooltip>(_overrideTooltip) : _itemTooltip;
    if (tooltip && !tooltip->IsPinned())
        tooltip->Hide();
}

void InventoryCanvas::ForceHideTooltip()
{
    const Ref<ItemTooltip> tooltip = _overrideTooltip ? Ref<ItemTooltip>(_overrideTooltip) : _itemTooltip;
    if (tooltip)
        tooltip->Hide();
}

void InventoryCanvas::ToggleTooltip(const std::shared_ptr<ItemInstance>& item, Ref<RectTransform> slotRect,
                                    std::shared_ptr<UIItemSlot> slot, ItemSourceType sourceType, std::string label1,
                                    Action action1, std::string label2, Action action2)
{
    if (IsDragging())
        return;
    const Ref<ItemTooltip> tooltip = ActiveTooltip();
    if (!tooltip)
        return;
    // With a slot the tooltip is pinned and offers the two labelled actions; without one it is a
    // plain tooltip, and the labels and actions are dropped.
    if (slot)
        tooltip->ShowPinned(item, slotRect, slot.get(), sourceType, std::move(label1), std::move(action1),
                            std::move(label2), std::move(action2));
    else
        tooltip->Show(item, slotRect);
}

void InventoryCanvas::ShowPinnedTooltip(const std::shared_ptr<ItemInstance>& item, Ref<RectTransform> slotRect,
                                        std::shared_ptr<UIItemSlot> slot, ItemSourceType sourceType, std::string label1,
                                        Action action1, std::string label2, Action action2)
{
    if (IsDragging())
        return;
    // Pins in either case, passing a missing slot on as a null pointer, where ToggleTooltip would
    // fall back to a plain tooltip.
    if (const Ref<ItemTooltip> tooltip = ActiveTooltip())
        tooltip->ShowPinned(item, slotRect, slot.get(), sourceType, std::move(label1), std::move(action1),
                            std::move(label2), std::move(action2));
}

void InventoryCanvas::OnPointerClick(const PointerEvent&)
{
    ForceHideTooltip();
}

} // namespace ringpath::game
