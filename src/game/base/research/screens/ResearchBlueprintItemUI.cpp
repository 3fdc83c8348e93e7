/*
 * Fills one row of the bench's blueprint list and passes its click on. Setup stores the stack and
 * the callback, and a click hands that same stack back; the marker changes only when SetSelected
 * is called from outside or by Setup.
 */
#include "game/base/research/screens/ResearchBlueprintItemUI.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/ItemData.h"
#include "game/items/ItemInstance.h"

namespace ringpath::game {

RINGPATH_REGISTER(ResearchBlueprintItemUI)

void ResearchBlueprintItemUI::OnDestroy()
{
    _onSelect = nullptr;
}

void ResearchBlueprintItemUI::Setup(std::shared_ptr<ItemInstance> blueprint, const std::optional<std::string>& recipeId,
                                    Callback<void(std::shared_ptr<ItemInstance>)> onSelect)
{
    _blueprint = std::move(blueprint);
    _onSelect = std::move(onSelect);
    // A missing stack or definition is allowed: the icon keeps its sprite and the name falls back
    // to the placeholder.
    const ItemData* data = _blueprint ? _blueprint->data.Get() : nullptr;
    if (iconImage && data && data->icon)
        iconImage->SetSprite(data->icon);
    if (frameImage)
        BlueprintQualityHelper::SetItemFrame(frameImage, _blueprint.get(), false);
    if (nameText)
        nameText->SetText(data ? data->DisplayName() : "未知图纸");
    if (descText)
        descText->SetText("解锁: " + recipeId.value_or(""));
    if (selectButton) {
        // Setup may run again on the same row; without clearing, one click would then report
        // several times.
        selectButton->onClick.Clear();
        selectButton->onClick.Add(this, &ResearchBlueprintItemUI::OnSelectButtonClick);
    }
    SetSelected(false);
}

void ResearchBlueprintItemUI::SetSelected(bool selected)
{
    if (selectedIndicator)
        selectedIndicator->SetActive(selected);
}

void ResearchBlueprintItemUI::OnSelectButtonClick()
{
    if (_onSelect)
        _onSelect(_blueprint);
}

} // namespace ringpath::game
