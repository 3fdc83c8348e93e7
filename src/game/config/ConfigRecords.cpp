// The configuration records, read from their table rows.
#include "game/config/ConfigRecords.h"

#include "engine/core/Text.h"

namespace ringpath::game {

BuildFormulaConfig::BuildFormulaConfig(const ConfigRow& row)
    : ID(row.Text(0)), name_key(row.Text(1)), unlockResource(row.Text(2)), costRaw(row.Text(3)), note(row.Text(4))
{}

CraftFormulaConfig::CraftFormulaConfig(const ConfigRow& row)
    : ID(row.Text(0)),
      name_key(row.Text(1)),
      requiredBench(row.Text(2)),
      unlockResource(row.Text(3)),
      resultCount(row.Int(4)),
      materialsRaw(row.Text(5))
{}

WeaponFormulaConfig::WeaponFormulaConfig(const ConfigRow& row)
    : CraftFormulaConfig(row),
      quality_2(row.Text(6)),
      quality_3(row.Text(7)),
      quality_4(row.Text(8)),
      quality_5(row.Text(9)),
      quality_6(row.Text(10))
{}

ItemConfig::ItemConfig(const ConfigRow& row)
    : ID(row.Text(0)),
      annotation(row.Text(1)),
      category(row.Text(2)),
      unlockResource(row.Text(3)),
      resultCount(row.Int(4)),
      modifiers(row.Text(5)),
      weight(row.Float(6)),
      tags(Text::Split(row.Text(7), "|")),
      maxDurability(row.Float(8)),
      durabilityLossRate(row.Float(9)),
      defaultQuality(row.Int(10)),
      price(row.Int(11)),
      useSpeed(row.Float(12))
{}

DropConfig::DropConfig(const ConfigRow& row)
    : ID(row.Text(0)),
      name_key(row.Text(1)),
      mapName(row.Text(2)),
      startLevel(row.Int(3)),
      endLevel(row.Int(4)),
      dropRatio(row.Float(5)),
      isDrawings(row.Bool(6)),
      desc(row.Text(7))
{}

FoodConfig::FoodConfig(const ConfigRow& row)
    : ID(row.Text(0)), name_key(row.Text(1)), recipe(row.Text(2)), craftTime(row.Text(3)), effects(row.Text(4))
{}

} // namespace ringpath::game
