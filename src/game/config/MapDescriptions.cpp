// Loading the maps' flavour texts.
#include "game/config/MapDescriptions.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Store.h"
#include "engine/core/Text.h"
#include "engine/scene/Resources.h"
#include "framework/csv/CSVTools.h"

namespace ringpath::game {

MapDescriptions::Loaded& MapDescriptions::Get()
{
    return Store::Get<Loaded>();
}

void MapDescriptions::Reload()
{
    // Assigning an empty record also clears `loaded`. Without that, Load would return at its first
    // check and the old texts would be gone with nothing read in their place.
    Get() = {};
    Load();
}

void MapDescriptions::Load()
{
    Loaded& loaded = Get();
    if (loaded.loaded)
        return;
    // Set before anything is read, so a missing file or column is reported once and not tried
    // again until Reload.
    loaded.loaded = true;
    const std::optional<std::string> text = Resources::LoadText("configData/MapDescriptionConfig");
    if (!text) {
        Log::Warning("[MapDescriptions] 未找到 MapDescriptionConfig.csv");
        return;
    }
    const CsvGrid grid = CSVTools::SplitCsvGrid(*text, "");
    const int mapColumn = grid.FindColumn("mapName");
    const int textColumn = grid.FindColumn("text");
    if (mapColumn < 0 || textColumn < 0) {
        Log::Warning("[MapDescriptions] CSV格式错误，缺少 mapName 或 text 列");
        return;
    }
    // Row 0 holds the column names, so the texts begin at row 1.
    for (int row = 1; row < grid.Rows(); ++row) {
        std::string mapName = grid.CellOrEmpty(mapColumn, row);
        std::string description = grid.CellOrEmpty(textColumn, row);
        // Rows with the same map name add to one list in file order; a row lacking either cell is
        // skipped.
        if (!mapName.empty() && !description.empty())
            loaded.descriptions[std::move(mapName)].push_back(std::move(description));
    }
    Log::Info("[MapDescriptions] 加载了 {} 个地图的描述配置", loaded.descriptions.size());
}

// The pointer leads into the stored table and is good only until Reload, which is why both public
// getters hand out copies.
const std::vector<std::string>* MapDescriptions::Find(std::string_view mapName)
{
    if (mapName.empty())
        return nullptr;
    Load();
    // "Forest_Boss" is looked up as "Forest", so the table's rows have to carry the base name.
    const auto entry = Get().descriptions.find(Text::Replace(mapName, "_Boss", ""));
    return entry == Get().descriptions.end() ? nullptr : &entry->second;
}

std::optional<std::string> MapDescriptions::GetRandomDescription(std::string_view mapName)
{
    const std::vector<std::string>* texts = Find(mapName);
    if (!texts || texts->empty())
        return std::nullopt;
    // The index relies on the upper bound being left out: three texts give 0, 1 or 2.
    return (*texts)[Rng::Range(0, static_cast<int>(texts->size()))];
}

std::optional<std::vector<std::string>> MapDescriptions::GetAllDescriptions(std::string_view mapName)
{
    const std::vector<std::string>* texts = Find(mapName);
    return texts ? std::optional(*texts) : std::nullopt;
}

} // namespace ringpath::game
