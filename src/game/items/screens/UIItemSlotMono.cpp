/*
 * Draws one item cell and turns pointer input into actions. Set takes a slot, reads its cached
 * item and fills the widgets, or falls back to SetEmpty, which also lets go of the slot. A search
 * starts in the slot, which marks itself Searching and calls this object; OnUpdate then counts the
 * time down and 搜刮结束 reports back to the slot. Clicks, hovers and drags go first to callbacks set
 * on the slot or its inventory, and otherwise to the active InventoryCanvas. The widgets are
 * optional, so they are tested before use.
 */
#include "game/items/screens/UIItemSlotMono.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/config/ItemData.h"
#include "game/config/MapConfig.h"
#include "game/exploration/map/MapController.h"
#include "game/hub/GameContent.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/InventoryUI.h"
#include "game/items/screens/ItemSlotActions.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/story/tutorial/TutorialSystem.h"

#include <array>
#include <cmath>

namespace ringpath::game {

RINGPATH_REGISTER(UIItemSlotMono)

namespace {

constexpr Color WornColor{1, 235.0f / 255, 4.0f / 255, 1};
constexpr Color FullColor{0, 1, 0, 1};
constexpr float MagnifierRadius = 15;

void Show(const OptionalRef<Node>& node, bool shown)
{
    if (node)
        node->SetActive(shown);
}

bool OnEndlessOrTowerMap()
{
    // Without a map controller or a map config the answer is false, and searches take their full
    // time.
    const Ref<MapController> map = GameContent::Context().mapCtrl;
    return map && map->mapConfig && (map->mapConfig->isInfiniteMap || map->mapConfig->isDimensionTower);
}

} // namespace

void UIItemSlotMono::OnCreate()
{
    if (放大镜)
        _放大镜初始位置 = 放大镜->LocalPosition();
}

void UIItemSlotMono::OnDestroy()
{
    // The magnifier's callback captures this object and the bounce scales its node, so neither
    // tween may outlive it.
    StopMagnifier();
    bounce.Kill();
}

void UIItemSlotMono::Set(std::shared_ptr<UIItemSlot> slot)
{
    _slot = std::move(slot);
    const std::shared_ptr<ItemInstance>& item = _slot ? _slot->cachedItem() : nullptr;
    // An item without data is treated as no item. SetEmpty also drops the slot stored just above,
    // so the cell then has no bound item to click or drag.
    if (!item || !item->data) {
        SetEmpty();
        return;
    }
    if (icon) {
        icon->SetSprite(item->data->icon);
        icon->GetNode()->SetActive(true);
    }
    Show(title, true);
    BlueprintQualityHelper::SetItemFrame(frameImage, item.get(), false);
    if (name) {
        name->SetText(item->data->DisplayName());
        name->SetColor(item->QualityColor());
    }
    if (count) {
        count->SetText(std::to_string(item->quantity));
        count->GetNode()->SetActive(item->data->stackable);
    }
    // Durability stays hidden while the item has still to be searched; 搜刮结束 shows it once the flag
    // is cleared.
    if (item->需要搜刮)
        Show(耐久度Root, false);
    else
        UpdateDurabilityDisplay(item.get());
    Show(搜刮父级, item->需要搜刮);
    SetVisible(true);
}

void UIItemSlotMono::SetEmpty()
{
    if (name) {
        name->SetText("");
        name->SetColor(Color::white);
    }
    if (count)
        count->SetText("");
    if (icon)
        icon->GetNode()->SetActive(false);
    _slot = nullptr;
    Show(title, false);
    BlueprintQualityHelper::SetItemFrame(frameImage, nullptr, false);
    Show(耐久度Root, false);
    Show(搜刮父级, false);
    StopMagnifier();
}

void UIItemSlotMono::SetVisible(bool visible)
{
    // Without a group the whole node is switched off. With one, input is switched along with the
    // alpha, so that an invisible cell does not catch the pointer.
    if (!canvasGroup) {
        GetNode()->SetActive(visible);
        return;
    }
    canvasGroup->SetAlpha(visible ? 1 : 0);
    canvasGroup->SetInteractable(visible);
    canvasGroup->SetBlocksPointer(visible);
}

void UIItemSlotMono::SetSlotName(const std::string& text)
{
    if (name)
        name->SetText(text);
}

void UIItemSlotMono::UpdateDurabilityDisplay(const ItemInstance* item)
{
    if (!耐久度Root)
        return;
    // A maximum of 0 marks an item that does not wear, and the whole durability block is hidden.
    const bool wears = item && item->maxDurability > 0;
    耐久度Root->SetActive(wears);
    if (!wears)
        return;
    // Both numbers are rounded up, so 0.2 of 80 reads "1|80" and a nearly broken item does not
    // read 0.
    if (耐久度)
        耐久度->SetText(std::to_string(static_cast<int>(std::ceil(item->currentDurability))) + "|" +
                        std::to_string(static_cast<int>(std::ceil(item->maxDurability))));
    // Both bars are measured against the maximum in the item's data, not the instance's own. With
    // 100 in the data, an instance maximum of 80 and 40 left, the fills are 0.8 and 0.4.
    const float full = item->data ? item->data->maxDurability : 0;
    if (full <= 0)
        return;
    if (max耐久度amount)
        max耐久度amount->SetFillAmount(item->maxDurability / full);
    if (耐久度amount) {
        耐久度amount->SetFillAmount(item->currentDurability / full);
        耐久度amount->SetColor(item->currentDurability < item->maxDurability ? WornColor : FullColor);
    }
}

void UIItemSlotMono::ShowItemIcon(bool show)
{
    // Absent widgets become empty references here and are skipped. The name label and the search
    // cover are not touched.
    for (const Ref<Node>& part :
         {icon ? icon->GetNode() : Ref<Node>(), frameImage ? frameImage->GetNode() : Ref<Node>(),
          title ? Ref<Node>(title) : Ref<Node>(), count ? count->GetNode() : Ref<Node>()})
        if (part)
            part->SetActive(show);
    const std::shared_ptr<ItemInstance> item = GetBoundItem();
    Show(耐久度Root, show && item && item->maxDurability > 0);
}

void UIItemSlotMono::PlayItemBounce()
{
    // A bounce still running is finished and the scale reset first; otherwise quick repeats would
    // punch from a stretched scale and the cell could stay the wrong size.
    bounce.Complete();
    bounce.Kill();
    GetNode()->SetLocalScale(1);
    bounce = Tweens::PunchScale(GetNode(), Vector3(0.2f), 0.25f, 5, 0.5f).Unscaled();
}

float UIItemSlotMono::GetSearchDuration(BlueprintQuality quality)
{
    static constexpr std::array<float, 7> seconds{0.75f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f, 5.0f};
    const int index = static_cast<int>(quality);
    // Qualities 1 to 7 map to entries 0 to 6, so quality 3 takes 1.5 seconds. A value outside that
    // range takes 0.5 and never indexes the array.
    return index >= 1 && index <= 7 ? seconds[index - 1] : 0.5f;
}

float UIItemSlotMono::SearchTimeFor(const ItemInstance* item)
{
    // Items that are not equipment take the time of Normal, whatever their own quality. Equipment
    // of quality 5 takes 3 seconds, or 1.5 on an endless or tower map.
    const float seconds =
        item && item->IsEquipment() ? GetSearchDuration(item->quality) : GetSearchDuration(BlueprintQuality::Normal);
    return OnEndlessOrTowerMap() ? seconds / 2 : seconds;
}

void UIItemSlotMono::开始搜刮()
{
    // Set before the magnifier is tested, so a cell without one still gets its search time. The
    // countdown runs while the slot's state is Searching, which UIItemSlot::开始搜刮 sets before it
    // calls this.
    搜刮动画时间 = SearchTimeFor(GetBoundItem().get());
    if (!放大镜)
        return;
    // Puts a moving magnifier back first; otherwise the position read next would be a point on its
    // circle, and the centre would drift with repeated searches.
    StopMagnifier();
    _放大镜初始位置 = 放大镜->LocalPosition();
    // Moves the magnifier round its resting position without end, until StopMagnifier kills the
    // tween. At 90 degrees the offset is (0, 15).
    magnifierAnimation =
        Tweens::Value(this, 0.0f, 360.0f, 0.8f,
                      [this](float degrees) {
                          const float radians = degrees * std::numbers::pi_v<float> / 180;
                          放大镜->SetLocalPosition(_放大镜初始位置 + Vector3(std::cos(radians) * MagnifierRadius,
                                                                             std::sin(radians) * MagnifierRadius, 0));
                      })
            .SetEase(Ease::Linear)
            .SetLoops(Tween::endless);
}

void UIItemSlotMono::OnUpdate()
{
    if (!_slot || _slot->搜刮Progress != UIItemSlot::Searching)
        return;
    搜刮动画时间 -= Time::Delta();
    if (搜刮动画时间 > 0)
        return;
    Show(搜刮父级, false);
    搜刮结束();
}

void UIItemSlotMono::搜刮结束()
{
    // The slot goes first: it leaves the Searching state, so OnUpdate does not finish the search
    // again on the next frame, and it clears the item's search flag before the durability is
    // drawn.
    if (_slot)
        _slot->搜刮结束();
    StopMagnifier();
    const std::shared_ptr<ItemInstance> item = GetBoundItem();
    if (item)
        UpdateDurabilityDisplay(item.get());
    PlayItemBounce();
}

void UIItemSlotMono::StopMagnifier()
{
    // The stored position is applied just after a running animation. Without this test, a SetEmpty
    // that comes before OnCreate would move the magnifier to a position not yet read.
    if (!magnifierAnimation.IsPlaying())
        return;
    magnifierAnimation.Kill();
    if (放大镜)
        放大镜->SetLocalPosition(_放大镜初始位置);
}

std::shared_ptr<ItemInstance> UIItemSlotMono::GetBoundItem() const
{
    return _slot ? _slot->cachedItem() : nullptr;
}

int UIItemSlotMono::搜刮Progress() const
{
    return _slot ? _slot->搜刮Progress : UIItemSlot::SearchNone;
}

bool UIItemSlotMono::IsWaitingOrSearching() const
{
    const int state = 搜刮Progress();
    return state == UIItemSlot::SearchWaiting || state == UIItemSlot::Searching;
}

void UIItemSlotMono::ReportItemClick(const std::shared_ptr<ItemInstance>& item)
{
    TutorialSystem* tutorial = TutorialSystem::Instance();
    if (tutorial && item && item->data)
        tutorial->NotifyUIClick("BackpackItem_" + item->data->itemName);
}

void UIItemSlotMono::OnPointerClick(const PointerEvent&)
{
    // An item that is not yet searched reacts to neither single nor double clicks.
    if (IsWaitingOrSearching())
        return;
    const double now = Time::PreciseUnscaledNow();
    // Clicks at 10.0 and 10.2 make a double click. The stored time then goes back to 0, so a third
    // click at 10.4 counts as a new single click instead of a second double.
    const bool isDouble = now - _lastClickTime < static_cast<double>(DoubleClickInterval);
    _lastClickTime = isDouble ? 0 : now;
    const Ref<InventoryCanvas> canvas = InventoryCanvas::ActiveCanvas();
    // The slot may be replaced by what the actions do; keep this one for the call.
    const std::shared_ptr<UIItemSlot> slot = _slot;
    if (isDouble) {
        // The first click of the pair has already run as a single click and may have opened the
        // tooltip, so it is closed here.
        if (canvas)
            canvas->ForceHideTooltip();
        ReportItemClick(GetBoundItem());
        if (slot && slot->doubleClick)
            slot->doubleClick(*slot);
        return;
    }
    // Order of precedence for a single click: the slot's own callback, then the inventory's
    // OnItemClicked, then the tooltip with its actions.
    if (slot && slot->singleClick) {
        slot->singleClick(*slot);
        return;
    }
    const std::shared_ptr<ItemInstance> item = GetBoundItem();
    if (!item)
        return;
    // The slot needs no null test here, because the item was read from it.
    if (slot->ownerInventory && slot->ownerInventory->OnItemClicked) {
        slot->ownerInventory->OnItemClicked(item);
        return;
    }
    const ItemSourceType source = ItemSlotActions::GetSourceType(slot.get());
    ItemActionPair actions = ItemSlotActions::GetActionForSourceType(*slot, source);
    // A single click is reported to the tutorial for backpack items alone, while a double click is
    // reported whatever the source.
    if (source == ItemSourceType::Backpack)
        ReportItemClick(item);
    if (canvas)
        canvas->ToggleTooltip(item, GetNode()->Get<RectTransform>(), slot, source, std::move(actions.label1),
                              std::move(actions.action1), std::move(actions.label2), std::move(actions.action2));
}

void UIItemSlotMono::OnBeginDrag(const PointerEvent&)
{
    const std::shared_ptr<ItemInstance> item = GetBoundItem();
    // A cell without an owning inventory, such as a quickbar cell, is not held back by canDrag.
    if (!item || (_slot->ownerInventory && !_slot->ownerInventory->canDrag))
        return;
    const Ref<InventoryCanvas> canvas = InventoryCanvas::ActiveCanvas();
    if (!canvas)
        return;
    if (icon)
        icon->SetAlpha(0.5f);
    // The bar is held weakly. If it is gone, or the index is still -1, the drag starts as an
    // ordinary item drag.
    const std::shared_ptr<Quickbar> bar = _slot->quickbar.lock();
    if (bar && _slot->quickbarIndex >= 0)
        canvas->BeginDragQuickbar(item, _slot->quickbarIndex, bar);
    else
        canvas->BeginDrag(item, _slot, _slot->ownerInventory);
}

void UIItemSlotMono::OnDrag(const PointerEvent& event)
{
    const Ref<InventoryCanvas> canvas = InventoryCanvas::ActiveCanvas();
    if (canvas && canvas->IsDragging())
        canvas->UpdateDragPosition(event.position);
}

void UIItemSlotMono::OnEndDrag(const PointerEvent&)
{
    // Restored before the canvas is tested, so the icon does not stay faded if the canvas has gone
    // or the drag is already over.
    if (icon)
        icon->SetAlpha(1);
    const Ref<InventoryCanvas> canvas = InventoryCanvas::ActiveCanvas();
    if (!canvas || !canvas->IsDragging())
        return;
    canvas->EndDragNextFrame();
}

void UIItemSlotMono::OnPointerEnter(const PointerEvent&)
{
    const std::shared_ptr<ItemInstance> item = GetBoundItem();
    // No tooltip before the search is done, as it would give the item away.
    if (!item || IsWaitingOrSearching())
        return;
    const Ref<RectTransform> rect = GetNode()->Get<RectTransform>();
    // Showing and hiding are tested separately, so an inventory that sets OnShowTooltip needs
    // OnHideTooltip too; otherwise the canvas is asked to hide a tooltip it did not show.
    if (_slot->ownerInventory && _slot->ownerInventory->OnShowTooltip) {
        _slot->ownerInventory->OnShowTooltip(item, rect);
        return;
    }
    if (const Ref<InventoryCanvas> canvas = InventoryCanvas::ActiveCanvas())
        canvas->ShowTooltip(item, rect);
}

void UIItemSlotMono::OnPointerExit(const PointerEvent&)
{
    // No item is required, so leaving a cell that was emptied under the pointer still hides the
    // canvas's tooltip.
    const Ref<InventoryUI> owner = _slot ? _slot->ownerInventory : Ref<InventoryUI>();
    if (owner && owner->OnHideTooltip) {
        owner->OnHideTooltip();
        return;
    }
    if (const Ref<InventoryCanvas> canvas = InventoryCanvas::ActiveCanvas())
        canvas->HideTooltip();
}

} // namespace ringpath::game
