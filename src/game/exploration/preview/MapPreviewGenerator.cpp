// The frame of the map generator: the lap's random source, the rings and their orders, the depth stages and the
// evacuation point. What stands on the rings is planned in MapPreviewSpawns.cpp, what it yields in
// MapPreviewDrops.cpp.
#include "game/exploration/preview/MapPreviewGenerator.h"

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/exploration/InfiniteMapSystem.h"

#include <algorithm>
#include <cmath>

namespace ringpath::game {
namespace {

// Depth counts from 0 and layers from 1, so depth 4 is layer 5. A negative depth also becomes
// layer 1, which keeps zero and less out of the stage bounds and the ratio.
int Layer(int loopDepth)
{
    return std::max(loopDepth + 1, 1);
}

// Limits of 1 to 10 divide the stages by share of the depth, while 0, negative and larger limits
// use fixed layer bounds. GetStage, GetStageDepthRange and ShouldSpawnEvacPoint share this test so
// that a stage and its layer range are worked out under the same scheme.
bool HasSmallDepthLimit(int maxDepth)
{
    return maxDepth >= 1 && maxDepth <= 10;
}

int FloorOf(float value)
{
    return FloorToInt(value);
}

/// A ring that the map leaves out plans as the empty ring that completing the map would give it: its steps still
/// make their draws, so that a map without its inner ring lays out its path as one with an empty inner ring.
const MapRingConfig& RingAt(const MapConfig& map, std::size_t index)
{
    // Static because a reference to it is returned and must outlive the call.
    static const MapRingConfig empty;
    return map.ringConfigs.size() > index ? map.ringConfigs[index] : empty;
}

} // namespace

// Mixes run, depth and map so that laps of one run differ. The product may pass the int range, so
// it wraps instead of overflowing. At depth 0 it is 0 and the seed is just `seed ^ InstanceId()`.
int MapPreviewGenerator::LapSeed(const MapConfig& map, int loopDepth, int seed)
{
    return seed ^ WrappingMultiply(loopDepth, 73856093) ^ map.InstanceId();
}

std::shared_ptr<MapPreviewResult> MapPreviewGenerator::Generate(const MapConfig* map, int loopDepth, int seed,
                                                                const MapPreviewTuningConfig* tuningConfig,
                                                                std::optional<Vector2Int> evacCoordinate,
                                                                const NameSet* excludeSubMaps)
{
    // Has to come first, since the code below dereferences the map.
    if (!map)
        throw MissingReference("the map to plan: map");
    // An infinite map is planned wholly by its own system; none of the ring steps below run for
    // it.
    if (InfiniteMapSystem::IsInfiniteMap(map))
        return InfiniteMapSystem::GenerateInfinitePreview(*map, loopDepth, seed, tuningConfig, evacCoordinate);

    const int size = map->Size;
    auto result = std::make_shared<MapPreviewResult>();
    result->map = Ref<MapConfig>(const_cast<MapConfig*>(map));
    result->width = size;
    result->height = size;
    // The record holds no negative depth, so later weights and layers can use it as it stands. The
    // stage and the lap seed still take the argument itself.
    result->loopDepth = std::max(loopDepth, 0);
    result->seed = seed;
    result->stage = GetStage(loopDepth, map->maxDepth);

    const Vector2Int evac = evacCoordinate.value_or(map->startCoordinate);
    const MapPreviewTuningRuntime tuning = MapPreviewTuningRuntime::FromConfig(tuningConfig);
    // The one generator for the lap's own draws. An extra, missing or moved draw anywhere below
    // shifts every later one, and the same seed then gives another map.
    Random random(LapSeed(*map, loopDepth, seed));
    const float factor = GetStageDepthFactor(result->stage);
    const MapRingConfig& outer = RingAt(*map, 0);
    const MapRingConfig& path = RingAt(*map, 1);
    const MapRingConfig& inner = RingAt(*map, 2);

    // A negative size counts as 0 here; otherwise its square would be positive and reserve room
    // for cells that the loops never make.
    const int cellCount = std::max(size, 0) * std::max(size, 0);
    result->tiles.reserve(static_cast<std::size_t>(cellCount));
    for (int x = 0; x < size; ++x)
        for (int z = 0; z < size; ++z) {
            auto tile = std::make_shared<PreviewTileInfo>();
            // Vector2Int carries the z of the grid in its y field, here and in the coordinate
            // tests below.
            tile->coordinate = {x, z};
            tile->tileType = GetTileType(*map, x, z);
            tile->displayName = "空地";
            result->tiles.emplace(Vector2Int(x, z), std::move(tile));
        }

    // Placed before the resources and the path ring, whose candidate filters skip cells with
    // hasSpawn set. The inside test also guarantees that GetTile finds a record to dereference.
    if (IsCoordInside(evac, size, size) && ShouldSpawnEvacPoint(loopDepth, map->maxDepth, result->stage)) {
        PreviewTileInfo& tile = *result->GetTile(evac);
        tile.hasSpawn = true;
        tile.spawnType = SpawnType::EvacPoint;
        tile.prefabName = "EvacPoint";
        tile.spawnAmount = 1;
        tile.displayName = "撤离点";
    }

    // A guaranteed count first, then a chance on every candidate that is still free.
    const auto spawnResources = [&](const Coordinates& candidates, const MapRingConfig& ring, int min, int max,
                                    bool isInner) {
        // The + 1 lets `max` itself be drawn. The draw is made even if the ring has no resource
        // entries.
        const int guaranteed = random.DrawInt(min, max + 1);
        SpawnGuaranteedResources(candidates, ring, *result, random, factor, tuning, guaranteed, isInner);
        // Cells filled by the guaranteed pass are skipped without a draw, so the lap's sequence
        // depends on how many were placed.
        for (const Vector2Int& coordinate : candidates)
            if (const auto tile = result->GetTile(coordinate); tile && !tile->hasSpawn)
                TrySpawnResourceOnTile(*tile, ring, *result, random, factor, tuning, isInner);
    };

    Coordinates outerCandidates;
    // The neighbours of the evacuation coordinate stay clear even on a lap where no evacuation
    // point stands there.
    for (const Vector2Int& coordinate : EnumerateOuterCoords(size, size))
        if (!IsCorner(coordinate, size, size) && !IsAdjacentToEvac(coordinate, evac))
            outerCandidates.push_back(coordinate);
    spawnResources(outerCandidates, outer, tuning.outerResourceMin, tuning.outerResourceMax, false);

    // One list is passed along by reference: sub-map entries take cells out of it first, then the
    // merchant, and resources get what remains.
    Coordinates innerCandidates = EnumerateInnerCoords(size, size);
    TrySpawnSubMapEntries(inner, *result, innerCandidates, random, excludeSubMaps);
    TrySpawnMerchants(inner, *result, innerCandidates, random);
    spawnResources(innerCandidates, inner, tuning.innerResourceMin, tuning.innerResourceMax, true);

    SpawnPathRingContent(path, *map, *result, random, factor, tuning, evac);
    return result;
}

MapRegionStage MapPreviewGenerator::GetStage(int loopDepth)
{
    // Layers 1 to 5 are Entrance, 6 to 15 Shallow, 16 to 34 Center, and 35 onwards Deep.
    // GetStageDepthRange repeats these bounds, so both must change together.
    const int layer = Layer(loopDepth);
    if (layer < 6)
        return MapRegionStage::Entrance;
    if (layer < 16)
        return MapRegionStage::Shallow;
    if (layer > 34)
        return MapRegionStage::Deep;
    return MapRegionStage::Center;
}

MapRegionStage MapPreviewGenerator::GetStage(int loopDepth, int maxDepth)
{
    if (!HasSmallDepthLimit(maxDepth))
        return GetStage(loopDepth);
    // With maxDepth 10, layers 1 and 2 (0.1, 0.2) are Entrance, 3 to 5 Shallow, 6 and 7 Center, 8
    // to 10 Deep. Very small limits skip stages: with maxDepth 1 the only layer has ratio 1 and is
    // Deep.
    const float ratio = static_cast<float>(Layer(loopDepth)) / static_cast<float>(maxDepth);
    if (ratio <= 0.25f)
        return MapRegionStage::Entrance;
    if (ratio <= 0.5f)
        return MapRegionStage::Shallow;
    if (ratio <= 0.75f)
        return MapRegionStage::Center;
    return MapRegionStage::Deep;
}

bool MapPreviewGenerator::ShouldSpawnEvacPoint(int loopDepth, int maxDepth, MapRegionStage stage)
{
    // Under a small limit the way out opens only at the end: with maxDepth 5, from depth 4 on.
    if (HasSmallDepthLimit(maxDepth))
        return loopDepth >= maxDepth - 1;
    const int layer = Layer(loopDepth);
    // Exits thin out with depth: every Entrance layer, then 6, 8 and so on to 14 in Shallow, 18,
    // 21 and so on to 33 in Center, and 35, 40, 45 onwards in Deep.
    switch (stage) {
    case MapRegionStage::Entrance: return true;
    case MapRegionStage::Shallow: return layer % 2 == 0;
    case MapRegionStage::Center: return layer % 3 == 0;
    case MapRegionStage::Deep: return layer % 5 == 0;
    }
    return false;
}

// Scales the depth terms of spawn weights and resource chances, so the same depth gain counts for
// more in later stages. At depth 0 those terms are 0 and the factor has no effect.
float MapPreviewGenerator::GetStageDepthFactor(MapRegionStage stage)
{
    switch (stage) {
    case MapRegionStage::Entrance: return 0.7f;
    case MapRegionStage::Shallow: return 1.0f;
    case MapRegionStage::Center: return 1.4f;
    case MapRegionStage::Deep: return 1.8f;
    }
    return 1.0f;
}

void MapPreviewGenerator::GetStageDepthRange(MapRegionStage stage, int maxDepth, int& minDepth, int& maxDepthOut)
{
    if (HasSmallDepthLimit(maxDepth)) {
        const float m = static_cast<float>(maxDepth);
        // Rounding down matches the `<=` comparisons of GetStage: maxDepth 10 gives 2, 5 and 7,
        // hence the ranges 1-2, 3-5, 6-7 and 8-10. The max calls keep a range from being empty
        // when a quarter rounds to 0.
        const int quarter = FloorOf(m * 0.25f), half = FloorOf(m * 0.5f), threeQuarters = FloorOf(m * 0.75f);
        switch (stage) {
        case MapRegionStage::Entrance:
            minDepth = 1;
            maxDepthOut = std::max(1, quarter);
            return;
        case MapRegionStage::Shallow:
            minDepth = std::max(1, quarter + 1);
            maxDepthOut = std::max(minDepth, half);
            return;
        case MapRegionStage::Center:
            minDepth = std::max(1, half + 1);
            maxDepthOut = std::max(minDepth, threeQuarters);
            return;
        default:
            minDepth = std::max(1, threeQuarters + 1);
            maxDepthOut = maxDepth;
            return;
        }
    }
    switch (stage) {
    case MapRegionStage::Entrance: minDepth = 1, maxDepthOut = 5; return;
    case MapRegionStage::Shallow: minDepth = 6, maxDepthOut = 15; return;
    case MapRegionStage::Center: minDepth = 16, maxDepthOut = 34; return;
    default: minDepth = 35, maxDepthOut = maxDepth <= 0 ? 100 : maxDepth; return;
    }
}

MapTileType MapPreviewGenerator::GetTileType(const MapConfig& map, int x, int z)
{
    const int size = map.Size;
    // The border is tested first because a cell such as (1, 0) also meets the path test. A map of
    // size 5 has 16 outer cells, 8 path cells and 1 inner cell.
    if (x == 0 || x == size - 1 || z == 0 || z == size - 1)
        return MapTileType::Outer;
    if (x == 1 || x == size - 2 || z == 1 || z == size - 2)
        return MapTileType::Path;
    return MapTileType::Inner;
}

MapPreviewGenerator::Coordinates MapPreviewGenerator::EnumerateOuterCoords(int width, int height)
{
    Coordinates coords;
    for (int x = 0; x < width; ++x) {
        coords.emplace_back(x, 0);
        coords.emplace_back(x, height - 1);
    }
    // Starts at 1 and stops at height - 2 because the first loop has already added the corners.
    for (int z = 1; z <= height - 2; ++z) {
        coords.emplace_back(0, z);
        coords.emplace_back(width - 1, z);
    }
    return coords;
}

MapPreviewGenerator::Coordinates MapPreviewGenerator::EnumeratePathCoords(int width, int height)
{
    Coordinates coords;
    // Each side starts one cell past the corner where the side before it ended, so no corner comes
    // twice. For size 5 the sides give 3, 2, 2 and 1 cells.
    for (int x = 1; x <= width - 2; ++x)
        coords.emplace_back(x, 1);
    for (int z = 2; z <= height - 2; ++z)
        coords.emplace_back(width - 2, z);
    for (int x = width - 3; x >= 1; --x)
        coords.emplace_back(x, height - 2);
    for (int z = height - 3; z >= 2; --z)
        coords.emplace_back(1, z);
    return coords;
}

MapPreviewGenerator::Coordinates MapPreviewGenerator::EnumerateInnerCoords(int width, int height)
{
    Coordinates coords;
    // The inner square needs a size of at least 5; at 5 it is the single cell (2, 2).
    if (width - 3 < 2 || height - 3 < 2)
        return coords;
    for (int x = 2; x <= width - 3; ++x)
        for (int z = 2; z <= height - 3; ++z)
            coords.emplace_back(x, z);
    return coords;
}

bool MapPreviewGenerator::IsAdjacentToEvac(Vector2Int coordinate, Vector2Int evacCoordinate)
{
    const int dx = std::abs(coordinate.x - evacCoordinate.x), dz = std::abs(coordinate.y - evacCoordinate.y);
    // The evacuation cell is not its own neighbour, so it stays a candidate when no evacuation
    // point was placed on it.
    return dx <= 1 && dz <= 1 && (dx != 0 || dz != 0);
}

bool MapPreviewGenerator::IsCoordInside(Vector2Int coordinate, int width, int height)
{
    return coordinate.x >= 0 && coordinate.x < width && coordinate.y >= 0 && coordinate.y < height;
}

bool MapPreviewGenerator::IsCorner(Vector2Int coordinate, int width, int height)
{
    return (coordinate.x == 0 || coordinate.x == width - 1) && (coordinate.y == 0 || coordinate.y == height - 1);
}

} // namespace ringpath::game
