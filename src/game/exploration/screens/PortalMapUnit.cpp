/*
 * Fills one row of the portal's map list from an entry and passes clicks on it back to the panel.
 * Bind may run again on the same row, so it resets what an earlier map left behind. The row keeps
 * its entry and the description it drew, and PortalPanel reads both when a row is selected.
 */
#include "game/exploration/screens/PortalMapUnit.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/config/LocalizationManager.h"
#include "game/config/MapConfig.h"
#include "game/config/MapDescriptions.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(PortalMapUnit)

void PortalMapUnit::Bind(const PortalMapEntry& entry, Callback<void(PortalMapEntry)> onSelect)
{
    _entry = entry;
    const std::string mapName = entry.config ? entry.config->mapName : std::string();
    // This name is also what the click reports to the tutorial, so changing the prefix changes
    // what the tutorial hears.
    GetNode()->SetName("PortalMapUnit_" + mapName);
    if (icon)
        icon->GetNode()->SetActive(false);
    if (nameText)
        nameText->SetText(mapName.empty() ? LocalizationManager::Get("portal_unknown", "UI") : mapName);
    // Drawn once per binding and kept, so the detail panel can repeat the same line instead of
    // drawing another.
    _currentDesc = MapDescriptions::GetRandomDescription(mapName).value_or("");
    if (descText)
        descText->SetText(_currentDesc);
    if (bossUnlockedMark)
        bossUnlockedMark->SetActive(entry.bossUnlocked);
    if (button) {
        // Without the clear, a row bound twice would call both the old and the new handler on one
        // click.
        button->onClick.Clear();
        button->onClick.Add(this, [this, onSelect] {
            onSelect(_entry);
            if (TutorialSystem* tutorial = TutorialSystem::Instance())
                tutorial->NotifyUIClick(GetNode()->Name());
        });
    }
    SetSelected(false);
}

void PortalMapUnit::SetSelected(bool selected)
{
    if (selectionIndicator)
        selectionIndicator->SetActive(selected);
}

void PortalMapUnit::SetInteraction(bool interactable)
{
    if (button)
        button->SetInteractable(interactable);
}

} // namespace ringpath::game
