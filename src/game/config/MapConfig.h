#pragma once

#include "engine/scene/Asset.h"

#include <string>

namespace ringpath::game {

/// A map's configuration.
/// TODO(#5): the map configuration asset; only the map's name, which the music reads, is declared so far.
class MapConfig : public Asset {
public:
    /// The map's id everywhere.
    std::string mapName = "新地图";
};

} // namespace ringpath::game
