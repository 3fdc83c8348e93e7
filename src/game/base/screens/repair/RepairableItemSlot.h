#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "game/config/ItemData.h"

#include <memory>
#include <string>

namespace ringpath::engine {
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

class Inventory;
class ItemInstance;

/// One item that the repair bench may mend, and where it sits: picked from the backpack, or worn in a slot.
struct RepairableItemInfo {
    std::shared_ptr<ItemInstance> item;
    /// The backpack for items picked there, none for worn ones.
    std::shared_ptr<Inventory> sourceInventory;
    bool isEquipped = false;
    HeroSlotType equipSlot = HeroSlotType::None;
};

/// One cell of the repair bench's lists: the item, its durability against its maximum and its definition's maximum,
/// as two bars. A click reports the item.
class RepairableItemSlot : public Component, public PointerClickHandler {
public:
    OptionalRef<Image> icon;
    OptionalRef<Label> nameText;
    OptionalRef<Label> durabilityText;
    OptionalRef<Label> costText;
    OptionalRef<Label> countText;
    OptionalRef<Image> qualityBorder;
    OptionalRef<Image> maxDurabilityFill;
    OptionalRef<Image> currentDurabilityFill;
    OptionalRef<Node> selectedMark;

    void Setup(RepairableItemInfo info, Callback<void(const RepairableItemInfo&)> onClick);
    /// The current durability of the maximum, and the definition's maximum in grey when repairs have worn it down.
    static std::string DurabilityText(float current, float maximum, float definitionMaximum);
    void SetSelected(bool selected);
    void OnPointerClick(const PointerEvent& event) override;

    const RepairableItemInfo& Info() const { return _info; }

private:
    RepairableItemInfo _info;
    Callback<void(const RepairableItemInfo&)> _onClick;
    bool _isSelected = false;

    RINGPATH_FIELDS(RepairableItemSlot, Component, icon, nameText, durabilityText, costText, countText, qualityBorder,
                    maxDurabilityFill, currentDurabilityFill, selectedMark)
};

} // namespace ringpath::game
