/*
 * Shows one crafting task in a slot and turns clicks on it into claiming, previewing or
 * cancelling. A binding method comes first: it copies the task, sets the completed state and
 * replaces the callbacks. UpdateProgress then refreshes the copy from the station's queue, and
 * OnPointerClick picks an action from the completed state and the callbacks that are set.
 */
#include "game/base/screens/bench/CraftQueueSlot.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/ItemData.h"
#include "game/config/PrefabManager.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/ItemSlotActions.h"
#include "game/items/screens/ItemTooltip.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(CraftQueueSlot)

namespace {

bool InTutorial()
{
    const TutorialSystem* tutorial = TutorialSystem::Instance();
    return tutorial && tutorial->IsInTutorial();
}

void SetFill(const OptionalRef<Image>& fill, float share)
{
    if (fill)
        fill->SetFillAmount(share);
}

} // namespace

void CraftQueueSlot::OnDestroy()
{
    // Releases whatever the callbacks captured, so a destroyed slot no longer holds on to it.
    _onLeftClick = nullptr;
    _onRightClick = nullptr;
    _onCancelCallback = nullptr;
}

void CraftQueueSlot::ShowProduct(const CraftingTask& task)
{
    // The slot owns a copy, so it can still draw and answer clicks after the task has left its
    // queue.
    _task = std::make_shared<CraftingTask>(task);
    const Ref<ItemData> product = PrefabManager::GetItemData(task.recipeId);
    if (icon) {
        const bool shows = product && product->icon;
        icon->GetNode()->SetActive(shows);
        if (shows)
            icon->SetSprite(product->icon);
    }
    if (frameImage)
        BlueprintQualityHelper::SetQualityFrame(frameImage, task.quality);
    // A single product shows no number: 1 gives an empty label, 3 gives "x3".
    if (countText)
        countText->SetText(task.resultCount >= 2 ? Format("x{0}", task.resultCount) : "");
    if (itemNameText)
        itemNameText->SetText(product ? product->DisplayName() : "");
}

void CraftQueueSlot::BindCompleted(const CraftingTask& task, Callback<void(Ref<CraftQueueSlot>)> onLeftClick)
{
    ShowProduct(task);
    GetNode()->SetName("CompletedSlot");
    _isCompleted = true;
    // A slot may have shown a running task before, so the index, tooltip and cancel action of that
    // binding are all cleared here.
    _index = -1;
    _onLeftClick = std::move(onLeftClick);
    _onRightClick = nullptr;
    _tooltip = nullptr;
    _onCancelCallback = nullptr;
    SetFill(progressFill, 1);
    SetFill(progressFillBordered, 1);
    if (completedMark)
        completedMark->SetActive(true);
}

void CraftQueueSlot::BindTaskWithCancel(const CraftingTask& task, CraftingStationType station, int index,
                                        Ref<ItemTooltip> tooltip, Action onCancel)
{
    BindTask(task, station, index, nullptr, nullptr, tooltip);
    // Must follow BindTask, which clears the cancel callback; set earlier, it would be lost.
    _onCancelCallback = std::move(onCancel);
}

void CraftQueueSlot::BindTask(const CraftingTask& task, CraftingStationType station, int index,
                              Callback<void(Ref<CraftQueueSlot>)> onLeftClick,
                              Callback<void(Ref<CraftQueueSlot>)> onRightClick, Ref<ItemTooltip> tooltip)
{
    ShowProduct(task);
    GetNode()->SetName("QueueSlot");
    _isCompleted = false;
    _station = station;
    _index = index;
    _onLeftClick = std::move(onLeftClick);
    _onRightClick = std::move(onRightClick);
    _tooltip = tooltip;
    _onCancelCallback = nullptr;
    if (completedMark)
        completedMark->SetActive(false);
    // Draws the fill at once, so the slot does not show the previous binding's progress until the
    // next update.
    UpdateProgress();
}

const CraftingTask* CraftQueueSlot::LiveTask() const
{
    const CraftingManager* manager = CraftingManager::Instance();
    const CraftingQueue* queue = manager ? manager->GetQueue(_station) : nullptr;
    // The queue can shrink after binding. With two tasks left, a slot bound at index 2 finds
    // nothing and gets null instead of reading past the end.
    if (!queue || !_task || _index < 0 || _index >= queue->TaskCount())
        return nullptr;
    const CraftingTask& task = queue->Tasks()[static_cast<std::size_t>(_index)];
    // When earlier tasks finish, another one may move into this index; a different recipe there is
    // not taken for this slot's task.
    return task.recipeId == _task->recipeId ? &task : nullptr;
}

void CraftQueueSlot::UpdateProgress()
{
    if (!_task || _isCompleted)
        return;
    // Without a live task the last copy stays, so the fill keeps its last value instead of
    // dropping to zero.
    if (const CraftingTask* live = LiveTask())
        *_task = *live;
    SetFill(progressFill, _task->Progress());
    SetFill(progressFillBordered, _task->Progress());
}

// Needs both _task and _tooltip; OnPointerClick checks them before calling.
void CraftQueueSlot::PinPreview()
{
    const Ref<ItemData> product = PrefabManager::GetItemData(_task->recipeId);
    auto preview = std::make_shared<ItemInstance>(product, _task->resultCount, false, BlueprintQuality::Normal);
    std::vector<ItemAction> actions{{"取消制作", _onCancelCallback}};
    _tooltip->ShowPinned(preview, GetNode()->Get<RectTransform>(), nullptr, ItemSourceType::None, std::move(actions));
}

void CraftQueueSlot::OnPointerClick(const PointerEvent& event)
{
    const Ref<CraftQueueSlot> self = this;
    if (event.button == PointerButton::Secondary) {
        if (InTutorial())
            return;
        // Cancelling takes precedence over the right-click callback. A finished product has
        // neither, so a right click on it does nothing.
        if (_onCancelCallback)
            _onCancelCallback();
        else if (_onRightClick)
            _onRightClick(self);
        return;
    }
    if (event.button != PointerButton::Primary)
        return;
    // Handled before the tutorial test, so finished products can still be claimed during the
    // tutorial.
    if (_isCompleted) {
        if (_onLeftClick)
            _onLeftClick(self);
        return;
    }
    if (InTutorial())
        return;
    // When any of these is missing, the click falls through to the left-click callback, which
    // BindTaskWithCancel leaves empty.
    if (_tooltip && _onCancelCallback && _task && PrefabManager::GetItemData(_task->recipeId)) {
        PinPreview();
        return;
    }
    if (_onLeftClick)
        _onLeftClick(self);
}

} // namespace ringpath::game
