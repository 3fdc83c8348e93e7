/*
 * Turns the unlocked maps into entries for PortalPanel and carries out the trip that the panel
 * asks for. The panel answers through two callbacks: a start floor, which is held in
 * selectedStartFloor, and a request with map and entry. OnRequestTeleport settles the tickets at
 * once for an ordinary map, but for the tower only after the team is confirmed. Both ways end in
 * DoTeleport, which sets the target map before the scene is loaded.
 */
#include "game/exploration/screens/PortalCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Resources.h"
#include "game/config/ItemData.h"
#include "game/exploration/MapUnlockSystem.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/screens/PortalPanel.h"
#include "game/exploration/tower/DimensionTowerSystem.h"
#include "game/exploration/tower/screens/TeamSelectCanvas.h"
#include "game/hero/DimensionCharacterManager.h"
#include "game/items/InventoryHelper.h"
#include "game/save/SaveManager.h"
#include "game/startup/Loading.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(PortalCanvas)

void PortalCanvas::GetSingleton(Callback<void(Ref<PortalCanvas>)> callback)
{
    BaseCanvas::GetSingleton<PortalCanvas>(std::move(callback));
}

void PortalCanvas::OpenPortal()
{
    // The lambda captures nothing and has no owner to outlive, so it is passed as an unowned
    // callback. The work sits inside it because the screen is only at hand once GetSingleton
    // delivers it.
    GetSingleton(Callback<void(Ref<PortalCanvas>)>::Unowned([](Ref<PortalCanvas> portal) {
        portal->Open(CanvasType::FullPanel, false);
        portal->ShowPortal();
    }));
}

bool PortalCanvas::IsSubMap(const MapConfig& config)
{
    // A keyword counts anywhere in the name, so a new main map whose name contains one would drop
    // out of the portal's list.
    return std::ranges::any_of(SubMapKeywords,
                               [&](std::string_view keyword) { return Text::Contains(config.mapName, keyword); });
}

std::vector<PortalMapEntry> PortalCanvas::BuildMapList()
{
    const MapUnlockSystem* unlocks = MapUnlockSystem::Instance();
    std::vector<PortalMapEntry> entries;
    // Without the unlock system nothing can be shown as unlocked, so the list is empty.
    if (!unlocks)
        return entries;
    for (const Ref<MapConfig>& config : Resources::LoadAll<MapConfig>(MapFolder)) {
        if (IsSubMap(*config) || !unlocks->IsMapUnlocked(config->mapName))
            continue;
        const std::string& id = config->mapName;
        entries.push_back({config, true, unlocks->IsMidLayerUnlocked(id), unlocks->IsDeepLayerUnlocked(id),
                           !config->isBossMap && unlocks->IsBossUnlocked(id)});
    }
    // Ascending by unlock order, and maps with the same order keep the order in which they were
    // loaded. PortalPanel puts each new row on top, so the screen shows this list reversed.
    std::ranges::stable_sort(
        entries, {}, [&](const PortalMapEntry& entry) { return unlocks->GetUnlockOrder(entry.config->mapName); });
    return entries;
}

void PortalCanvas::ShowPortal()
{
    // The list is built anew on each call, so unlocks made since the last one show up.
    if (portalPanel)
        portalPanel->Show(BuildMapList(), {this, &PortalCanvas::OnRequestTeleport},
                          {this, &PortalCanvas::OnStartFloorSelected});
}

void PortalCanvas::OnStartFloorSelected(int startFloor)
{
    selectedStartFloor = startFloor;
}

std::optional<std::vector<TicketRequirement>> PortalCanvas::GetTicketsForEntry(Ref<MapConfig> config,
                                                                               PortalEntryType entryType)
{
    if (!config)
        return std::nullopt;
    if (entryType == PortalEntryType::Boss) {
        // The boss map is found by name: map "A" looks for "ScriptableObjects/MapConfig/A_Boss".
        // Renaming either asset breaks the link, and the tickets then come from the map's own
        // setting for the boss entry.
        const std::string bossName = std::string(MapFolder) + "/" + config->mapName + "_Boss";
        if (Resources::Exists(bossName))
            if (const Ref<MapConfig> boss = Resources::Load<MapConfig>(bossName))
                return boss->startTickets;
    }
    if (const std::vector<TicketRequirement>* tickets = config->GetTickets(entryType))
        return *tickets;
    // No value means that no tickets are set up. The callers treat that like an empty list, so the
    // entry is free.
    return std::nullopt;
}

