/*
 * Fills one cell of the repair lists from an item and hands a click back to whoever set the cell
 * up. Setup stores the info and the callback, then writes to whichever widgets are present.
 * OnPointerClick passes that stored info on, so a click does nothing until Setup has supplied a
 * callback.
 */
#include "game/base/screens/repair/RepairableItemSlot.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/items/ItemInstance.h"

namespace ringpath::game {

RINGPATH_REGISTER(RepairableItemSlot)

namespace {

float Share(float part, float whole)
{
    // A whole of zero or less gives an empty bar instead of a division by zero.
    return whole > 0 ? part / whole : 0;
}

} // namespace

void RepairableItemSlot::Setup(RepairableItemInfo info, Callback<void(const RepairableItemInfo&)> onClick)
{
    _info = std::move(info);
    _onClick = std::move(onClick);
    SetSelected(false);
    const ItemInstance* item = _info.item.get();
    // Comes before the return below, so an info without an item reaches the frame too.
    if (qualityBorder)
        BlueprintQualityHelper::SetItemFrame(qualityBorder, item, false);
    if (!item || !item->data)
        return;
    const ItemData& data = *item->data;
    if (icon) {
        icon->SetSprite(data.icon);
        icon->GetNode()->SetActive(true);
    }
    if (nameText) {
        nameText->SetText(data.DisplayName());
        nameText->SetColor(item->QualityColor());
    }
    if (countText) {
        countText->SetText(ToText(item->quantity));
        countText->GetNode()->SetActive(item->quantity > 1);
    }
    if (durabilityText)
        durabilityText->SetText(DurabilityText(item->currentDurability, item->maxDurability, data.maxDurability));
    // The two bars have different wholes: 40 durability of 80, with a definition maximum of 100,
    // fills this one to 0.8 and the current one to 0.5.
    if (maxDurabilityFill)
        maxDurabilityFill->SetFillAmount(Share(item->maxDurability, data.maxDurability));
    if (currentDurabilityFill)
        currentDurabilityFill->SetFillAmount(Share(item->currentDurability, item->maxDurability));
}

std::string RepairableItemSlot::DurabilityText(float current, float maximum, float definitionMaximum)
{
    return definitionMaximum > maximum
               ? Format("{0:F0}/{1:F0}<color=#555555>({2:F0})</color>", current, maximum, definitionMaximum)
               : Format("{0:F0}/{1:F0}", current, maximum);
}

void RepairableItemSlot::SetSelected(bool selected)
{
    _isSelected = selected;
    if (selectedMark)
        selectedMark->SetActive(selected);
}

void RepairableItemSlot::OnPointerClick(const PointerEvent& /*event*/)
{
    if (_onClick)
        _onClick(_info);
}

} // namespace ringpath::game
