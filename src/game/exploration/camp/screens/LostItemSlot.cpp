#include "game/exploration/camp/screens/LostItemSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/config/BlueprintQuality.h"
#include "game/exploration/camp/EnemyCamp.h"

namespace ringpath::game {

RINGPATH_REGISTER(LostItemSlot)

void LostItemSlot::Setup(const LostItemInfo& info)
{
    const ItemData* data = info.itemData ? info.itemData.Get() : nullptr;
    if (icon) {
        icon->SetSprite(data ? Ref<Sprite>(data->icon) : Ref<Sprite>());
        icon->GetNode()->SetActive(data && data->icon);
    }
    if (frame)
        BlueprintQualityHelper::SetQualityFrame(frame, info.quality);
    if (nameText) {
        std::string name = data ? data->DisplayName() : std::string();
        if (data && info.quality > BlueprintQuality::Normal)
            name += BlueprintQualityHelper::GetQualitySuffix(info.quality);
        nameText->SetText(name);
    }
    if (quantityText)
        quantityText->SetText(info.quantity > 1 ? "×" + std::to_string(info.quantity) : "");
    if (slotText)
        slotText->SetText(info.isEquipped ? "已装备 · " + info.slotName : "背包");
}

} // namespace ringpath::game
