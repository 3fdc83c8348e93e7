/*
 * Applies a permanent pair of stat changes whose stats, keys and texts come from the derived class
 * through Traded. Initialize must read both numbers before it calls ApplyBonus, which uses the
 * stored fractions.
 */
#include "game/effects/runes/StatTradeRuneEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/effects/runes/RuneValues.h"

namespace ringpath::game {

void StatTradeRuneEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    const auto [n, m] = RuneValues(modifiers, Traded().entryName, item);
    bonus = ReadNumber(n, 0, 10000, 0, "N") / 100;
    penalty = ReadNumber(m, 0, 100, 0, "M") / 100;
    ApplyBonus();
}

void StatTradeRuneEffect::ApplyBonus()
{
    if (!OwnerData())
        return;
    const Trade& trade = Traded();
    // The second component is the relative share, the first the flat one. The penalty is stored
    // positive and negated here, so M = 20 becomes -0.2.
    AddStat(trade.raised, std::string(trade.raisedKey), Vector2(0, bonus));
    AddStat(trade.lowered, std::string(trade.loweredKey), Vector2(0, -penalty));
    ShowLabel(std::string(trade.raisedKey), Format(trade.label, bonus * 100));
    Log::Info(Format(trade.log, bonus * 100, penalty * 100));
}

RINGPATH_REGISTER(StatTradeRuneEffect)

} // namespace ringpath::game