bool PortalCanvas::HasAllTickets(const std::vector<TicketRequirement>& tickets)
{
    return std::ranges::all_of(tickets, [](const TicketRequirement& ticket) {
        // A requirement without an item counts as met, and so does an empty list. ConsumeTickets
        // skips the same requirements, which keeps the two in step.
        return !ticket.item || InventoryHelper::HasEnough(ticket.item, ticket.amount);
    });
}

bool PortalCanvas::ConsumeTickets(const std::vector<TicketRequirement>& tickets)
{
    // The whole list is checked before the first item is taken, so a list that fails here costs
    // nothing.
    if (!HasAllTickets(tickets))
        return false;
    for (const TicketRequirement& ticket : tickets) {
        if (!ticket.item)
            continue;
        InventoryHelper::ConsumeItem(ticket.item, ticket.amount);
        Log::Info("🎫 消耗门票: {0} x{1}", ticket.item->itemName, ticket.amount);
    }
    return true;
}

void PortalCanvas::OnRequestTeleport(PortalMapEntry entry, PortalEntryType entryType)
{
    if (!entry.config)
        return;
    const std::vector<TicketRequirement> tickets =
        GetTicketsForEntry(entry.config, entryType).value_or(std::vector<TicketRequirement>{});
    if (!entry.config->isDimensionTower) {
        // The tickets are checked again although the panel has already done so, because this is
        // the step that takes them. Nothing after it can turn the trip down.
        if (!tickets.empty() && !ConsumeTickets(tickets)) {
            Log::Warning("门票不足，无法进入");
            return;
        }
        DoTeleport(entry, entryType);
        return;
    }
    // The tower's tickets are only looked at here; they are taken when the team is confirmed, so that a cancelled
    // selection costs nothing.
    if (!HasAllTickets(tickets)) {
        Log::Warning("门票不足，无法进入");
        return;
    }
    DimensionTowerSystem::AutoCreate();
    DimensionCharacterManager::AutoCreate();
    // A size of zero or less in the configuration means that none is set, and the team may then
    // have 4.
    const int maxTeamSize = entry.config->maxTeamSize > 0 ? entry.config->maxTeamSize : 4;
    TeamSelectCanvas::Show(maxTeamSize,
                           {this,
                            [this, entry, entryType, tickets](std::vector<int> slots) {
                                // The items may have changed while the team was being picked, so
                                // the tickets are checked once more as they are taken. The entry
                                // and tickets are captured by value because the handler runs after
                                // OnRequestTeleport has returned.
                                if (!ConsumeTickets(tickets)) {
                                    Log::Warning("门票不足，无法进入");
                                    return;
                                }
                                // The tower mode starts before DoTeleport, which leaves this
                                // scene.
                                if (DimensionTowerSystem* tower = DimensionTowerSystem::Instance())
                                    tower->StartTowerMode(slots);
                                DoTeleport(entry, entryType);
                            }},
                           {this, [] { Log::Info("[PortalCanvas] 用户取消队伍选择"); }});
}

// Needs an entry with a map, which OnRequestTeleport makes sure of before either path leads here.
void PortalCanvas::DoTeleport(PortalMapEntry entry, PortalEntryType entryType)
{
    Close(false);
    Log::Info("🚪 传送到 {0}，入口类型: {1}，起始楼层: {2}", entry.config->mapName, EnumName(entryType),
              selectedStartFloor);
    // The target has to be set before the scene change, and the floor is cleared only after it has
    // been passed on. The next trip then begins from 0 unless a floor is picked.
    MapController::SetTargetMap(entry.config, entryType, selectedStartFloor);
    selectedStartFloor = 0;
    const auto goToMap = [] { Loading::LoadScene("Main"); };
    // With a save manager the scene change is handed over as the snapshot's callback; without one
    // it happens directly.
    if (const Ref<SaveManager> saves = SaveManager::Instance())
        saves->SaveSnapshotAsync(goToMap);
    else
        goToMap();
}

} // namespace ringpath::game
