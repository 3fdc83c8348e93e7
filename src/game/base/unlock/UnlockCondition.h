#pragma once

#include "engine/core/Fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

struct BuildFormulaConfig;
struct CraftFormulaConfig;
struct WeaponFormulaConfig;

/// One condition of a table row's `unlockResource`: "材料:item", "建筑:name[_level]", "图纸:blueprint" or
/// "完成任务:quest". `level` is the building level that "建筑" asks for, and 1 for every other type.
struct UnlockCondition {
    std::string type;
    std::string value;
    int level = 1;
    RINGPATH_RECORD(UnlockCondition, type, value, level)

    friend bool operator==(const UnlockCondition&, const UnlockCondition&) = default;
};

/// The grammar of unlock texts: conditions joined by '+', each a type and a value split by ':'.
class UnlockConditionExtensions {
public:
    static constexpr char ConditionSplitter = '+';
    static constexpr char TypeValueSplitter = ':';

    static constexpr std::string_view MaterialType = "材料";
    static constexpr std::string_view BuildingType = "建筑";
    static constexpr std::string_view BlueprintType = "图纸";
    static constexpr std::string_view QuestType = "完成任务";

    /// Blank text means no condition. Pieces without both a type and a value are skipped without a word; a part
    /// after the second is ignored. In the order written.
    static std::vector<UnlockCondition> ParseConditions(std::string_view raw);
    /// A missing row has no conditions.
    static std::vector<UnlockCondition> GetUnlockConditions(const CraftFormulaConfig* row);
    static std::vector<UnlockCondition> GetUnlockConditions(const BuildFormulaConfig* row);
    static std::vector<UnlockCondition> GetUnlockConditions(const WeaponFormulaConfig* row);
    static bool AutoUnlocked(const BuildFormulaConfig* row) { return GetUnlockConditions(row).empty(); }

    /// "name_N" as the name and N, when the last '_' stands after the first character and a whole number follows it
    /// (spaces and a sign allowed); otherwise the whole text at level 1. Building row IDs split the same way.
    static std::pair<std::string, int> SplitLevel(std::string_view id);
};

} // namespace ringpath::game
