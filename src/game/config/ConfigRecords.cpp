// The configuration records, read from their table rows.
#include "game/config/ConfigRecords.h"

namespace ringpath::game {

// Each constructor fills its record from consecutive columns of one row, so the order of the
// arguments is the order of the table's columns. A field that is absent or does not parse throws
// out of the constructor.
BuildFormulaConfig::BuildFormulaConfig(const ConfigRow& row)
{
    row.ReadColumns(0, ID, name_key, unlockResource, costRaw, note);
}

CraftFormulaConfig::CraftFormulaConfig(const ConfigRow& row)
{
    row.ReadColumns(0, ID, name_key, requiredBench, unlockResource, resultCount, materialsRaw);
}

WeaponFormulaConfig::WeaponFormulaConfig(const ConfigRow& row) : CraftFormulaConfig(row)
{
    // The base constructor has already read columns 0 to 5; a column added there moves this start.
    row.ReadColumns(6, quality_2, quality_3, quality_4, quality_5, quality_6);
}

ItemConfig::ItemConfig(const ConfigRow& row)
{
    row.ReadColumns(0, ID, annotation, category, unlockResource, resultCount, modifiers, weight, tags, maxDurability,
                    durabilityLossRate, defaultQuality, price, useSpeed);
}

DropConfig::DropConfig(const ConfigRow& row)
{
    row.ReadColumns(0, ID, name_key, mapName, startLevel, endLevel, dropRatio, isDrawings, desc);
}

FoodConfig::FoodConfig(const ConfigRow& row)
{
    row.ReadColumns(0, ID, name_key, recipe, craftTime, effects);
}

} // namespace ringpath::game
