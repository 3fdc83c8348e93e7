// The two box-loot tables: their rows by map and floor, and the simulated opening of a box.
#include "game/exploration/drops/DropTable.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/core/Store.h"
#include "engine/core/Text.h"
#include "engine/scene/Resources.h"
#include "game/config/ConfigRow.h"
#include "game/exploration/drops/GemPitySystem.h"
#include "game/hero/HeroLevelSystem.h"

#include <algorithm>

namespace ringpath::game {
namespace {

// Cuts the name at its first underscore: "Cave_2" gives "Cave", and a name without one comes back
// whole. The result is a view into the caller's text and must not outlive it.
std::string_view BaseMapName(std::string_view mapName)
{
    return mapName.substr(0, mapName.find('_'));
}

float HeroLuck()
{
    // Without the level system luck is 0, which leaves the drop rates as configured.
    const HeroLevelSystem* levels = HeroLevelSystem::Instance();
    return levels ? levels->BonusLuck : 0;
}

std::optional<DropTable::DropEntry> ReadRow(const std::vector<std::string>& fields)
{
    // Seven fields and an id are required; the eighth, the note, may be missing.
    if (fields.size() < 7 || fields[0].empty())
        return std::nullopt;
    DropTable::DropEntry entry;
    entry.id = fields[0];
    entry.itemName = fields[1];
    entry.mapName = fields[2];
    entry.startLayer = ParseInt(fields[3]).value_or(1);
    entry.endLayer = ParseInt(fields[4]).value_or(50);
    // A rate that cannot be parsed becomes 0, and the check below then rejects the row. Unreadable
    // floors only fall back to 1 and 50.
    entry.dropRate = ParseFloat(fields[5]).value_or(0);
    entry.isBlueprint = Text::EqualsIgnoreCase(fields[6], "TRUE");
    entry.note = fields.size() > 7 ? fields[7] : "";
    if (entry.dropRate <= 0)
        return std::nullopt;
    return entry;
}

/// Both tables, kept in the engine's store so that each launch reads them afresh.
struct Tables {
    DropTable items{"ConfigData/ItemDropConfig", "ItemDropManager", "ItemDropConfig.csv"};
    DropTable weapons{"ConfigData/WeaponDropConfig", "WeaponDropManager", "WeaponDropConfig.csv"};
};

} // namespace

DropTable::DropTable(std::string resource, std::string owner, std::string fileName)
    : resource(std::move(resource)), owner(std::move(owner)), fileName(std::move(fileName))
{}

void DropTable::Initialize()
{
    if (initialized)
        return;
    allEntries.clear();
    mapEntries.clear();
    // Set before loading, so a missing file is reported once and not looked for again on each
    // query; Reload tries anew.
    initialized = true;
    const std::optional<std::string> text = Resources::LoadText(resource);
    if (!text) {
        Log::Warning("[{}] 找不到 {}", owner, fileName);
        return;
    }
    for (const std::string& line : ConfigRow::SplitLines(*text)) {
        // Reading ends at the first empty line, so rows after it are not loaded.
        if (line.empty())
            break;
        std::optional<DropEntry> entry = ReadRow(Text::Split(line, "&"));
        if (!entry)
            continue;
        // The copy into the map comes first, because the move below empties the entry.
        mapEntries[entry->mapName].push_back(*entry);
        allEntries.push_back(std::move(*entry));
    }
    Log::Info("[{}] 加载了 {} 条掉落配置", owner, allEntries.size());
}

void DropTable::Reload()
{
    // Loading anew clears both containers, so pointers and references obtained from MapEntries or
    // AllEntries must not be kept across a reload.
    initialized = false;
    Initialize();
}

std::vector<DropTable::DropEntry> DropTable::GetDropsForLayer(std::string_view mapName, int layer)
{
    std::vector<DropEntry> rows;
    // Both floor bounds are inclusive: a row for 1 to 10 still counts on floor 10 and no longer on
    // 11. Variants of a map share the rows of its base name.
    if (const std::vector<DropEntry>* entries = MapEntries(BaseMapName(mapName)))
        std::ranges::copy_if(*entries, std::back_inserter(rows),
                             [&](const DropEntry& row) { return row.startLayer <= layer && layer <= row.endLayer; });
    return rows;
}

const std::vector<DropTable::DropEntry>& DropTable::AllEntries()
{
    Initialize();
    return allEntries;
}

// Looks the name up exactly as given, without cutting a suffix, and returns null when the map has
// no rows.
const std::vector<DropTable::DropEntry>* DropTable::MapEntries(std::string_view mapName)
{
    Initialize();
    return Find(mapEntries, std::string(mapName));
}

void DropTable::RollRows(const std::vector<DropEntry>& rows, Random& random, std::vector<Drop>& drops, bool* gotGem)
{
    // Luck counts in percent: with a luck of 20 a rate of 0.05 becomes 0.06.
    const float luckFactor = 1 + HeroLuck() / 100;
    for (const DropEntry& row : rows) {
        // Each row has its own draw, so one box can give several items or none.
        if (random.DrawUnit() >= luckFactor * row.dropRate)
            continue;
        drops.emplace_back(row.itemName, row.isBlueprint);
        // The flag is only ever raised here, so the caller must start it at false.
        if (gotGem && row.note == GemNote)
            *gotGem = true;
    }
}

DropTable& ItemDropManager::Table()
{
    return Store::Get<Tables>().items;
}

void ItemDropManager::Initialize()
{
    Table().Initialize();
}

void ItemDropManager::Reload()
{
    Table().Reload();
}

std::vector<ItemDropManager::DropEntry> ItemDropManager::GetDropsForLayer(std::string_view mapName, int layer)
{
    return Table().GetDropsForLayer(mapName, layer);
}

std::vector<ItemDropManager::DropEntry> ItemDropManager::GetAllGemEntries()
{
    std::vector<DropEntry> gems;
    std::ranges::copy_if(Table().AllEntries(), std::back_inserter(gems),
                         [](const DropEntry& row) { return row.note == DropTable::GemNote; });
    return gems;
}

// Picks among the gems of the floor, or among those of the whole table when the floor has none;
// null means the table holds no gem. Drop rates play no part in the pick. The result points into
// floorRows or into the table, so it is valid only while that list stays unchanged.
const ItemDropManager::DropEntry* ItemDropManager::GetPityGem(const std::vector<DropEntry>& floorRows, Random& random)
{
    std::vector<const DropEntry*> gems;
    for (const DropEntry& row : floorRows)
        if (row.note == DropTable::GemNote)
            gems.push_back(&row);
    if (gems.empty())
        for (const DropEntry& row : Table().AllEntries())
            if (row.note == DropTable::GemNote)
                gems.push_back(&row);
    if (gems.empty())
        return nullptr;
    return gems[static_cast<std::size_t>(random.DrawIndex(static_cast<int>(gems.size())))];
}

std::vector<DropTable::Drop> ItemDropManager::SimulateBoxOpen(std::string_view mapName, int layer, Random* random)
{
    // Without a generator from the caller the draws start from seed 0 on every call, so repeated
    // calls repeat the same sequence.
    Random fallback(0);
    Random& draws = random ? *random : fallback;
    const std::vector<DropEntry> rows = GetDropsForLayer(mapName, layer);
    GemPitySystem* pity = GemPitySystem::Instance();
    // The box is counted before the roll, even when the floor has no rows.
    const bool pityDue = pity && pity->RecordBoxOpen();

    std::vector<DropTable::Drop> drops;
    bool gotGem = false;
    DropTable::RollRows(rows, draws, drops, &gotGem);
    // A gem from the ordinary roll takes precedence: a due pity then adds no second one, and the
    // pity system is told of the gem either way.
    if (gotGem) {
        if (pity)
            pity->RecordGemObtained();
    } else if (pityDue) {
        // If no gem can be found, none is reported as obtained. The pointer pity needs no test
        // here, as pityDue is true only when it exists.
        if (const DropEntry* gem = GetPityGem(rows, draws)) {
            drops.emplace_back(gem->itemName, gem->isBlueprint);
            Log::Info("[ItemDropManager] 保底触发！掉落宝石: " + gem->itemName);
            pity->RecordGemObtained();
        }
    }
    return drops;
}

DropTable& WeaponDropManager::Table()
{
    return Store::Get<Tables>().weapons;
}

void WeaponDropManager::Initialize()
{
    Table().Initialize();
}

void WeaponDropManager::Reload()
{
    Table().Reload();
}

std::vector<WeaponDropManager::DropEntry> WeaponDropManager::GetDropsForLayer(std::string_view mapName, int layer)
{
    return Table().GetDropsForLayer(mapName, layer);
}

std::vector<DropTable::Drop> WeaponDropManager::SimulateBoxOpen(std::string_view mapName, int layer, Random* random)
{
    Random fallback(0);
    Random& draws = random ? *random : fallback;
    const std::vector<DropEntry> rows = GetDropsForLayer(mapName, layer);
    std::vector<DropTable::Drop> drops;
    DropTable::RollRows(rows, draws, drops);
    // A floor with rows never leaves a weapon box empty: when every roll failed, one row is chosen
    // below by weight.
    if (!drops.empty() || rows.empty())
        return drops;
    float total = 0;
    for (const DropEntry& row : rows)
        total += row.dropRate;
    // Rates 0.1 and 0.3 add up to 0.4; a draw of 0.5 gives a target of 0.2, which the running sum
    // passes at the second row. Luck is not applied to this choice.
    const float target = total * draws.DrawUnit();
    float running = 0;
    for (const DropEntry& row : rows) {
        running += row.dropRate;
        if (target <= running) {
            drops.emplace_back(row.itemName, row.isBlueprint);
            break;
        }
    }
    return drops;
}

float WeaponDropManager::CalculateWeaponBoxChance(std::string_view mapName, int layer)
{
    const std::vector<DropEntry> rows = GetDropsForLayer(mapName, layer);
    // The lower bound of the clamp holds only for floors with rows; without them the chance is 0.
    if (rows.empty())
        return 0;
    float total = 0;
    for (const DropEntry& row : rows)
        total += row.dropRate;
    // A total of 0.02 gives 0.1, while 0.005 is raised to 0.05 and 0.2 is held at 0.4.
    return std::clamp(total * 5, 0.05f, 0.4f);
}

std::string WeaponDropManager::GetMapDropStats(std::string_view mapName)
{
    const std::vector<DropEntry>* rows = Table().MapEntries(mapName);
    const std::string name(mapName);
    if (!rows)
        return "地图 " + name + " 没有配置掉落";
    // This counts rows, not distinct items; the rows that are not blueprints make up the equipment
    // figure.
    const auto blueprints = std::ranges::count_if(*rows, &DropEntry::isBlueprint);
    std::string text = "=== " + name + " 掉落统计 ===\n";
    text += fmt::format("总配置数: {}\n装备: {} 种\n图纸: {} 种\n", rows->size(),
                        static_cast<long>(rows->size()) - blueprints, blueprints);
    // Samples the first floor of each block of ten, up to 41.
    for (const int layer : {1, 11, 21, 31, 41})
        text += fmt::format("第{}层: {}种可掉落, 武器箱概率: {}\n", layer, GetDropsForLayer(mapName, layer).size(),
                            NumberText(CalculateWeaponBoxChance(mapName, layer), "P1"));
    return text;
}

} // namespace ringpath::game
