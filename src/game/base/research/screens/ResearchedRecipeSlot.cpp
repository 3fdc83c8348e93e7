/*
 * Shows one unlocked weapon formula and forwards the pointer's entry and exit to the callbacks
 * given in Setup, along with the stored formula, quality and the cell's own rectangle.
 */
#include "game/base/research/screens/ResearchedRecipeSlot.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/config/ConfigRecords.h"
#include "game/config/ItemData.h"
#include "game/config/PrefabManager.h"

namespace ringpath::game {

RINGPATH_REGISTER(ResearchedRecipeSlot)

void ResearchedRecipeSlot::OnDestroy()
{
    _onHover = nullptr;
    _onExit = nullptr;
}

void ResearchedRecipeSlot::Setup(const WeaponFormulaConfig* config, BlueprintQuality quality, HoverCallback onHover,
                                 Action onExit)
{
    // Stored before the null check, so a slot without a formula still reports hovering, with a
    // null config that the receiver has to handle.
    _config = config;
    _quality = quality;
    _onHover = std::move(onHover);
    _onExit = std::move(onExit);
    if (!config)
        return;
    // The formula's ID doubles as the product's item ID. Without an icon to show, the image keeps
    // its present state.
    if (const Ref<ItemData> data = PrefabManager::GetItemData(config->ID); icon && data && data->icon) {
        icon->GetNode()->SetActive(true);
        icon->SetSprite(data->icon);
    }
    if (nameText) {
        nameText->SetText(config->ID);
        nameText->SetColor(BlueprintQualityHelper::GetQualityColor(quality));
    }
    const Ref<Image> border = qualityBorder ? Ref<Image>(qualityBorder) : GetNode()->Get<Image>();
    if (border)
        BlueprintQualityHelper::SetQualityFrame(border, quality);
}

void ResearchedRecipeSlot::OnPointerEnter(const PointerEvent& /*event*/)
{
    if (_onHover)
        _onHover(_config, _quality, GetNode()->Get<RectTransform>());
}

void ResearchedRecipeSlot::OnPointerExit(const PointerEvent& /*event*/)
{
    if (_onExit)
        _onExit();
}

} // namespace ringpath::game
