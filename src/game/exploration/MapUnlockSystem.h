#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ordered.h"
#include "game/save/BaseSaveModule.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

/// One map's unlocks. `unlockOrder` is its place in the sequence of unlocked maps; 0 for a record made by a query.
struct MapUnlockData {
    std::string mapId;
    bool unlocked = false;
    bool midLayerUnlocked = false;
    bool deepLayerUnlocked = false;
    bool bossUnlocked = false;
    int unlockOrder = 0;
    RINGPATH_RECORD(MapUnlockData, mapId, unlocked, midLayerUnlocked, deepLayerUnlocked, bossUnlocked, unlockOrder)
};

struct MapUnlockSaveData {
    std::vector<MapUnlockData> maps;
    RINGPATH_RECORD(MapUnlockSaveData, maps)
};

/// Which maps the slot may enter and by which entries, and the order in which the maps were unlocked: the portal
/// lists them by that order. It lives for the whole process, on a node of its own, as the save module "MapUnlock".
/// Every apply of saved data also repairs older saves, and opens the village chief's room once the three towers are
/// cleared (account-wide), and the tower of dimensions once that room is open.
class MapUnlockSystem : public BaseSaveModule<MapUnlockSaveData> {
public:
    static constexpr std::array<std::string_view, 1> DefaultUnlockedMaps = {"云杉原野"};
    static constexpr std::array<std::string_view, 3> ThreeTowerMaps = {"米咚咚塔", "卡咚咚塔", "苏咚咚塔"};
    static constexpr std::string_view TOWER_CLEARED_PREFIX = "TowerCleared_";
    static constexpr std::string_view VillageChiefRoom = "石溪村长房间";
    static constexpr std::string_view DimensionTower = "次元之塔";
    /// Every map that the game names, in the order the debug unlock takes them.
    static constexpr std::array<std::string_view, 8> KnownMaps = {"云杉原野", "石溪村外围", "咚咚山脚村落", "米咚咚塔",
                                                                  "卡咚咚塔", "苏咚咚塔",   "石溪村长房间", "次元之塔"};

    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate();
    /// None while none lives.
    static MapUnlockSystem* Instance();

    std::string ModuleID() const override { return "MapUnlock"; }

    // False for a map without a record.
    bool IsMapUnlocked(std::string_view mapId) const;
    bool IsMidLayerUnlocked(std::string_view mapId) const;
    bool IsDeepLayerUnlocked(std::string_view mapId) const;
    bool IsBossUnlocked(std::string_view mapId) const;

    // Each tells the player, raises its event and the item hook, once; an entry neither unlocks its map nor takes an
    // order number.
    void UnlockMap(std::string_view mapId);
    void UnlockMidLayer(std::string_view mapId);
    void UnlockDeepLayer(std::string_view mapId);
    void UnlockBoss(std::string_view mapId);

    /// The largest int for a map without a record, so that such maps sort last.
    int GetUnlockOrder(std::string_view mapId) const;
    /// Creates a locked record when there is none.
    MapUnlockData& GetMapData(std::string_view mapId);
    /// In the order the records were made.
    std::vector<std::string> GetUnlockedMaps() const;
    int NextUnlockOrder() const { return _unlockCounter; }

    /// Back to a new slot's unlocks.
    void ResetToDefault();
    /// Every known map with all its entries, quietly.
    void CheatUnlockAllMaps();

    Event<std::string> OnMapUnlocked;
    Event<std::string> OnMidLayerUnlocked;
    Event<std::string> OnDeepLayerUnlocked;
    Event<std::string> OnBossUnlocked;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    MapUnlockSaveData OnCaptureData() override;
    void OnApplyData(const MapUnlockSaveData& data) override;
    std::optional<MapUnlockSaveData> OnCreateData() override;

private:
    const MapUnlockData* Find(std::string_view mapId) const;
    /// Sets the flag and takes an order number, without a word to anyone.
    void UnlockQuietly(MapUnlockData& record);
    void MigrateOldSaveData();

    OrderedMap<std::string, MapUnlockData> _unlockData;
    int _unlockCounter = 0;

    RINGPATH_FIELDS(MapUnlockSystem, SaveModule)
};

} // namespace ringpath::game
