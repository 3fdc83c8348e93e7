/*
 * Draws one shop offer into its row and hands clicks on to the shop with the offer's index.
 * `Setup` stores the offer, index and callback before it draws, so a row can be set up again for
 * another offer. Widgets that are not assigned are skipped.
 */
#include "game/exploration/screens/ShopItemSlot.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/config/ItemData.h"

namespace ringpath::game {

RINGPATH_REGISTER(ShopItemSlot)

void ShopItemSlot::OnCreate()
{
    if (const Ref<Button> button = GetNode()->Get<Button>())
        button->onClick.Add(this, &ShopItemSlot::OnClick);
}

void ShopItemSlot::Setup(const ShopItemInfo& info, int offerIndex, Callback<void(int)> onClick)
{
    _info = info;
    _offerIndex = offerIndex;
    _onClick = std::move(onClick);
    // A row that is set up again must not keep the mark of its former offer.
    SetSelected(false);
    // Index and callback are already stored, so a row without an item still reports its click.
    if (!info.itemData)
        return;
    const ItemData& data = *info.itemData;
    if (icon) {
        icon->SetSprite(data.icon);
        icon->GetNode()->SetActive(static_cast<bool>(data.icon));
    }
    if (frameImage)
        BlueprintQualityHelper::SetQualityFrame(frameImage, info.quality);
    if (nameText) {
        nameText->SetText(data.DisplayName());
        nameText->SetColor(BlueprintQualityHelper::GetQualityColor(info.quality));
    }
    if (priceText)
        priceText->SetText(Format("{0}币", info.UnitPrice()));
    if (countText) {
        countText->SetText(ToText(info.stock));
        // A stock of 0 hides the count instead of showing a zero.
        countText->GetNode()->SetActive(info.stock > 0);
    }
}

void ShopItemSlot::SetSelected(bool selected)
{
    if (selectedMark)
        selectedMark->SetActive(selected);
}

void ShopItemSlot::OnClick()
{
    if (_onClick)
        _onClick(_offerIndex);
}

} // namespace ringpath::game
