#pragma once

#include "engine/core/Ordered.h"
#include "engine/core/Vector.h"
#include "game/save/BaseSaveModule.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::engine {
class Random;
}

namespace ringpath::game {

class Body;
class GameContext;
class MapConfig;
class MapPreviewResult;
class MapPreviewTuningConfig;

struct InfiniteMapSaveData {
    /// Map name to the highest floor reached there.
    OrderedMap<std::string, int> highestFloors;
    RINGPATH_RECORD(InfiniteMapSaveData, highestFloors)
};

/// The endless maps: the village chief's room and the tower. Every lap is a floor, floor = depth + 1. The system keeps
/// the highest floor reached on each (the save module "InfiniteMap"), offers the portal its start floors, lays out a
/// floor's monsters, boss, gem and element stone over the ordinary plan of the lap, and records a floor when its boss
/// falls to the hero. It lives for the whole process.
class InfiniteMapSystem : public BaseSaveModule<InfiniteMapSaveData> {
public:
    using SaveData = InfiniteMapSaveData;

    static constexpr int BossFloorInterval = 5;
    static constexpr int VillageChiefInterval = 20;
    static constexpr std::string_view VillageChiefName = "石溪村长";
    static constexpr int ElementStoneStartFloor = 60;
    static constexpr std::string_view INFINITE_MAP_NAME = "石溪村长房间";
    static constexpr std::string_view DimensionTowerName = "次元之塔";
    static constexpr float BossHpBasePercent = 0.3f;
    static constexpr float BossHpPerFloorPercent = 0.01f;

    /// One band of floors and the monsters that walk it.
    struct MonsterStage {
        int minFloor;
        int maxFloor;
        std::vector<std::string_view> monsters;
        int minCount;
        int maxCount;
    };
    /// What a floor's monster points may hold: the kinds, and how many bodies of one kind a point has.
    struct MonsterConfig {
        std::vector<std::string_view> monsters;
        int minCount = 1;
        int maxCount = 1;
    };
    static constexpr std::array<std::string_view, 3> ThreeTowerBosses = {"米咚咚", "卡咚咚", "苏咚咚"};
    static constexpr std::array<std::string_view, 5> ElementStoneNames = {"金元素石", "木元素石", "水元素石",
                                                                          "火元素石", "土元素石"};
    /// The gems that the floors' gem boxes hold, from tier 1, the commonest, to tier 4.
    struct Gem {
        std::string_view name;
        int tier;
    };
    static constexpr std::array<Gem, 12> GemTiers = {{{"鹿角玉", 1},
                                                      {"琥珀石", 1},
                                                      {"羊脂玉", 1},
                                                      {"翠藤晶", 2},
                                                      {"兽牙晶", 2},
                                                      {"狼牙晶", 2},
                                                      {"角质晶", 2},
                                                      {"寒铁晶", 3},
                                                      {"骨晶石", 3},
                                                      {"草原玛瑙", 4},
                                                      {"血玉髓", 4},
                                                      {"赤铜晶", 4}}};

    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate();
    /// The process's endless-map system, or none while it does not exist.
    static InfiniteMapSystem* Instance();

    std::string ModuleID() const override { return "InfiniteMap"; }

    /// The highest floor reached on the map; 0 without a record.
    int GetHighestFloor(std::string_view mapName) const;
    /// The start floors that the portal offers: 1, then one for every 20 floors reached (12 on the tower).
    std::vector<int> GetUnlockedEntryFloors(std::string_view mapName) const;
    /// Records the floor when it is the map's highest so far.
    void UpdateHighestFloor(std::string_view mapName, int floor);

    static bool IsInfiniteMap(const MapConfig* map);
    /// The two endless maps by name.
    static bool IsInfiniteMap(std::string_view mapName);
    /// Every `interval`-th floor, from 1.
    static bool IsBossFloor(int floor, int interval) { return interval > 0 && floor > 0 && floor % interval == 0; }
    /// The boss of a floor, empty when it has none. Off the tower, a side boss is drawn from the shared stream.
    static std::string GetBossName(int floor, int bossInterval, bool isDimensionTower);
    /// The first band that holds the floor, else the deepest.
    static MonsterConfig GetMonsterConfig(int floor);
    /// The share of their health that the endless map's bosses keep: 30 % and one more for each floor.
    static float CalculateBossScalePercent(int floor)
    {
        return static_cast<float>(floor) * BossHpPerFloorPercent + BossHpBasePercent;
    }

    /// How the enemies of a floor are dressed: the chance to wear anything and how many pieces.
    struct EquipmentConfig {
        float chance = 1;
        int minCount = 1;
        int maxCount = 1;
    };
    static EquipmentConfig GetEquipmentConfig(int floor);
    /// The lowest quality that an enemy's piece has on the floor, as a quality's number.
    static int GetMinEquipmentQuality(int floor);

    /// 0 below floor 60, then 10 % and 5 % more every ten floors, at most half.
    static float GetElementStoneDropChance(int floor);
    /// One of the five stones; an unseeded generator when none is given.
    static std::string_view SelectElementStone(Random* random);
    /// A gem by weight; the deeper the floor, the likelier the rarer tiers.
    static std::string_view SelectGem(int floor, Random& random);
    static std::vector<std::string_view> GetAllGems();
    /// The ring one cell inside the border, in the order the hero walks it.
    static std::vector<Vector2Int> GetPathCoords(int width, int height);

    /// The plan of an endless map's floor: the ordinary plan of the lap, emptied and filled with the floor's monsters,
    /// its boss, a gem point before the evacuation point and, deep enough, an element-stone box.
    static std::shared_ptr<MapPreviewResult> GenerateInfinitePreview(const MapConfig& map, int loopDepth, int seed,
                                                                     const MapPreviewTuningConfig* tuningConfig,
                                                                     std::optional<Vector2Int> evacCoordinate);

protected:
    void OnCreate() override;
    void OnDestroy() override;

    InfiniteMapSaveData OnCaptureData() override;
    void OnApplyData(const InfiniteMapSaveData& data) override;
    std::optional<InfiniteMapSaveData> OnCreateData() override;

private:
    void OnBattleCreated(GameContext& context);
    void OnHeroMakeKill(Ref<Body> killer, Ref<Body> victim);

    std::optional<InfiniteMapSaveData> _data;

    RINGPATH_FIELDS(InfiniteMapSystem, SaveModule)
};

} // namespace ringpath::game
