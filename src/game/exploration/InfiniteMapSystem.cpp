// The endless maps: the record of floors reached, the start floors, the rule tables of a floor, the layout of a floor
// over the ordinary plan of its lap, and the boss-kill hook that records a floor.
#include "game/exploration/InfiniteMapSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/config/ItemData.h"
#include "game/config/MapConfig.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/drops/GemPitySystem.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/Loop.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/preview/MapPreviewGenerator.h"
#include "game/exploration/tower/DimensionTowerSystem.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hero/ProcessSingleton.h"
#include "game/hub/GameContent.h"
#include "game/presentation/screens/PopMsgPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ringpath::game {
namespace {

// Distance between start floors in the village chief's room; the tower uses the shorter step
// below.
constexpr int VillageChiefEntryStep = 20;
constexpr int TowerEntryStep = 12;
constexpr float ChiefMessageSeconds = 5;

// The per-floor generators are offset from the floor's seed so that each step draws its own sequence.
constexpr int GemSeedOffset = 4660;
constexpr int ElementStoneSeedOffset = 22136;

constexpr std::string_view SilverCoin = "银币";
constexpr std::string_view GemTemplate = "GemDrop";
constexpr std::string_view ElementStoneTemplate = "ElementStoneBox";

struct CoinRange {
    int min;
    int max;
};

/// The bosses of the endless maps; their coins grow twice as fast with depth.
constexpr std::array<std::string_view, 6> BossBodies = {"米咚咚", "卡咚咚", "苏咚咚", "石溪村长", "赤血灵鹿", "骷狼怪"};
constexpr CoinRange DefaultCoins{1, 3};
constexpr CoinRange BossCoins{15, 30};

bool IsBossBody(std::string_view body)
{
    return std::ranges::find(BossBodies, body) != BossBodies.end();
}

// Gives the range before the depth bonus that FillMonsters adds to both ends. The first case is a
// fixed single coin, so its amount varies with the floor alone.
CoinRange CoinsOf(std::string_view body)
{
    if (body == "鹿")
        return {1, 1};
    return IsBossBody(body) ? BossCoins : DefaultCoins;
}

// Indexed by tier minus one. SelectGem divides these by the squared tier, so the parts that do not
// depend on depth are 100, 12.5, about 2.78 and 0.625.
constexpr std::array<float, 4> GemBaseWeights = {100, 50, 25, 10};

// Built on the first call and kept, so the returned reference stays valid. The bands must stay in
// ascending order with the open-ended one last, because GetMonsterConfig falls back to the last
// entry.
const std::vector<InfiniteMapSystem::MonsterStage>& MonsterStages()
{
    static const std::vector<InfiniteMapSystem::MonsterStage> stages = {
        {1, 10, {"鹿", "猪"}, 1, 1},
        {11, 20, {"成年鹿", "疯猪", "无辜羊"}, 1, 2},
        {21, 30, {"野山羊", "树妖"}, 2, 2},
        {31, 40, {"骷髅怪", "游荡骷髅"}, 2, 3},
        {41, 50, {"骷髅弓箭手", "铁甲羊"}, 2, 3},
        {51, std::numeric_limits<int>::max(), {"铁甲羊", "防咚咚", "巡逻羊"}, 3, 4},
    };
    return stages;
}

/// From the shallowest floors down: the last floor of the band, its equipment and its lowest quality.
struct EquipmentBand {
    int lastFloor;
    InfiniteMapSystem::EquipmentConfig config;
    int minQuality;
};

constexpr EquipmentBand EquipmentBands[] = {
    {5, {1, 1, 1}, 0},  {10, {1, 1, 2}, 1}, {15, {1, 2, 2}, 2}, {20, {1, 2, 3}, 3},
    {25, {1, 3, 3}, 3}, {30, {1, 3, 3}, 4}, {40, {1, 3, 4}, 4}, {50, {1, 4, 4}, 5},
};
// Returned once the table is exhausted, from floor 51 on; its lastFloor is not compared with
// anything.
constexpr EquipmentBand DeepestBand{0, {1, 4, 4}, 6};

// The first band whose last floor is not below the given one wins, so the table has to stay
// sorted. Floor 12 passes the bands ending at 5 and 10 and gets the one ending at 15, with minimum
// quality 2.
const EquipmentBand& BandOf(int floor)
{
    for (const EquipmentBand& band : EquipmentBands)
        if (floor <= band.lastFloor)
            return band;
    return DeepestBand;
}

// A map without a positive interval of its own uses the default of 5. The result is therefore
// above zero, which the modulo in OnHeroMakeKill relies on.
int BossIntervalOf(const MapConfig& map)
{
    return map.bossFloorInterval > 0 ? map.bossFloorInterval : InfiniteMapSystem::BossFloorInterval;
}

/// A chance as a whole percentage, "20%".
std::string Percent(float chance)
{
    // Rounds instead of truncating, so a float product just under 30 still prints as 30%.
    return fmt::format("{}%", static_cast<int>(std::nearbyint(chance * 100)));
}

std::string CellText(Vector2Int cell)
{
    return fmt::format("({}, {})", cell.x, cell.y);
}

/// Takes everything off the cells but the evacuation point.
void ClearSpawns(MapPreviewResult& preview)
{
    for (auto& [coordinate, tile] : preview.tiles) {
        // The evacuation point has to survive, since PlaceGem later looks for it to find the gem's
        // cell.
        if (!tile->hasSpawn || tile->spawnType == SpawnType::EvacPoint)
            continue;
        tile->hasSpawn = false;
        tile->spawnType = SpawnType::None;
        tile->prefabName.clear();
        tile->displayName.clear();
        tile->spawnAmount = 0;
        tile->drops.clear();
        tile->subMapConfig = {};
    }
}

bool IsFree(const MapPreviewResult& preview, Vector2Int cell)
{
    const auto tile = preview.GetTile(cell);
    // A coordinate without a tile counts as taken, so callers can dereference GetTile for a cell
    // that passed.
    return tile && !tile->hasSpawn;
}

/// The free path cells from position `first` to position `last`, both included, in path order.
std::vector<Vector2Int> FreePathCells(const MapPreviewResult& preview, const std::vector<Vector2Int>& path, int first,
                                      int last)
{
    std::vector<Vector2Int> cells;
    // Both ends are clamped to the path. Callers pass size minus 3 or 4 as the end, which is
    // negative on a very short path and then gives an empty list.
    for (int i = std::max(first, 0); i <= last && i < static_cast<int>(path.size()); ++i)
        if (IsFree(preview, path[static_cast<std::size_t>(i)]))
            cells.push_back(path[static_cast<std::size_t>(i)]);
    return cells;
}

// The caller has already rolled the amount; the minimum and maximum only record the range it came
// from.
std::shared_ptr<PreviewDropInfo> SingleDrop(Ref<ItemData> item, int minAmount, int maxAmount, int amount)
{
    auto drop = std::make_shared<PreviewDropInfo>();
    drop->item = item;
    drop->finalRate = 1;
    drop->minAmount = minAmount;
    drop->maxAmount = maxAmount;
    drop->finalAmount = amount;
    drop->quality = BlueprintQuality::Normal;
    return drop;
}

/// Makes the cell a box of one template that holds the named item, when the item exists.
void MakeBox(PreviewTileInfo& tile, std::string_view boxTemplate, std::string displayName, std::string_view itemName)
{
    tile.hasSpawn = true;
    tile.spawnType = SpawnType::Box;
    tile.prefabName = std::string(boxTemplate);
    tile.displayName = std::move(displayName);
    tile.spawnAmount = 1;
    tile.boxPoolName = std::string(boxTemplate);
    tile.drops.clear();
    // A name that yields no item still leaves a box on the cell, but one without drops.
    if (const Ref<ItemData> item = PrefabManager::GetItemData(itemName))
        tile.drops.push_back(SingleDrop(item, 1, 1, 1));
}

// Mixes the floor into the map's seed so that floors of one seed differ while the same pair
// repeats its draws: floor 5 with seed 12 gives 9.
int FloorSeed(int floor, int seed)
{
    return floor ^ seed;
}

void PlaceMonsterPoints(MapPreviewResult& preview, const std::vector<Vector2Int>& path, int floor, bool bossFloor)
{
    // Ordinary floors gain a point every ten floors up to eight: floor 27 has 3 + 2 = 5, and floor
    // 50 and deeper have 8. A boss floor has a single point, which holds all its bosses.
    const int count = bossFloor ? 1 : 3 + std::min(floor / 10, 5);
    // Leaves out two cells at either end of the path: with 20 cells, positions 2 to 17 remain.
    std::vector<Vector2Int> candidates = FreePathCells(preview, path, 2, static_cast<int>(path.size()) - 3);
    Random random(FloorSeed(floor, preview.seed));
    int placed = 0;
    // Draws without replacement, so no cell is chosen twice. The loop ends early when the path has
    // fewer free cells than wanted points.
    while (placed < count && !candidates.empty()) {
        const auto index = static_cast<std::size_t>(random.DrawIndex(static_cast<int>(candidates.size())));
        PreviewTileInfo& tile = *preview.GetTile(candidates[index]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
        tile.hasSpawn = true;
        tile.spawnType = SpawnType::Monster;
        // A placeholder that marks the cell as a monster point; FillMonsters replaces the name and
        // amount.
        tile.prefabName = "鹿";
        tile.spawnAmount = 1;
        tile.isBoss = false;
        ++placed;
    }
    Log::Info("[InfiniteMap] 第{}层生成了{}个怪物点", floor, placed);
}

/// How many bosses a boss floor has: one for every member of the tower's team, the hero included, else one.
int BossCount(bool bossFloor)
{
    const DimensionTowerSystem* tower = DimensionTowerSystem::Instance();
    if (!tower || !bossFloor || !tower->IsActive())
        return 1;
    // Guards against a team count of zero, which would leave the boss point with no body.
    return std::max(tower->TeamMemberCount(), 1);
}

// Gives the points set by PlaceMonsterPoints their bodies, labels and coins. One generator runs
// through the tiles in iteration order, so an added or removed draw shifts the results of the
// tiles after it.
void FillMonsters(MapPreviewResult& preview, int floor, int bossInterval, bool isTower)
{
    Random random(FloorSeed(floor, preview.seed));
    const InfiniteMapSystem::MonsterConfig config = InfiniteMapSystem::GetMonsterConfig(floor);
    const bool bossFloor = InfiniteMapSystem::IsBossFloor(floor, bossInterval);
    const int bossCount = BossCount(bossFloor);
    // Asked for once, ahead of the loop, because off the tower the name may come from the shared
    // random stream and a second call could return another boss.
    const std::string bossName = bossFloor ? InfiniteMapSystem::GetBossName(floor, bossInterval, isTower) : "";
    const Ref<ItemData> coin = PrefabManager::GetItemData(SilverCoin);
    const int normalBonus = floor / 5;
    // Bosses gain two coins per five floors and a further 100 from floor 100. At floor 25 the
    // range 15 to 30 becomes 25 to 40; at floor 100 the bonus is 40 + 100, giving 155 to 170.
    const int bossBonus = 2 * (floor / 5) + (floor >= 100 ? 100 : 0);

    for (auto& [coordinate, tile] : preview.tiles) {
        if (tile->spawnType != SpawnType::Monster)
            continue;
        std::string name;
        int amount = 1;
        if (bossName.empty()) {
            name = std::string(
                config.monsters[static_cast<std::size_t>(random.DrawIndex(static_cast<int>(config.monsters.size())))]);
            // The 1 added to the upper bound brings maxCount itself into the draw; the coin roll
            // below does the same.
            amount = random.DrawInt(config.minCount, config.maxCount + 1);
            tile->isBoss = false;
            tile->displayName = fmt::format("{} x{}", name, amount);
        } else {
            tile->isBoss = true;
            tile->displayName = bossCount < 2 ? "Boss: " + bossName : fmt::format("Boss: {} x{}", bossName, bossCount);
            // The bare name goes into prefabName, without the count that displayName may carry,
            // because OnHeroMakeKill compares it with the victim's body name.
            name = bossName;
            amount = bossCount;
        }
        tile->prefabName = name;
        tile->spawnAmount = amount;
        tile->drops.clear();
        if (coin) {
            const CoinRange range = CoinsOf(name);
            // Decided by the body's name and not by the tile's isBoss flag, to match the range
            // that CoinsOf picked.
            const int bonus = IsBossBody(name) ? bossBonus : normalBonus;
            const int min = range.min + bonus;
            const int max = range.max + bonus;
            tile->drops.push_back(SingleDrop(coin, min, max, random.DrawInt(min, max + 1)));
        }
    }
}

// Rolls for a gem box and puts it on the path cell just before the evacuation point. A missing
// evacuation point, one off the path or an occupied cell means no gem on this floor; no other cell
// is tried.
void PlaceGem(MapPreviewResult& preview, const std::vector<Vector2Int>& path, int floor)
{
    // The seed can be close to the integer limit, where a plain signed addition would overflow.
    Random random(WrappingAdd(FloorSeed(floor, preview.seed), GemSeedOffset));
    const int decades = floor / 10;
    // Starts at 20% and gains 10 points every ten floors: floor 35 has 50%, and the cap of 80% is
    // reached at floor 60.
    const float chance = std::min(0.2f + 0.1f * static_cast<float>(decades), 0.8f);
    if (random.DrawUnit() >= chance) {
        Log::Info("[InfiniteMap] 第{}层宝石未出现 (概率:{})", floor, Percent(chance));
        return;
    }
    const auto evac = std::ranges::find_if(
        preview.tiles, [](const auto& entry) { return entry.second->spawnType == SpawnType::EvacPoint; });
    if (evac == preview.tiles.end())
        return;
    const auto onPath = std::ranges::find(path, evac->first);
    if (onPath == path.end())
        return;
    const auto length = static_cast<std::ptrdiff_t>(path.size());
    // The path is a ring, so the cell before position 0 is the last one: with 20 cells, (0 + 20 -
    // 1) % 20 = 19. Adding the length first keeps the remainder from going negative.
    const Vector2Int target = path[static_cast<std::size_t>((onPath - path.begin() + length - 1) % length)];
    if (!IsFree(preview, target))
        return;
    // Continues the generator that made the chance roll, so the gem also follows from the floor
    // and the seed.
    const std::string_view gem = InfiniteMapSystem::SelectGem(floor, random);
    MakeBox(*preview.GetTile(target), GemTemplate, "宝石: " + std::string(gem), gem);
    Log::Info("[InfiniteMap] 第{}层宝石: {} at {}", floor, gem, CellText(target));
}

// Rolls for an element-stone box on a random free path cell. It runs after the monsters and the
// gem, whose cells no longer count as free.
void PlaceElementStone(MapPreviewResult& preview, const std::vector<Vector2Int>& path, int floor)
{
    if (floor < InfiniteMapSystem::ElementStoneStartFloor)
        return;
    Random random(WrappingAdd(FloorSeed(floor, preview.seed), ElementStoneSeedOffset));
    const float roll = random.DrawUnit();
    const float chance = InfiniteMapSystem::GetElementStoneDropChance(floor);
    if (roll >= chance) {
        Log::Info("[InfiniteMap] 第{}层元素石未出现 (概率:{})", floor, Percent(chance));
        return;
    }
    // Leaves out three cells at either end of the path, one more than the monster points do.
    const std::vector<Vector2Int> candidates = FreePathCells(preview, path, 3, static_cast<int>(path.size()) - 4);
    if (candidates.empty())
        return;
    const Vector2Int& target =
        candidates[static_cast<std::size_t>(random.DrawIndex(static_cast<int>(candidates.size())))];
    const std::string_view stone = InfiniteMapSystem::SelectElementStone(&random);
    MakeBox(*preview.GetTile(target), ElementStoneTemplate, "元素宝箱", stone);
    Log::Info("[InfiniteMap] 第{}层元素石: {} at {} (概率:{})", floor, stone, CellText(target), Percent(chance));
}

/// Clears the flag for as long as it lives, so that the map generator plans the lap as an ordinary one.
class OrdinaryLap {
public:
    // The cast lets the guard write to the caller's own config, so anyone who reads that map while
    // the guard lives sees the flag as false. The object behind the reference must not itself be
    // declared const.
    explicit OrdinaryLap(const MapConfig& map) : map(const_cast<MapConfig&>(map)), wasEndless(map.isInfiniteMap)
    {
        // Needs the explicit this, as the plain name is the const parameter that hides the member.
        this->map.isInfiniteMap = false;
    }
    // Puts back the value found at construction, also when the generator leaves by an exception.
    ~OrdinaryLap() { map.isInfiniteMap = wasEndless; }
    // A copy would restore the flag a second time, possibly while the other guard still needs it
    // cleared.
    OrdinaryLap(const OrdinaryLap&) = delete;
    OrdinaryLap& operator=(const OrdinaryLap&) = delete;

private:
    MapConfig& map;
    bool wasEndless;
};

} // namespace

RINGPATH_REGISTER(InfiniteMapSystem)

void InfiniteMapSystem::AutoCreate()
{
    if (Instance())
        return;
    Node::CreateKept<InfiniteMapSystem>("InfiniteMapSystem");
}

InfiniteMapSystem* InfiniteMapSystem::Instance()
{
    return ProcessSingleton<InfiniteMapSystem>::Get();
}

void InfiniteMapSystem::OnCreate()
{
    // A second instance fails the claim and stops here, before it registers a save module or a
    // battle hook.
    if (!ProcessSingleton<InfiniteMapSystem>::Claim(this))
        return;
    GetNode()->KeepAcrossScenes();
    SaveModule::OnCreate();
    GameContent::battleContent().MOnCreateBattle.Add(this, &InfiniteMapSystem::OnBattleCreated);
}

void InfiniteMapSystem::OnDestroy()
{
    // Mirrors OnCreate: an instance that does not hold the singleton registered nothing, so it has
    // nothing to undo.
    if (!ProcessSingleton<InfiniteMapSystem>::Release(this))
        return;
    GameContent::battleContent().MOnCreateBattle.Remove(this, &InfiniteMapSystem::OnBattleCreated);
    SaveModule::OnDestroy();
}

InfiniteMapSaveData InfiniteMapSystem::OnCaptureData()
{
    // Before any data has been applied, an empty record is captured instead.
    return _data.value_or(InfiniteMapSaveData{});
}

void InfiniteMapSystem::OnApplyData(const InfiniteMapSaveData& data)
{
    _data = data;
}

std::optional<InfiniteMapSaveData> InfiniteMapSystem::OnCreateData()
{
    return InfiniteMapSaveData{};
}

int InfiniteMapSystem::GetHighestFloor(std::string_view mapName) const
{
    if (!_data || mapName.empty())
        return 0;
    const auto found = _data->highestFloors.find(std::string(mapName));
    return found != _data->highestFloors.end() ? found->second : 0;
}

void InfiniteMapSystem::UpdateHighestFloor(std::string_view mapName, int floor)
{
    // Without loaded data there is nowhere to store the floor, so the call is dropped.
    if (!_data || mapName.empty())
        return;
    // The record only rises. An unknown map reads as 0, so its first entry needs a floor of at
    // least 1.
    if (floor <= GetHighestFloor(mapName))
        return;
    Log::Info("[InfiniteMap] 更新最高层数: {} -> {}层", mapName, floor);
    _data->highestFloors[std::string(mapName)] = floor;
}

std::vector<int> InfiniteMapSystem::GetUnlockedEntryFloors(std::string_view mapName) const
{
    std::vector<int> floors = {1};
    const int highest = GetHighestFloor(mapName);
    if (highest <= 0)
        return floors;
    const int step = mapName == DimensionTowerName ? TowerEntryStep : VillageChiefEntryStep;
    // A start floor opens right after each full step: with a highest floor of 45 and a step of 20
    // the list is 1, 21, 41.
    for (int i = 1; i <= highest / step; ++i)
        floors.push_back(i * step + 1);
    return floors;
}

bool InfiniteMapSystem::IsInfiniteMap(const MapConfig* map)
{
    return map && map->isInfiniteMap;
}

bool InfiniteMapSystem::IsInfiniteMap(std::string_view mapName)
{
    return mapName == INFINITE_MAP_NAME || mapName == DimensionTowerName;
}

std::string InfiniteMapSystem::GetBossName(int floor, int bossInterval, bool isDimensionTower)
{
    if (!IsBossFloor(floor, bossInterval))
        return {};
    if (isDimensionTower) {
        constexpr std::array<std::string_view, 4> Rotation = {"米咚咚", "卡咚咚", "苏咚咚", VillageChiefName};
        // Takes the bosses in turn. With an interval of 5, floor 5 gives index 0, floor 20 gives
        // index 3 and floor 25 starts over at 0. The early return above has ruled out a zero
        // interval.
        return std::string(Rotation[static_cast<std::size_t>((floor / bossInterval - 1) % 4)]);
    }
    // Checked before the draw, so a boss floor divisible by 20 belongs to the chief and the others
    // get one of the three side bosses.
    if (floor % VillageChiefInterval == 0)
        return std::string(VillageChiefName);
    return std::string(ThreeTowerBosses[static_cast<std::size_t>(Rng::Range(0, 3))]);
}

InfiniteMapSystem::MonsterConfig InfiniteMapSystem::GetMonsterConfig(int floor)
{
    const std::vector<MonsterStage>& stages = MonsterStages();
    const auto found = std::ranges::find_if(
        stages, [floor](const MonsterStage& stage) { return stage.minFloor <= floor && floor <= stage.maxFloor; });
    const MonsterStage& stage = found != stages.end() ? *found : stages.back();
    return {stage.monsters, stage.minCount, stage.maxCount};
}

InfiniteMapSystem::EquipmentConfig InfiniteMapSystem::GetEquipmentConfig(int floor)
{
    return BandOf(floor).config;
}

int InfiniteMapSystem::GetMinEquipmentQuality(int floor)
{
    return BandOf(floor).minQuality;
}

float InfiniteMapSystem::GetElementStoneDropChance(int floor)
{
    if (floor < ElementStoneStartFloor)
        return 0;
    // Integer division makes the chance rise in steps: floor 85 gives 25 / 10 = 2 and so 20%. The
    // cap of 50% is reached at floor 140.
    const int decades = (floor - ElementStoneStartFloor) / 10;
    return std::min(0.1f + 0.05f * static_cast<float>(decades), 0.5f);
}

std::string_view InfiniteMapSystem::SelectElementStone(Random* random)
{
    // An unseeded generator takes its seed from the shared stream, so one is made only when the caller has none.
    if (!random) {
        Random unseeded;
        return SelectElementStone(&unseeded);
    }
    return ElementStoneNames[static_cast<std::size_t>(random->DrawIndex(static_cast<int>(ElementStoneNames.size())))];
}

// Weighs the gems one by one and picks by running sum. A weight is floor / 10 * tier * 0.5 plus
// the tier's base over the squared tier. At floor 50 a gem of tier 1 weighs 2.5 + 100 = 102.5 and
// one of tier 4 weighs 10 + 0.625 = 10.625. The first term grows with the tier, which shifts the
// odds towards rare gems with depth.
std::string_view InfiniteMapSystem::SelectGem(int floor, Random& random)
{
    std::array<float, GemTiers.size()> weights{};
    float total = 0;
    for (std::size_t i = 0; i < GemTiers.size(); ++i) {
        const auto tier = static_cast<float>(GemTiers[i].tier);
        weights[i] = static_cast<float>(floor) / 10.0f * tier * 0.5f +
                     GemBaseWeights[static_cast<std::size_t>(GemTiers[i].tier - 1)] / (tier * tier);
        total += weights[i];
    }
    const float roll = total * random.DrawUnit();
    float running = 0;
    for (std::size_t i = 0; i < GemTiers.size(); ++i) {
        running += weights[i];
        if (running > roll)
            return GemTiers[i].name;
    }
    // Reached only if the running sum does not pass the roll, which float rounding could cause
    // near the total.
    return GemTiers.back().name;
}

std::vector<std::string_view> InfiniteMapSystem::GetAllGems()
{
    std::vector<std::string_view> names;
    names.reserve(GemTiers.size());
    for (const Gem& gem : GemTiers)
        names.push_back(gem.name);
    return names;
}

std::vector<Vector2Int> InfiniteMapSystem::GetPathCoords(int width, int height)
{
    return MapPreviewGenerator::EnumeratePathCoords(width, height);
}

std::shared_ptr<MapPreviewResult> InfiniteMapSystem::GenerateInfinitePreview(const MapConfig& map, int loopDepth,
                                                                             int seed,
                                                                             const MapPreviewTuningConfig* tuningConfig,
                                                                             std::optional<Vector2Int> evacCoordinate)
{
    // Declared outside the block so that the plan outlives the two guards, which apply to the
    // ordinary generation alone.
    std::shared_ptr<MapPreviewResult> preview;
    {
        // The ordinary plan's boxes are thrown away below, so they must not count towards the gem pity.
        const GemPitySystem::Hold pity;
        const OrdinaryLap ordinary(map);
        preview = MapPreviewGenerator::Generate(&map, loopDepth, seed, tuningConfig, evacCoordinate);
    }
    // Depth counts from 0 and floors from 1, so depth 4 is floor 5, the first boss floor at the
    // default interval.
    const int floor = loopDepth + 1;
    const int bossInterval = BossIntervalOf(map);
    const std::vector<Vector2Int> path = GetPathCoords(preview->width, preview->height);

    // The order matters: the old spawns go first to free the cells, monster points are placed
    // before they are filled, and the gem and the stone then take cells that are still free.
    ClearSpawns(*preview);
    PlaceMonsterPoints(*preview, path, floor, IsBossFloor(floor, bossInterval));
    FillMonsters(*preview, floor, bossInterval, map.isDimensionTower);
    PlaceGem(*preview, path, floor);
    PlaceElementStone(*preview, path, floor);
    return preview;
}

void InfiniteMapSystem::OnBattleCreated(GameContext& context)
{
    const Ref<PlayerController> player = context.playerCtrl;
    const Ref<Hero> hero = player ? player->hero : Ref<Hero>();
    const Ref<Character> character = hero && hero->selfBody ? hero->selfBody->character() : Ref<Character>();
    if (!character)
        return;
    // Removing first keeps the handler registered once when the same character enters another
    // battle.
    character->mOnMakeKill.Remove(this, &InfiniteMapSystem::OnHeroMakeKill);
    character->mOnMakeKill.Add(this, &InfiniteMapSystem::OnHeroMakeKill);
}

// Records the floor when the hero's victim is the boss that the current plan names. The checks run
// from map to floor to plan to name, and a failure at any of them leaves the record alone.
void InfiniteMapSystem::OnHeroMakeKill(Ref<Body> /*killer*/, Ref<Body> victim)
{
    const GameContext& context = GameContent::Context();
    const Ref<MapController> mapCtrl = context.mapCtrl;
    if (!victim || !mapCtrl || !IsInfiniteMap(mapCtrl->mapConfig.Get()))
        return;
    const MapConfig& map = *mapCtrl->mapConfig;
    const Ref<GameProgress> progress = context.gameProgress;
    // The same depth + 1 as in GenerateInfinitePreview; without progress or a loop the floor
    // counts as 1.
    const int floor = progress && progress->loop ? progress->loop->loopCount() + 1 : 1;
    if (floor <= 0 || floor % BossIntervalOf(map) != 0)
        return;
    const std::shared_ptr<MapPreviewResult>& preview = mapCtrl->currentPreview();
    if (!preview)
        return;
    // ClearSpawns does not reset isBoss, so the spawn type is checked as well; a cell emptied or
    // turned into a box must not pass for the boss point.
    const auto bossTile = std::ranges::find_if(preview->tiles, [](const auto& entry) {
        return entry.second->isBoss && entry.second->spawnType == SpawnType::Monster;
    });
    if (bossTile == preview->tiles.end() || bossTile->second->prefabName != victim->BodyName())
        return;
    // On a tower floor with several bosses the first kill already records the floor, and the later
    // ones change nothing.
    UpdateHighestFloor(map.mapName, floor);
    // Names the entry that follows the chief's floor: killing him on floor 20 announces 21, the
    // same floor that GetUnlockedEntryFloors adds for a record of 20.
    if (!map.isDimensionTower && victim->BodyName() == VillageChiefName)
        PopMsgPanel::ShowMsg(fmt::format("击杀石溪村长！已解锁第{}层入口", floor + 1), ChiefMessageSeconds, true);
    Log::Info("[InfiniteMap] 击杀{}！记录第{}层", victim->BodyName(), floor);
}

} // namespace ringpath::game
