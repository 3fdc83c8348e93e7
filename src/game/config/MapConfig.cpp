// The rules that a map's configuration carries.
#include "game/config/MapConfig.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "game/config/ItemData.h"
#include "game/config/LocalizationManager.h"
#include "game/exploration/preview/MapPreviewTuning.h"

namespace ringpath::game {

RINGPATH_REGISTER(MapConfig)

namespace {

/// The member of a stage among four, or null for a value that is no stage.
template <class T>
T* OfStage(MapRegionStage stage, T* entrance, T* shallow, T* center, T* deep)
{
    switch (stage) {
    case MapRegionStage::Entrance: return entrance;
    case MapRegionStage::Shallow: return shallow;
    case MapRegionStage::Center: return center;
    case MapRegionStage::Deep: return deep;
    }
    // Reached when the value is none of the four enumerators. Callers must test for null before
    // they read through the result.
    return nullptr;
}

std::string Sign(float value)
{
    // A negative number brings its own minus sign when formatted, so only the plus has to be
    // added.
    return value > 0 ? "+" : "";
}

std::string Percent(float share)
{
    return fmt::format("{:.0f}%", share * 100);
}

} // namespace

bool StageDepthRangeWeight::IsInRange(int depth) const
{
    // Depths below 1 count as 1, and an upper end below the lower one shrinks the range to a
    // single depth: 5 to 3 holds only depth 5.
    const int low = std::max(minDepth, 1);
    return depth >= low && depth <= std::max(maxDepth, low);
}

float StageWeightSettings::GetWeight(MapRegionStage stage, int depth) const
{
    if (!enableStageWeight)
        return -1;
    // List order decides between overlapping ranges: with depths 1 to 5 listed before 3 to 4,
    // depth 3 takes the first one's weight. A negative override yields 0 and does not fall back to
    // the stage's weight.
    for (const StageDepthRangeWeight& range : stageDepthOverrides)
        if (range.stage == stage && range.IsInRange(depth))
            return std::max(range.weight, 0.0f);
    const float* base = OfStage(stage, &entranceWeight, &shallowWeight, &centerWeight, &deepWeight);
    return base ? std::max(*base, 0.0f) : 0;
}

int StageMonsterSettings::GetRandomCount() const
{
    float total = 0;
    for (const MonsterCountProbability& entry : countProbabilities)
        total += entry.weight;
    if (countProbabilities.empty() || total <= 0)
        return 1;
    // Each entry owns a stretch of the total as long as its weight. With weights 3 and 1 the total
    // is 4: a draw of 2.5 falls within the first sum, 3, while 3.5 passes it and takes the second
    // entry.
    const float draw = Rng::Range(0.0f, total);
    float sum = 0;
    for (const MonsterCountProbability& entry : countProbabilities)
        if (draw <= (sum += entry.weight))
            return entry.count;
    return countProbabilities.back().count;
}

const StageMonsterSettings* MixedMonsterStageSettings::GetSettingsForStage(MapRegionStage stage) const
{
    return OfStage(stage, &entrance, &shallow, &center, &deep);
}

bool MixedMonsterStageSettings::IsMixedForStage(MapRegionStage stage) const
{
    const StageMonsterSettings* settings = GetSettingsForStage(stage);
    // Both switches must be on, the one for the whole ring and the stage's own.
    return enableStageControl && settings && settings->enabled;
}

int MixedMonsterStageSettings::GetMonsterCountForStage(MapRegionStage stage) const
{
    // Neither switch is read here, so a count comes back even for a stage that does not mix;
    // `IsMixedForStage` answers that question. Each call draws anew, so a caller that needs the
    // number twice must keep it.
    const StageMonsterSettings* settings = GetSettingsForStage(stage);
    return settings ? settings->GetRandomCount() : 1;
}

Vector2 EnemyStatBonus::GetBonus(MapRegionStage stage) const
{
    // Pairs up the separate fields so that `OfStage` can pick both values at once. The pointer
    // refers to these locals, so the values are copied out before returning.
    const std::array<float, 2> entrance{entranceX, entranceY}, shallow{shallowX, shallowY}, center{centerX, centerY},
        deep{deepX, deepY};
    const std::array<float, 2>* pair = OfStage(stage, &entrance, &shallow, &center, &deep);
    return pair ? Vector2((*pair)[0], (*pair)[1]) : Vector2(0, 0);
}

std::string EnemyStatBonus::GetPropertyName() const
{
    // These names are fixed and do not follow the current language, unlike those in
    // `GetEnemyBonusDescriptionForStage`.
    switch (property) {
    case PropertyType::MaxHealth: return "生命";
    case PropertyType::Attack: return "攻击";
    case PropertyType::Crit: return "暴击";
    case PropertyType::Defense: return "防御";
    case PropertyType::AttackSpeed: return "攻速";
    case PropertyType::CritDamageRatio: return "暴伤";
    default: return EnumName(property);
    }
}

std::string EnemyStatBonus::GetDescription() const
{
    // The parts are joined without separators: an Attack bonus of 2.5 and 0.1 reads "攻击+2.5+10%".
    // With both at zero only the name remains.
    std::string description = GetPropertyName();
    if (deepX != 0)
        description += fmt::format("{}{}", Sign(deepX), deepX);
    if (deepY != 0)
        description += Sign(deepY) + Percent(deepY);
    return description;
}

const std::vector<TicketRequirement>* MapConfig::GetTickets(PortalEntryType entryType) const
{
    // Null means that the entry has no ticket list at all, while an empty list means that it asks
    // for none. The pointer leads into this map and is valid only as long as the map is.
    switch (entryType) {
    case PortalEntryType::FromStart: return &startTickets;
    case PortalEntryType::FromMidLayer: return &midLayerTickets;
    case PortalEntryType::FromDeepLayer: return &deepLayerTickets;
    default: return nullptr;
    }
}

void MapConfig::EnsureRings()
{
    static const std::array<const char*, 3> names{"最外圈", "中间路径圈", "最内圈"};
    // Fills up from the end and leaves existing rings as they are: a map with two rings gains only
    // index 2, and a second call adds nothing. The index is the size after the append, less one.
    while (ringConfigs.size() < names.size()) {
        MapRingConfig& ring = ringConfigs.emplace_back();
        ring.ringIndex = static_cast<int>(ringConfigs.size()) - 1;
        ring.ringName = names[ring.ringIndex];
        ring.isWalkable = ring.ringIndex == 1;
    }
}

const MapSpawnEntry* MapConfig::GetBossMonsterEntry(const MapRingConfig* ring) const
{
    if (!ring)
        return nullptr;
    std::vector<const MapSpawnEntry*> monsters;
    for (const MapSpawnEntry& spawn : ring->spawns)
        if (spawn.type == SpawnType::Monster)
            monsters.push_back(&spawn);
    // A lone monster counts even without the boss mark, whatever else the ring spawns. With
    // several monsters and no mark, or with none, the result is null. The pointer leads into
    // `ring->spawns`, so changing that list can invalidate it.
    if (monsters.size() == 1)
        return monsters.front();
    for (const MapSpawnEntry* monster : monsters)
        if (monster->isBoss)
            return monster;
    return nullptr;
}

std::optional<std::string> MapConfig::GetEnemyBonusDescriptionForStage(MapRegionStage stage) const
{
    if (enemyStatBonuses.empty())
        return std::nullopt;
    std::vector<std::string> parts;
    for (const EnemyStatBonus& bonus : enemyStatBonuses) {
        // A stat with neither value in this stage is skipped. If that leaves no parts, the result
        // is none rather than a bare title.
        const Vector2 value = bonus.GetBonus(stage);
        if (value.x == 0 && value.y == 0)
            continue;
        // The key is made from the enumerator's name, such as "prop_Attack", so a stat without a
        // row in the table shows the placeholder here.
        std::string part = LocalizationManager::Get(fmt::format("prop_{}", bonus.property), "UI");
        if (value.x != 0)
            part += fmt::format("{}{}", Sign(value.x), value.x);
        if (value.x != 0 && value.y != 0)
            part += ", ";
        if (value.y != 0)
            part += Sign(value.y) + Percent(value.y);
        parts.push_back(std::move(part));
    }
    if (parts.empty())
        return std::nullopt;
    return LocalizationManager::Get(fmt::format("stage_{}", stage), "UI") + ": " + Text::Join(parts, ", ");
}

std::optional<std::string> MapConfig::GetEnemyBonusDescription() const
{
    std::vector<std::string> lines;
    // Stages without a bonus add no line, so the text has no blank lines between the others.
    for (const MapRegionStage stage : EnumValues<MapRegionStage>())
        if (std::optional<std::string> line = GetEnemyBonusDescriptionForStage(stage); line && !line->empty())
            lines.push_back(std::move(*line));
    return lines.empty() ? std::nullopt : std::optional(Text::Join(lines, "\n"));
}

std::string MapConfig::GetPropertyShortName(PropertyType property)
{
    switch (property) {
    case PropertyType::MaxHealth: return "血";
    case PropertyType::Attack: return "攻";
    case PropertyType::Defense: return "防";
    case PropertyType::AttackSpeed: return "速";
    default: return EnumName(property).substr(0, 1);
    }
}

std::string_view MapConfig::PlaceName(std::string_view mapName)
{
    // Only the first underscore separates, so "a_b_c" gives "b_c". A name without one, or with
    // nothing after it, is returned whole. The result is a view into the caller's text and must
    // not outlive it.
    const std::size_t separator = mapName.find('_');
    return separator == std::string_view::npos || separator + 1 == mapName.size() ? mapName
                                                                                  : mapName.substr(separator + 1);
}

} // namespace ringpath::game
