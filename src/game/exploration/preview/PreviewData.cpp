// The plan of one lap: its cells, what stands on them and what they yield.
#include "game/exploration/preview/PreviewData.h"

#include "engine/core/NumberText.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "game/config/ItemData.h"

#include <fmt/format.h>

namespace ringpath::game {

std::string PreviewDropInfo::ToString() const
{
    // A drop without an item still prints, under a placeholder name.
    const std::string name = item ? item->itemName : "空物品";
    return fmt::format("{}{} x{} (Config:{}-{}, P={})", name, BlueprintQualityHelper::GetQualitySuffix(quality),
                       finalAmount, minAmount, maxAmount, NumberText(finalRate, "F2"));
}

std::string PreviewTileInfo::ToString() const
{
    return fmt::format("({}, {}) {} {} {}", coordinate.x, coordinate.y, EnumName(tileType), displayName,
                       EnumName(spawnType));
}

std::size_t GridCoordinateHash::operator()(Vector2Int coordinate) const
{
    // Casting to unsigned 32 bits first gives negative coordinates a defined value, and the
    // unsigned products may wrap without harm. The two multipliers differ so that (1, 2) and (2,
    // 1) do not hash alike.
    return static_cast<std::size_t>(static_cast<std::uint32_t>(coordinate.x)) * 73856093u ^
           static_cast<std::size_t>(static_cast<std::uint32_t>(coordinate.y)) * 19349663u;
}

std::shared_ptr<PreviewTileInfo> MapPreviewResult::GetTile(Vector2Int coordinate) const
{
    // Searching instead of indexing keeps a miss from adding a cell. A hit hands out the shared
    // record itself, so a change made through it shows in the plan.
    const auto tile = tiles.find(coordinate);
    return tile == tiles.end() ? nullptr : tile->second;
}

// A name must not contain "|", or reading it back would split it in two.
std::string FormatMixedMonsterName(const std::vector<MixedMonsterPart>& parts)
{
    std::vector<std::string> texts;
    texts.reserve(parts.size());
    for (const MixedMonsterPart& part : parts)
        texts.push_back(part.name + ":" + NumberText(part.weight, ""));
    return Text::Join(texts, "|");
}

std::vector<MixedMonsterPart> ParseMixedMonsterName(std::string_view prefabName)
{
    std::vector<MixedMonsterPart> parts;
    for (const std::string& part : Text::SplitTrimmed(prefabName, "|")) {
        // Cutting at the last colon lets a name hold colons itself: "A:B:2" gives "A:B" with
        // weight 2.
        const std::size_t colon = part.rfind(':');
        std::optional<float> weight;
        // A colon in first place is no separator, so ":2" stays whole as a name with weight 1.
        if (colon != std::string::npos && colon > 0)
            weight = ParseFloat(std::string_view(part).substr(colon + 1));
        if (weight)
            parts.push_back({Text::Trim(std::string_view(part).substr(0, colon)), *weight});
        else
            parts.push_back({part, 1});
    }
    return parts;
}

} // namespace ringpath::game
