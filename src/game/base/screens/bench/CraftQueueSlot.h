#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

#include <memory>

namespace ringpath::engine {
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

struct CraftingTask;
class ItemTooltip;
enum class CraftingStationType : int;

/// One slot of a station's queue along the bottom of a bench screen: a finished product waiting to be claimed, or a
/// running or waiting task with its progress, which a right click cancels and a left click previews with a cancel
/// action. The slot shows a copy of the task; the running one is read again from its queue every frame.
class CraftQueueSlot : public Component, public PointerClickHandler {
public:
    OptionalRef<Image> icon;
    OptionalRef<Image> frameImage;
    OptionalRef<Image> progressFill;
    OptionalRef<Label> countText;
    OptionalRef<Label> itemNameText;
    OptionalRef<Node> completedMark;
    /// A second fill that shows the same progress.
    OptionalRef<Image> progressFillBordered;

    void BindCompleted(const CraftingTask& task, Callback<void(Ref<CraftQueueSlot>)> onLeftClick);
    /// `station` and `index` say where the running task lies in the crafting manager, so that its progress follows.
    void BindTaskWithCancel(const CraftingTask& task, CraftingStationType station, int index, Ref<ItemTooltip> tooltip,
                            Action onCancel);
    void BindTask(const CraftingTask& task, CraftingStationType station, int index,
                  Callback<void(Ref<CraftQueueSlot>)> onLeftClick, Callback<void(Ref<CraftQueueSlot>)> onRightClick,
                  Ref<ItemTooltip> tooltip);
    void UpdateProgress();
    void OnPointerClick(const PointerEvent& event) override;

    /// None before the first binding.
    const CraftingTask* Task() const { return _task.get(); }
    bool IsCompleted() const { return _isCompleted; }
    /// The running task's place in its queue; -1 for a finished product.
    int Index() const { return _index; }

protected:
    void OnDestroy() override;

private:
    void ShowProduct(const CraftingTask& task);
    /// The running task that this slot stands for, read from its queue; none once it has moved on.
    const CraftingTask* LiveTask() const;
    void PinPreview();

    std::shared_ptr<CraftingTask> _task;
    bool _isCompleted = false;
    CraftingStationType _station{};
    int _index = -1;
    Callback<void(Ref<CraftQueueSlot>)> _onLeftClick;
    Callback<void(Ref<CraftQueueSlot>)> _onRightClick;
    Ref<ItemTooltip> _tooltip;
    Action _onCancelCallback;

    RINGPATH_FIELDS(CraftQueueSlot, Component, icon, frameImage, progressFill, countText, itemNameText, completedMark,
                    progressFillBordered)
};

} // namespace ringpath::game
