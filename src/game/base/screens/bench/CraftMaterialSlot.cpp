/*
 * Fills one material row from an item definition and two amounts, hiding the row when there is no
 * definition. Each widget is optional and is skipped when absent.
 */
#include "game/base/screens/bench/CraftMaterialSlot.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/ItemData.h"

namespace ringpath::game {

RINGPATH_REGISTER(CraftMaterialSlot)

void CraftMaterialSlot::Set(Ref<ItemData> data, int required, int owned)
{
    GetNode()->SetActive(static_cast<bool>(data));
    if (!data)
        return;
    if (icon) {
        // Switching the icon off when there is no sprite keeps a reused row from showing the
        // previous material's picture.
        icon->GetNode()->SetActive(static_cast<bool>(data->icon));
        if (data->icon)
            icon->SetSprite(data->icon);
    }
    if (frameImage)
        BlueprintQualityHelper::SetQualityFrame(frameImage, BlueprintQuality::Normal);
    if (nameText)
        nameText->SetText(data->DisplayName());
    if (countText) {
        countText->SetText(Format("{0}/{1}", owned, required));
        // The test is strict, so 3/5 gets the insufficient colour and 5/5 already counts as
        // enough.
        countText->SetColor(owned < required ? insufficientColor : sufficientColor);
    }
}

} // namespace ringpath::game
