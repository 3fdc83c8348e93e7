#pragma once

#include "engine/core/Ordered.h"

#include <optional>
#include <string>
#include <vector>

namespace ringpath::game {

/// Flavour texts of the maps, from the columns "mapName" and "text" of "configData/MapDescriptionConfig", of which the
/// portal shows one under each map's name. A boss map ("..._Boss") shows its base map's texts. Loaded on first use.
class MapDescriptions {
public:
    /// One of the map's texts, drawn by the rules' chance; none when it has no text.
    static std::optional<std::string> GetRandomDescription(std::string_view mapName);
    static std::optional<std::vector<std::string>> GetAllDescriptions(std::string_view mapName);
    static void Reload();

private:
    struct Loaded {
        OrderedMap<std::string, std::vector<std::string>> descriptions;
        bool loaded = false;
    };

    static Loaded& Get();
    static void Load();
    static const std::vector<std::string>* Find(std::string_view mapName);
};

} // namespace ringpath::game
