/*
 * Declares the portal screen's component, whose state falls into three groups: the entries and
 * callbacks handed to Show, one current selection, and the buttons built for the chosen map. The
 * selection is spread over an entry, an entry type and a start floor, so code that changes one of
 * them has to keep the other two in step. Two callbacks lead out of the panel: one carries an
 * entry with its entry type, the other a start floor.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/config/MapConfig.h"
#include "game/exploration/screens/PortalMapEntry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ringpath::engine {
class Button;
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::framework {
// A std::shared_ptr member may point to an incomplete type, so a declaration is enough here. Code
// that creates a pool or calls into it needs the full header.
template <class T>
class SelfGrowthPrefab;
}

namespace ringpath::game {

class MaterialSlotUI;
class PortalMapUnit;

/// The body of the portal's screen: the maps on the left, the chosen map's detail on the right with one button per
/// entry (or per start floor on an endless map), the entry's tickets and the button that goes. Every press is
/// reported to the tutorial under the button's name.
class PortalPanel : public Component {
public:
    /// A start floor's button while it is chosen.
    static constexpr Color SelectedColor{0.3f, 0.6f, 1, 1};

    // Ties a button to the choice it stands for, so a button can be matched to the selected type
    // or floor without reading its label.
    struct EntryButtonInfo {
        Ref<Button> button;
        PortalEntryType entryType = PortalEntryType::FromStart;
        int startFloor = 0;
        bool interactable = true;
    };

    OptionalRef<Node> listContainer;
    OptionalRef<PortalMapUnit> unitTemplate;
    OptionalRef<Node> detailPanel;
    /// Stands in the detail's place while no map is chosen.
    OptionalRef<Node> detailHint;
    OptionalRef<Image> detailIcon;
    OptionalRef<Label> detailName;
    OptionalRef<Label> detailDesc;
    OptionalRef<Button> entryButtonTemplate;
    OptionalRef<Node> entryButtonContainer;
    OptionalRef<Node> confirmPanel;
    OptionalRef<Button> confirmButton;
    OptionalRef<Label> confirmButtonText;
    OptionalRef<Node> ticketPanel;
    OptionalRef<MaterialSlotUI> ticketSlotTemplate;

    // The teleport callback's parameters have no place for a start floor; a floor travels only
    // through the second callback. The entries arrive by value, so the panel gets a vector of its
    // own.
    void Show(std::vector<PortalMapEntry> entries, Callback<void(PortalMapEntry, PortalEntryType)> onRequestTeleport,
              Callback<void(int)> onStartFloorSelected);
    void RefreshList();
    void HideDetail();
    void OnEntrySelected(PortalMapEntry entry);
    void ShowDetail(const PortalMapEntry& entry, const std::string& mapDesc);
    std::string GetUnlockProgressDesc(const PortalMapEntry& entry) const;

    void ClearEntryButtons();
    void SetupNormalEntryButtons(const PortalMapEntry& entry);
    void SetupInfiniteEntryButtons(const MapConfig& config);
    void CreateEntryButton(const std::string& label, bool interactable, PortalEntryType entryType,
                           const std::string& buttonName);
    void CreateInfiniteEntryButton(int floor);
    void SelectEntryType(PortalEntryType entryType);
    void SelectInfiniteFloor(int floor);
    static void UpdateButtonVisual(Ref<Button> button, bool isSelected);

    void ShowConfirmButton(bool interactable, const std::string& text);
    void HideConfirmPanel();
    void UpdateDescriptionForEntry(std::optional<PortalEntryType> entryType);
    static std::optional<MapRegionStage> GetStageForEntryType(PortalEntryType entryType);

    // An absent list and an empty list are different values of this parameter, and both can be
    // passed.
    void ShowTicketSlots(const std::optional<std::vector<TicketRequirement>>& tickets, bool show);
    static bool CheckAllTickets(const std::optional<std::vector<TicketRequirement>>& tickets);
    void HideTicketPanel();
    static std::string GetRandomHint(const std::vector<std::string>& hints);
    void SetUnitsInteractable(bool interactable);
    static std::string GetTicketsDesc(const std::vector<TicketRequirement>& tickets);

    // Refers to the panel's own member, so it follows later changes of the selection. Copy the
    // value to keep it.
    const std::optional<PortalMapEntry>& SelectedEntry() const { return _selectedEntry; }
    std::optional<PortalEntryType> SelectedEntryType() const { return _selectedEntryType; }
    // Starts at 0, so a 0 alone does not tell whether a floor was chosen.
    int SelectedStartFloor() const { return _selectedStartFloor; }
    const std::vector<EntryButtonInfo>& CurrentEntryButtons() const { return _currentEntryButtons; }

protected:
    void OnDestroy() override;

private:
    framework::SelfGrowthPrefab<PortalMapUnit>& Units();

    std::shared_ptr<framework::SelfGrowthPrefab<PortalMapUnit>> unitGraph;
    std::shared_ptr<framework::SelfGrowthPrefab<MaterialSlotUI>> ticketSlotGraph;
    std::shared_ptr<framework::SelfGrowthPrefab<Button>> entryButtonGraph;
    std::vector<PortalMapEntry> _allEntries;
    Callback<void(PortalMapEntry, PortalEntryType)> _onRequestTeleport;
    Callback<void(int)> _onStartFloorSelected;
    std::optional<PortalMapEntry> _selectedEntry;
    std::optional<PortalEntryType> _selectedEntryType;
    int _selectedStartFloor = 0;
    std::vector<EntryButtonInfo> _currentEntryButtons;

    // Names the public references and none of the private state. A new public reference belongs in
    // this list too if it is to be registered like the others.
    RINGPATH_FIELDS(PortalPanel, Component, listContainer, unitTemplate, detailPanel, detailHint, detailIcon,
                    detailName, detailDesc, entryButtonTemplate, entryButtonContainer, confirmPanel, confirmButton,
                    confirmButtonText, ticketPanel, ticketSlotTemplate)
};

} // namespace ringpath::game
