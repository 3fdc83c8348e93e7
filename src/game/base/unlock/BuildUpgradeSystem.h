#pragma once

#include "engine/core/Ordered.h"

#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

/// One level of a building, as the building table's row "name" (level 1) or "name_level" gives it.
struct BuildUpgradeFormula {
    std::string buildName;
    int targetLevel = 1;
    std::string unlockResource;
    std::string costRaw;
    std::string note;
};

/// The building table as a lookup by building name and level, and the rules by which every screen with an upgrade
/// control decides what it shows. The level itself is raised by `BuildController::UpgradeBuild`.
class BuildUpgradeSystem {
public:
    /// Reads the table anew; every query reads it first when it has not been read.
    static void Init();
    /// As `UnlockConditionExtensions::SplitLevel`.
    static void ParseBuildId(std::string_view id, std::string& buildName, int& level);

    static const BuildUpgradeFormula* GetUpgradeFormula(std::string_view buildName, int targetLevel);
    /// 1 for a name without rows.
    static int GetMaxLevel(std::string_view buildName);
    /// In ascending level.
    static std::vector<BuildUpgradeFormula> GetAllFormulas(std::string_view buildName);
    static std::vector<std::string> GetAllBuildNames();
    static bool CanUpgrade(std::string_view buildName, int currentLevel);

    /// The building row of the level after `currentLevel`: "name_level".
    static std::string NextLevelId(std::string_view buildName, int currentLevel);
    /// The row of the next level of the building as it stands in the base, when that upgrade exists and the screens
    /// may show it; empty for a building that does not stand, stands at its top level, or whose upgrade is hidden.
    static std::string VisibleUpgradeId(std::string_view buildName);
};

} // namespace ringpath::game
