#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "framework/pools/SelfGrowthPrefab.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace ringpath::engine {
class RectTransform;
}

namespace ringpath::game {

class ItemInstance;
class Quickbar;
class UIItemSlotMono;

/// The quickbar's row of five cells in the inventory screen. It mirrors a quickbar: shows each slot's stack, uses a
/// slot on a click or on the keys 1 to 5, shows the bar's messages over their slot, and takes drops: a consumable
/// from the backpack goes into the cell under the pointer, and an entry dragged along the bar moves.
class QuickbarUI : public Component, public DropHandler {
public:
    static constexpr int SLOT_COUNT = 5;

    /// Unbind before binding again.
    void BindQuickbar(std::shared_ptr<Quickbar> bar);
    void UnbindQuickbar();
    const std::shared_ptr<Quickbar>& BoundQuickbar() const { return quickbar; }
    void RefreshAll();
    void OnSlotChanged(int slotIndex, const std::shared_ptr<ItemInstance>& item);
    void OnSlotMessage(int slotIndex, const std::string& text);
    void OnDrop(const PointerEvent& event) override;
    /// -1 between cells.
    int FindSlotAtPosition(Vector2 screenPosition) const;
    /// The cell object of a slot, while bound.
    Ref<UIItemSlotMono> SlotObject(int slotIndex) const;

    OptionalRef<RectTransform> contentRoot;
    OptionalRef<UIItemSlotMono> slotTemplate;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    using Pool = framework::SelfGrowthPrefab<Node>;

    Pool& SlotPool();
    void FillSlot(int slotIndex, const std::shared_ptr<ItemInstance>& item);

    std::optional<Pool> __unitGraph; // NOLINT(bugprone-reserved-identifier): the slot pool's own name
    std::array<Ref<UIItemSlotMono>, SLOT_COUNT> slotObjects;
    std::shared_ptr<Quickbar> quickbar;

    RINGPATH_FIELDS(QuickbarUI, Component, contentRoot, slotTemplate)
};

} // namespace ringpath::game
