/*
 * Draws one recipe row from its own copy of an entry and passes clicks on. Bind does all the
 * drawing and ends with the row unselected, so a selection mark has to be set after it, and a
 * change in what can be paid shows only once the row is bound again.
 */
#include "game/base/screens/bench/BenchUnit.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/config/ConfigRecords.h"
#include "game/config/ItemData.h"
#include "game/config/PrefabManager.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(BenchUnit)

void BenchUnit::OnDestroy()
{
    if (button)
        button->onClick.Clear();
}

Color BenchUnit::TintFor(bool canAfford)
{
    // Half brightness with alpha kept at 1, so the row darkens instead of turning see-through.
    const float brightness = canAfford ? 1.0f : 0.5f;
    return {brightness, brightness, brightness, 1};
}

void BenchUnit::Bind(const BenchEntry& entry, const BenchSettings& settings, Callback<void(BenchEntry)> onSelect)
{
    boundEntry = entry;
    // Named as the tutorial hears its clicks, so that scripts and the guide find a recipe's row by its ID.
    GetNode()->SetName(
        (settings.unitClickPrefix.empty() ? std::string("BenchUnit_") : std::string(settings.unitClickPrefix)) +
        entry.ID());
    const Color tint = TintFor(entry.canAfford);
    const Ref<ItemData> product = PrefabManager::GetItemData(entry.ID());
    if (icon) {
        // The node is switched off without a picture, so a row bound again does not keep the
        // previous recipe's icon.
        const bool shows = product && product->icon;
        icon->GetNode()->SetActive(shows);
        if (shows)
            icon->SetSprite(product->icon);
        icon->SetColor(tint);
    }
    if (frameImage) {
        BlueprintQualityHelper::SetQualityFrame(frameImage, entry.quality);
        frameImage->SetColor(settings.dimsFrame ? tint : Color::white);
    }
    if (countText) {
        // A product without a definition is shown by its ID, and an entry without a formula counts
        // 0.
        countText->SetText(Format("{0} x{1}", product ? product->DisplayName() : entry.ID(),
                                  entry.formula ? entry.formula->resultCount : 0));
        countText->SetColor(tint);
    }
    if (button) {
        button->onClick.Clear();
        // The prefix is copied into a string because the handler runs long after the settings
        // reference was passed in.
        button->onClick.Add(this, [this, prefix = std::string(settings.unitClickPrefix), onSelect] {
            if (TutorialSystem* tutorial = TutorialSystem::Instance(); tutorial && !prefix.empty())
                tutorial->NotifyUIClick(prefix + boundEntry.ID());
            if (onSelect)
                onSelect(boundEntry);
        });
    }
    SetSelected(false);
}

void BenchUnit::SetSelected(bool selected)
{
    if (selectedIndicator)
        selectedIndicator->SetActive(selected);
}

void BenchUnit::SetInteraction(bool interactable)
{
    if (button)
        button->SetInteractable(interactable);
}

} // namespace ringpath::game
