#pragma once

#include "engine/core/Ordered.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/MapConfig.h"
#include "game/exploration/map/MapTile.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

class ItemData;

/// The kind of a box; it travels in the cell's template name, never in a record.
enum class BoxType { Item, Resource, Weapon };
RINGPATH_ENUM(BoxType, Item, Resource, Weapon)

/// One planned drop of a cell. Blocks share the records and only read them.
struct PreviewDropInfo {
    OptionalRef<ItemData> item;
    /// The chance with which it came out of its roll; 1 for guaranteed, fallback, table-drawn and starter drops.
    float finalRate = 0;
    int minAmount = 0;
    int maxAmount = 0;
    /// Consumers skip a record whose amount is 0 or less.
    int finalAmount = 0;
    BlueprintQuality quality = BlueprintQuality::Normal;

    /// "木材 x2 (Config:1-3, P=0.50)".
    std::string ToString() const;
};

using PreviewDropList = std::vector<std::shared_ptr<PreviewDropInfo>>;

/// The plan of one cell: its ring, and what stands on it, how many, its title and what it yields.
struct PreviewTileInfo {
    Vector2Int coordinate{0, 0};
    MapTileType tileType = MapTileType::Path;
    /// The generator treats a cell without it as free.
    bool hasSpawn = false;
    SpawnType spawnType = SpawnType::None;
    /// The template or kind; for a mixed camp "A:2|B:0.5".
    std::string prefabName;
    int spawnAmount = 0;
    bool isBoss = false;
    std::string displayName;
    PreviewDropList drops;
    /// For boxes: the loot source that filled `drops`.
    std::optional<std::string> boxPoolName;
    /// For sub-map entries.
    OptionalRef<MapConfig> subMapConfig;

    /// "(x, z) tileType displayName spawnType".
    std::string ToString() const;
};

/// Keys grid coordinates in a table; no rule depends on it.
struct GridCoordinateHash {
    std::size_t operator()(Vector2Int coordinate) const;
};

/// The complete plan of one lap of a map: a record for every cell of the grid, inserted with x outer and z inner. The
/// map controller keeps the current lap's result; blocks read their own cell's record.
class MapPreviewResult {
public:
    using Tiles = OrderedMap<Vector2Int, std::shared_ptr<PreviewTileInfo>, GridCoordinateHash>;

    /// None outside the grid.
    std::shared_ptr<PreviewTileInfo> GetTile(Vector2Int coordinate) const;

    OptionalRef<MapConfig> map;
    int width = 0;
    int height = 0;
    /// 0 for the first lap; never negative.
    int loopDepth = 0;
    int seed = 0;
    MapRegionStage stage = MapRegionStage::Entrance;
    Tiles tiles;
};

/// The mixed camp's name parts: each candidate's name and weight, in order.
struct MixedMonsterPart {
    std::string name;
    float weight = 1;
};

/// "A:2|B:0.5" from the parts, in the number format that `ParseMixedMonsterName` reads back.
std::string FormatMixedMonsterName(const std::vector<MixedMonsterPart>& parts);
/// Splits on "|", trims, and cuts each part at its last colon; a part without a readable weight has weight 1.
std::vector<MixedMonsterPart> ParseMixedMonsterName(std::string_view prefabName);

} // namespace ringpath::game
