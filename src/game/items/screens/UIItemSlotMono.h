#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvent.h"
#include "game/config/BlueprintQuality.h"

#include <memory>
#include <string>

namespace ringpath::engine {
class Group;
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

class ItemInstance;
class UIItemSlot;

/// The screen object of one item cell: it draws the slot it is given (icon, quality frame, name in the quality's
/// colour, stack count, durability), plays the search reveal, and turns pointer input into the inventory screen's
/// clicks, double clicks, hovers and drags.
class UIItemSlotMono : public Component,
                       public PointerClickHandler,
                       public BeginDragHandler,
                       public DragHandler,
                       public EndDragHandler,
                       public PointerEnterHandler,
                       public PointerExitHandler {
public:
    static constexpr float DoubleClickInterval = 0.3f;

    OptionalRef<Image> icon;
    OptionalRef<Image> frameImage;
    OptionalRef<Label> name;
    OptionalRef<Label> count;
    OptionalRef<Node> title;
    OptionalRef<Node> 搜刮父级;
    OptionalRef<Node> 放大镜;
    OptionalRef<Group> canvasGroup;
    OptionalRef<Node> 耐久度Root;
    OptionalRef<Label> 耐久度;
    OptionalRef<Image> 耐久度amount;
    OptionalRef<Image> max耐久度amount;

    void Set(std::shared_ptr<UIItemSlot> slot);
    void SetEmpty();
    /// With a visibility group the cell keeps its place in the layout.
    void SetVisible(bool visible);
    void SetSlotName(const std::string& text);
    void UpdateDurabilityDisplay(const ItemInstance* item);
    void ShowItemIcon(bool show);
    void PlayItemBounce();
    void 开始搜刮();
    void 搜刮结束();
    /// Seconds, before the halving on endless and tower maps.
    static float GetSearchDuration(BlueprintQuality quality);
    /// None without a slot.
    std::shared_ptr<ItemInstance> GetBoundItem() const;
    int 搜刮Progress() const;
    const std::shared_ptr<UIItemSlot>& Slot() const { return _slot; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// The search time of an item, halved on endless and tower maps.
    static float SearchTimeFor(const ItemInstance* item);
    void StopMagnifier();
    bool IsWaitingOrSearching() const;
    /// Tells the tutorial which item was clicked, by its name.
    static void ReportItemClick(const std::shared_ptr<ItemInstance>& item);

    std::shared_ptr<UIItemSlot> _slot;
    double _lastClickTime = 0;
    float 搜刮动画时间 = 1;
    Tween magnifierAnimation;
    Tween bounce;
    Vector3 _放大镜初始位置{};

    RINGPATH_FIELDS(UIItemSlotMono, Component, icon, frameImage, name, count, title, 搜刮父级, 放大镜, canvasGroup,
                    耐久度Root, 耐久度, 耐久度amount, max耐久度amount)
};

} // namespace ringpath::game
