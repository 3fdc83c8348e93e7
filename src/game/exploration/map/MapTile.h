#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <memory>

namespace ringpath::engine {
class Node;
}

namespace ringpath::game {

/// The ring a cell of the exploration map belongs to: the border is `Outer`, the ring next to it the walked `Path`,
/// and the rest `Inner`.
enum class MapTileType { Path = 0, Inner = 1, Outer = 2 };
RINGPATH_ENUM(MapTileType, Path, Inner, Outer)

/// One cell of the exploration map: where it lies, which ring it belongs to, and the node that shows it. The grid,
/// the block controller's table and the hero share it; two tiles are the same tile only when they are one object.
class MapTile {
public:
    MapTile() = default;
    MapTile(Vector2Int coordinate, Ref<Node> instance, MapTileType type)
        : coordinate(coordinate), instance(instance), type(type)
    {}

    Vector2Int Coordinate() const { return coordinate; }
    Ref<Node> Instance() const { return instance; }
    MapTileType Type() const { return type; }

private:
    Vector2Int coordinate{0, 0};
    Ref<Node> instance;
    MapTileType type = MapTileType::Path;
};

using MapTilePtr = std::shared_ptr<MapTile>;

} // namespace ringpath::game
