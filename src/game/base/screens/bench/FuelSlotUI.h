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

/// One stack that the fuel pop-up offers: its icon, count, name and the seconds one unit burns.
class FuelSlotUI : public Component, public PointerClickHandler {
public:
    OptionalRef<Image> icon;
    OptionalRef<Label> countText;
    OptionalRef<Label> fuelValueText;
    OptionalRef<Label> nameText;

    /// Called on a primary click.
    Action OnLeftClick;

    void SetItem(std::shared_ptr<ItemInstance> item);
    const std::shared_ptr<ItemInstance>& Item() const { return _item; }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<ItemInstance> _item;

    RINGPATH_FIELDS(FuelSlotUI, Component, icon, countText, fuelValueText, nameText)
};

} // namespace ringpath::game
