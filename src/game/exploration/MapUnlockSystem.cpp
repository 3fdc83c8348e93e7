/*
 * Keeps one record per map id and changes it through two kinds of unlock. The public unlocks set a
 * flag once, then log, show a message, raise an event and run an item hook; the quiet unlock, used
 * by the migration and the debug command, touches just the record and the counter. Unlocking a map
 * takes the next number from that counter, which is not saved but rebuilt from the records on
 * every apply. The yes-or-no queries never create a record, while GetMapData does.
 */
#include "game/exploration/MapUnlockSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/hero/ProcessSingleton.h"
#include "game/hub/GameContent.h"
#include "game/presentation/screens/PopMsgPanel.h"
#include "game/save/CrossSavePrefs.h"

#include <algorithm>
#include <limits>

namespace ringpath::game {
namespace {

constexpr float MessageSeconds = 10;

/// What one kind of unlock sets, says and raises.
struct Unlock {
    bool MapUnlockData::* flag;
    const char* text;
    Event<std::string> MapUnlockSystem::* event;
    GameEvent<std::string> ItemContent::* hook;
};

constexpr Unlock MidLayer{&MapUnlockData::midLayerUnlocked, "解锁中层入口: ", &MapUnlockSystem::OnMidLayerUnlocked,
                          &ItemContent::OnMidLayerUnlocked};
constexpr Unlock DeepLayer{&MapUnlockData::deepLayerUnlocked, "解锁深处入口: ", &MapUnlockSystem::OnDeepLayerUnlocked,
                           &ItemContent::OnDeepLayerUnlocked};
constexpr Unlock Boss{&MapUnlockData::bossUnlocked, "解锁Boss: ", &MapUnlockSystem::OnBossUnlocked,
                      &ItemContent::OnBossUnlocked};

} // namespace

RINGPATH_REGISTER(MapUnlockSystem)

void MapUnlockSystem::AutoCreate()
{
    if (Instance())
        return;
    Node::CreateKept<MapUnlockSystem>("MapUnlockSystem");
}

MapUnlockSystem* MapUnlockSystem::Instance()
{
    return ProcessSingleton<MapUnlockSystem>::Get();
}

void MapUnlockSystem::OnCreate()
{
    // An instance whose claim fails returns before the base's OnCreate. OnDestroy mirrors this:
    // the base's part runs just for the instance whose Release succeeds.
    if (!ProcessSingleton<MapUnlockSystem>::Claim(this))
        return;
    GetNode()->KeepAcrossScenes();
    SaveModule::OnCreate();
}

void MapUnlockSystem::OnDestroy()
{
    if (ProcessSingleton<MapUnlockSystem>::Release(this))
        SaveModule::OnDestroy();
}

const MapUnlockData* MapUnlockSystem::Find(std::string_view mapId) const
{
    const auto found = _unlockData.find(std::string(mapId));
    return found != _unlockData.end() ? &found->second : nullptr;
}

bool MapUnlockSystem::IsMapUnlocked(std::string_view mapId) const
{
    const MapUnlockData* record = Find(mapId);
    return record && record->unlocked;
}

bool MapUnlockSystem::IsMidLayerUnlocked(std::string_view mapId) const
{
    const MapUnlockData* record = Find(mapId);
    return record && record->midLayerUnlocked;
}

bool MapUnlockSystem::IsDeepLayerUnlocked(std::string_view mapId) const
{
    const MapUnlockData* record = Find(mapId);
    return record && record->deepLayerUnlocked;
}

bool MapUnlockSystem::IsBossUnlocked(std::string_view mapId) const
{
    const MapUnlockData* record = Find(mapId);
    return record && record->bossUnlocked;
}

int MapUnlockSystem::GetUnlockOrder(std::string_view mapId) const
{
    const MapUnlockData* record = Find(mapId);
    return record ? record->unlockOrder : std::numeric_limits<int>::max();
}

MapUnlockData& MapUnlockSystem::GetMapData(std::string_view mapId)
{
    const std::string key(mapId);
    // Looks up first, so that an existing record keeps its flags and order number; a new one
    // starts locked and carries its own id, which the unlocks later read back from it.
    if (auto found = _unlockData.find(key); found != _unlockData.end())
        return found.value();
    return _unlockData.emplace(key, MapUnlockData{.mapId = key}).first.value();
}

std::vector<std::string> MapUnlockSystem::GetUnlockedMaps() const
{
    std::vector<std::string> maps;
    for (const auto& [id, record] : _unlockData)
        if (record.unlocked)
            maps.push_back(id);
    return maps;
}

void MapUnlockSystem::UnlockQuietly(MapUnlockData& record)
{
    record.unlocked = true;
    // The record takes the current number and the counter moves on: with a counter of 4 the map
    // gets 4, and the next one gets 5. Callers check `unlocked` first, since a second call would
    // give the map a new place in the order.
    record.unlockOrder = _unlockCounter++;
}

void MapUnlockSystem::UnlockMap(std::string_view mapId)
{
    MapUnlockData& record = GetMapData(mapId);
    if (record.unlocked)
        return;
    UnlockQuietly(record);
    // The flag is already set here, so a listener that unlocks the same map again returns at once.
    // The id is a copy, so nothing a listener does to the records can change it.
    const std::string id = record.mapId;
    Log::Info("🗺️ 解锁地图: " + id);
    PopMsgPanel::ShowMsg("解锁地图: " + id, MessageSeconds, true);
    OnMapUnlocked(id);
    GameContent::Run(GameContent::itemContent().OnMapUnlocked, id);
}

namespace {

// The shared path of the three entry unlocks; the Unlock constant picks the flag, text, event and
// hook. Unlike UnlockMap it leaves `unlocked` and the counter alone, so an entry can be open on a
// map that is still locked.
void Grant(MapUnlockSystem& system, std::string_view mapId, const Unlock& unlock)
{
    MapUnlockData& record = system.GetMapData(mapId);
    if (record.*unlock.flag)
        return;
    record.*unlock.flag = true;
    const std::string id = record.mapId;
    const std::string text = unlock.text + id;
    Log::Info("🗺️ " + text);
    PopMsgPanel::ShowMsg(text, MessageSeconds, true);
    (system.*unlock.event)(id);
    GameContent::Run(GameContent::itemContent().*unlock.hook, id);
}

} // namespace

void MapUnlockSystem::UnlockMidLayer(std::string_view mapId)
{
    Grant(*this, mapId, MidLayer);
}

void MapUnlockSystem::UnlockDeepLayer(std::string_view mapId)
{
    Grant(*this, mapId, DeepLayer);
}

void MapUnlockSystem::UnlockBoss(std::string_view mapId)
{
    Grant(*this, mapId, Boss);
}

MapUnlockSaveData MapUnlockSystem::OnCaptureData()
{
    MapUnlockSaveData data;
    data.maps.reserve(_unlockData.size());
    // Locked records are captured as well, because they may hold open entries.
    for (const auto& [id, record] : _unlockData)
        data.maps.push_back(record);
    return data;
}

void MapUnlockSystem::OnApplyData(const MapUnlockSaveData& data)
{
    _unlockData.clear();
    _unlockCounter = 0;
    for (const MapUnlockData& record : data.maps) {
        _unlockData.insert_or_assign(record.mapId, record);
        // Keeps the counter above every saved number: orders 0, 2 and 5 leave it at 6, so a later
        // unlock cannot share a place with an old one. If an id occurs twice, the last record
        // wins, but both count here.
        _unlockCounter = std::max(_unlockCounter, record.unlockOrder + 1);
    }
    MigrateOldSaveData();
}

std::optional<MapUnlockSaveData> MapUnlockSystem::OnCreateData()
{
    MapUnlockSaveData data;
    // The order number stays at 0, which is unambiguous with a single default map; applying this
    // data then leaves the counter at 1.
    for (const std::string_view id : DefaultUnlockedMaps)
        data.maps.push_back({.mapId = std::string(id), .unlocked = true});
    return data;
}

// Runs after the records and the counter are restored, because the quiet unlocks below draw new
// order numbers.
void MapUnlockSystem::MigrateOldSaveData()
{
    for (auto it = _unlockData.begin(); it != _unlockData.end(); ++it) {
        MapUnlockData& record = it.value();
        if (record.deepLayerUnlocked && !record.midLayerUnlocked) {
            record.midLayerUnlocked = true;
            Log::Info("[MapUnlockSystem] 存档修复：" + record.mapId + " 深处已解锁，自动解锁中层入口");
        }
    }
    // A tower without a stored value reads as 0, so it counts as not cleared.
    const bool allTowersCleared = std::ranges::all_of(ThreeTowerMaps, [](std::string_view tower) {
        return CrossSavePrefs::GetInt(std::string(TOWER_CLEARED_PREFIX) + std::string(tower), 0) == 1;
    });
    if (allTowersCleared && !IsMapUnlocked(VillageChiefRoom)) {
        UnlockQuietly(GetMapData(VillageChiefRoom));
        Log::Info("[MapUnlockSystem] 老玩家存档迁移：三塔全部通关，自动解锁石溪村长房间");
    }
    // Must follow the step above, so that a room opened there opens the tower in the same pass:
    // with a counter of 4, the room gets 4 and the tower 5.
    if (IsMapUnlocked(VillageChiefRoom) && !IsMapUnlocked(DimensionTower)) {
        UnlockQuietly(GetMapData(DimensionTower));
        Log::Info("[MapUnlockSystem] 老玩家存档迁移：石溪村长房间已解锁，自动解锁次元之塔");
    }
}

void MapUnlockSystem::ResetToDefault()
{
    // Applying the defaults also runs the migration, so with all three tower flags set the chief's
    // room and the tower of dimensions open again right away.
    OnApplyData(*OnCreateData());
    Log::Info("[MapUnlockSystem] 重置为默认数据");
}

void MapUnlockSystem::CheatUnlockAllMaps()
{
    for (const std::string_view id : KnownMaps) {
        MapUnlockData& record = GetMapData(id);
        // Maps already open keep their place. On a new slot with no towers cleared, the first
        // known map holds 0 and the other seven get 1 to 7.
        if (!record.unlocked)
            UnlockQuietly(record);
        record.midLayerUnlocked = record.deepLayerUnlocked = record.bossUnlocked = true;
    }
    Log::Info("<color=yellow>[金手指] 已解锁所有地图和所有层级入口！</color>");
    PopMsgPanel::ShowMsg("金手指：已解锁所有地图！", 5, true);
}

} // namespace ringpath::game
