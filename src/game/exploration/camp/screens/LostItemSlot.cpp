/*
 * Fills one row of the lost-item list from a record, skipping parts that are not assigned.
 */
#include "game/exploration/camp/screens/LostItemSlot.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/ItemData.h"
#include "game/exploration/camp/EnemyCamp.h"

namespace ringpath::game {

RINGPATH_REGISTER(LostItemSlot)

void LostItemSlot::Setup(const LostItemInfo& info)
{
    // Set both ways, so a row hidden for an empty record shows again when it is given an item.
    GetNode()->SetActive(static_cast<bool>(info.itemData));
    if (!info.itemData)
        return;
    const ItemData& data = *info.itemData;
    if (icon) {
        icon->SetSprite(data.icon);
        // An item without a picture hides the icon node.
        icon->GetNode()->SetActive(static_cast<bool>(data.icon));
    }
    if (nameText) {
        nameText->SetText(data.DisplayName());
        nameText->SetColor(BlueprintQualityHelper::GetQualityColor(info.quality));
    }
    if (countText) {
        countText->SetText(Format("x{0}", info.quantity));
        // A single item shows no count; five show "x5".
        countText->GetNode()->SetActive(info.quantity > 1);
    }
    if (qualityBorder)
        BlueprintQualityHelper::SetQualityFrame(qualityBorder, info.quality);
}

} // namespace ringpath::game
