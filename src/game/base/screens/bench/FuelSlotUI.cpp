/*
 * Draws one fuel stack and forwards a primary click to the callback its owner has set. SetItem
 * rewrites every widget from the item and accepts null, which leaves a slot without icon, count or
 * name.
 */
#include "game/base/screens/bench/FuelSlotUI.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/config/ItemData.h"
#include "game/items/FuelSystem.h"
#include "game/items/ItemInstance.h"

namespace ringpath::game {

RINGPATH_REGISTER(FuelSlotUI)

void FuelSlotUI::OnDestroy()
{
    OnLeftClick = nullptr;
}

void FuelSlotUI::SetItem(std::shared_ptr<ItemInstance> item)
{
    _item = std::move(item);
    const Ref<ItemData> data = _item ? _item->data : nullptr;
    GetNode()->SetName(data ? "FuelSlot_" + data->itemName : "FuelSlot");
    if (icon) {
        const bool shows = data && data->icon;
        icon->GetNode()->SetActive(shows);
        if (shows)
            icon->SetSprite(data->icon);
    }
    // A single item shows no count; a stack of 3 shows "x3".
    if (countText)
        countText->SetText(_item && _item->quantity > 1 ? Format("x{0}", _item->quantity) : "");
    if (nameText)
        nameText->SetText(data ? data->DisplayName() : "");
    // The seconds are for one unit and ignore the quantity, so stacks of 1 and 5 of the same fuel
    // show the same number.
    if (fuelValueText)
        fuelValueText->SetText(Format("+{0:F0}秒", static_cast<float>(FuelSystem::GetFuelValue(_item.get())) *
                                                       FuelSystem::SecondsPerFuelUnit));
}

void FuelSlotUI::OnPointerClick(const PointerEvent& event)
{
    if (event.button == PointerButton::Primary && OnLeftClick)
        OnLeftClick();
}

} // namespace ringpath::game
