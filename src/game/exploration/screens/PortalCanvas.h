#pragma once

#include "game/config/MapConfig.h"
#include "game/exploration/screens/PortalMapEntry.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace ringpath::game {

class PortalPanel;

/// The portal's screen, where every expedition starts: it lists the maps that the slot has unlocked, lets its panel
/// pick a map, an entry and a start floor, takes the entry's tickets, writes a snapshot and goes to the map.
class PortalCanvas : public BaseCanvas {
public:
    /// A map whose name holds one of these is a sub-map, entered only from its own map.
    static constexpr std::array<std::string_view, 3> SubMapKeywords{"浆果", "洞穴", "遗迹"};
    static constexpr const char* MapFolder = "ScriptableObjects/MapConfig";

    Ref<PortalPanel> portalPanel;

    static void GetSingleton(Callback<void(Ref<PortalCanvas>)> callback);
    /// Opens the screen as a full panel and shows the portal; what the portal building does.
    static void OpenPortal();

    /// Lists the unlocked maps in the order they were unlocked and shows the panel.
    void ShowPortal();
    static bool IsSubMap(const MapConfig& config);
    void OnStartFloorSelected(int startFloor);
    void OnRequestTeleport(PortalMapEntry entry, PortalEntryType entryType);
    /// None without a map; the boss entry pays the boss map's start tickets.
    static std::optional<std::vector<TicketRequirement>> GetTicketsForEntry(Ref<MapConfig> config,
                                                                            PortalEntryType entryType);
    /// Whether every requirement with an item is met, backpack and warehouse together.
    static bool HasAllTickets(const std::vector<TicketRequirement>& tickets);
    /// All or nothing.
    static bool ConsumeTickets(const std::vector<TicketRequirement>& tickets);
    void DoTeleport(PortalMapEntry entry, PortalEntryType entryType);

    int SelectedStartFloor() const { return selectedStartFloor; }
    /// The entries that the last `ShowPortal` listed.
    static std::vector<PortalMapEntry> BuildMapList();

private:
    int selectedStartFloor = 0;

    RINGPATH_FIELDS(PortalCanvas, BaseCanvas, portalPanel)
};

} // namespace ringpath::game
