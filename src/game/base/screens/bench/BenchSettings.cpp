/*
 * Looks up the ID behind a bench entry and decides, from a recipe's bench text, whether the opened
 * bench may make it.
 */
#include "game/base/screens/bench/BenchSettings.h"

#include "engine/core/Text.h"
#include "game/base/unlock/UnlockCondition.h"
#include "game/config/ConfigRecords.h"

namespace ringpath::game {

const std::string& BenchEntry::ID() const
{
    // Static, because the returned reference has to outlive the call.
    static const std::string none;
    return formula ? formula->ID : none;
}

BenchGate BenchGate::Parse(std::string_view requiredBench)
{
    auto [benchName, minLevel] = UnlockConditionExtensions::SplitLevel(requiredBench);
    return {std::move(benchName), minLevel};
}

bool BenchGate::Passes(std::string_view openingBench, int benchLevel) const
{
    return Text::EqualsIgnoreCase(benchName, openingBench) && benchLevel >= minLevel;
}

} // namespace ringpath::game
