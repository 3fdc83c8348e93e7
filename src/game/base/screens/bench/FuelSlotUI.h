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

class ItemInstance;

/// One fuel that the pop-up offers: its icon, how many the player holds, its name and the seconds one unit burns.
class FuelSlotUI : public Component, public PointerClickHandler {
public:
    OptionalRef<Image> icon;
    OptionalRef<Label> countText;
    OptionalRef<Label> fuelValueText;
    OptionalRef<Label> nameText;

    /// Called on a primary click.
    Action OnLeftClick;

    void SetItem(std::shared_ptr<ItemInstance> item);
    /// The count shown: every stack of the fuel, where `SetItem` shows its own stack's.
    void SetCount(int quantity);
    const std::shared_ptr<ItemInstance>& Item() const { return _item; }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<ItemInstance> _item;

    RINGPATH_FIELDS(FuelSlotUI, Component, icon, countText, fuelValueText, nameText)
};

} // namespace ringpath::game
