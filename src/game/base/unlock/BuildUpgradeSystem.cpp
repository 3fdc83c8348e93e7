/*
 * Turns the building table's rows into a lookup by name and level, and answers upgrade questions
 * from it. The lookup sits in the Store and is built on the first query, or anew by Init; the
 * queries reach it through Formulas, mostly by way of LevelsOf. VisibleUpgradeId joins it with the
 * level of the building that stands in the base and with the unlock rules.
 */
#include "game/base/unlock/BuildUpgradeSystem.h"

#include "engine/core/Store.h"
#include "game/base/BuildController.h"
#include "game/base/unlock/BuildUnlockSystem.h"
#include "game/config/DataManager.h"
#include "game/hub/GameContent.h"

#include <algorithm>
#include <map>
#include <optional>

namespace ringpath::game {
namespace {

/// Building name to its levels; absent until first read.
struct UpgradeTable {
    std::optional<OrderedMap<std::string, std::map<int, BuildUpgradeFormula>>> formulas;
};

const OrderedMap<std::string, std::map<int, BuildUpgradeFormula>>& Formulas()
{
    // Init fills this same stored table, so the reference is still the right one after the call
    // and the optional is engaged when it is dereferenced.
    UpgradeTable& table = Store::Get<UpgradeTable>();
    if (!table.formulas)
        BuildUpgradeSystem::Init();
    return *table.formulas;
}

const std::map<int, BuildUpgradeFormula>* LevelsOf(std::string_view buildName)
{
    const auto& formulas = Formulas();
    const auto found = formulas.find(buildName);
    return found == formulas.end() ? nullptr : &found->second;
}

} // namespace

void BuildUpgradeSystem::Init()
{
    // emplace drops the former table before the new one is filled, so pointers that
    // GetUpgradeFormula handed out earlier must not be used after another Init.
    auto& formulas = Store::Get<UpgradeTable>().formulas.emplace();
    for (const auto& [id, row] : DataManager::BuildFormulaConfigData()) {
        // The ID carries both keys: "Forge_3" files under "Forge" at level 3, plain "Forge" under
        // "Forge" at level 1. When two IDs give the same pair, such as "Forge" and "Forge_1", the
        // row read later replaces the earlier one.
        auto [name, level] = UnlockConditionExtensions::SplitLevel(id);
        formulas[name].insert_or_assign(level, BuildUpgradeFormula{.buildName = name,
                                                                   .targetLevel = level,
                                                                   .unlockResource = row->unlockResource,
                                                                   .costRaw = row->costRaw,
                                                                   .note = row->note});
    }
}

void BuildUpgradeSystem::ParseBuildId(std::string_view id, std::string& buildName, int& level)
{
    std::tie(buildName, level) = UnlockConditionExtensions::SplitLevel(id);
}

// The pointer leads into the stored table, so it holds until the next Init. Null stands for an
// unknown name as well as for a level without a row.
const BuildUpgradeFormula* BuildUpgradeSystem::GetUpgradeFormula(std::string_view buildName, int targetLevel)
{
    const std::map<int, BuildUpgradeFormula>* levels = LevelsOf(buildName);
    if (!levels)
        return nullptr;
    const auto found = levels->find(targetLevel);
    return found == levels->end() ? nullptr : &found->second;
}

int BuildUpgradeSystem::GetMaxLevel(std::string_view buildName)
{
    const std::map<int, BuildUpgradeFormula>* levels = LevelsOf(buildName);
    // The inner map is sorted by level, so its last key is the highest one.
    return levels && !levels->empty() ? levels->rbegin()->first : 1;
}

std::vector<BuildUpgradeFormula> BuildUpgradeSystem::GetAllFormulas(std::string_view buildName)
{
    std::vector<BuildUpgradeFormula> all;
    if (const std::map<int, BuildUpgradeFormula>* levels = LevelsOf(buildName))
        for (const auto& [level, formula] : *levels)
            all.push_back(formula);
    return all;
}

std::vector<std::string> BuildUpgradeSystem::GetAllBuildNames()
{
    std::vector<std::string> names;
    for (const auto& [name, levels] : Formulas())
        names.push_back(name);
    return names;
}

bool BuildUpgradeSystem::CanUpgrade(std::string_view buildName, int currentLevel)
{
    // Looks for exactly the next level, so a gap ends the upgrades: with rows for 1, 2 and 4, a
    // building at level 2 cannot be upgraded although GetMaxLevel gives 4.
    return GetUpgradeFormula(buildName, currentLevel + 1) != nullptr;
}

std::string BuildUpgradeSystem::NextLevelId(std::string_view buildName, int currentLevel)
{
    return fmt::format("{0}_{1}", buildName, currentLevel + 1);
}

std::string BuildUpgradeSystem::VisibleUpgradeId(std::string_view buildName)
{
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    // Without a build controller the level counts as 0, which the next test treats like a building
    // that does not stand.
    const int level = builds ? builds->GetBuildLevel(buildName) : 0;
    if (level <= 0 || !CanUpgrade(buildName, level))
        return {};
    std::string id = NextLevelId(buildName, level);
    const BuildUnlockSystem* unlocks = BuildUnlockSystem::Instance();
    // The unlock system can only hide an upgrade; while none lives, an existing next level is
    // shown.
    return !unlocks || unlocks->IsBuildUpgradeVisible(id) ? id : std::string();
}

} // namespace ringpath::game
