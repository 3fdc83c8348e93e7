/*
 * Parses the unlock text of a table row into conditions. ParseConditions cuts the text at '+',
 * then each piece at ':', and hands building values to SplitLevel to part the name from the level.
 * The three GetUnlockConditions overloads share one template that reads the row's unlockResource.
 */
#include "game/base/unlock/UnlockCondition.h"

#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "game/config/ConfigRecords.h"

namespace ringpath::game {
namespace {

/// Splits on one character, dropping empty pieces but keeping pieces of spaces.
std::vector<std::string_view> Pieces(std::string_view text, char splitter)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // The step past the splitter ends the loop: without another splitter, end is the text's size
    // and start becomes one more. For "a++b" the starts are 0, 2, 3 and 5; the one at 2 gives an
    // empty piece, which is dropped.
    while (start <= text.size()) {
        const size_t end = std::min(text.find(splitter, start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

template <class Row>
std::vector<UnlockCondition> ConditionsOf(const Row* row)
{
    return row ? UnlockConditionExtensions::ParseConditions(row->unlockResource) : std::vector<UnlockCondition>{};
}

} // namespace

std::vector<UnlockCondition> UnlockConditionExtensions::ParseConditions(std::string_view raw)
{
    std::vector<UnlockCondition> conditions;
    if (Text::IsBlank(raw))
        return conditions;
    for (const std::string_view piece : Pieces(raw, ConditionSplitter)) {
        const std::vector<std::string_view> parts = Pieces(piece, TypeValueSplitter);
        if (parts.size() < 2)
            continue;
        UnlockCondition& condition =
            conditions.emplace_back(UnlockCondition{.type = Text::Trim(parts[0]), .value = Text::Trim(parts[1])});
        // Both halves are trimmed by now, so spaces around the type do not hide a building
        // condition. "材料:Ore_2+建筑:Forge_2" gives the material "Ore_2" at level 1 and the building
        // "Forge" at level 2: other types keep an underscore and number as part of the name.
        if (condition.type == BuildingType)
            std::tie(condition.value, condition.level) = SplitLevel(condition.value);
    }
    return conditions;
}

std::vector<UnlockCondition> UnlockConditionExtensions::GetUnlockConditions(const CraftFormulaConfig* row)
{
    return ConditionsOf(row);
}

std::vector<UnlockCondition> UnlockConditionExtensions::GetUnlockConditions(const BuildFormulaConfig* row)
{
    return ConditionsOf(row);
}

std::vector<UnlockCondition> UnlockConditionExtensions::GetUnlockConditions(const WeaponFormulaConfig* row)
{
    return ConditionsOf(row);
}

std::pair<std::string, int> UnlockConditionExtensions::SplitLevel(std::string_view id)
{
    // Searching from the end lets names contain underscores: "Big_Forge_3" gives "Big_Forge" and
    // 3. "Big_Forge" has no number after its last underscore and "_3" has no name before it, so
    // both stay whole at level 1.
    const size_t underscore = id.rfind('_');
    if (underscore != std::string_view::npos && underscore > 0)
        if (const std::optional<int> level = ParseInt(id.substr(underscore + 1)))
            return {std::string(id.substr(0, underscore)), *level};
    return {std::string(id), 1};
}

} // namespace ringpath::game
