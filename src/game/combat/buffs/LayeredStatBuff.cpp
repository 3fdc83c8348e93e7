/*
 * Turns a list of layer timers into one flat stat modifier. Applications append layers and holder
 * actions age them; both then go through `AfterChange`, which derives the level, the longest time
 * left and the modifier from `layerRounds`. The `Kind` row supplies the stat, the wording and the
 * modifier pattern.
 */
#include "game/combat/buffs/LayeredStatBuff.h"

#include "engine/core/Format.h"
#include "game/combat/stats/CharacterDataEx.h"

namespace ringpath::game {

RINGPATH_REGISTER(LayeredStatBuff)

const LayeredStatBuff::Kind LayeredStatBuff::Haste{"加速", "加速Buff", PropertyType::AttackSpeed, "AttackSpeed:+{0}",
                                                   false};
const LayeredStatBuff::Kind LayeredStatBuff::Slow{"减速", "减速Buff", PropertyType::AttackSpeed, "AttackSpeed:-{0}",
                                                  true};
const LayeredStatBuff::Kind LayeredStatBuff::Weaken{"虚弱", "虚弱Buff", PropertyType::Attack, "Attack:-{0}", true};

// The row is kept by reference, so it must outlive the buff; the static rows above do.
LayeredStatBuff::LayeredStatBuff(const Kind& kind)
    : Buff(Traits{.countsRounds = true, .endsWithBattle = true, .harmful = kind.harmful}),
      modifierKey(kind.modifierKey),
      kind(kind)
{}

std::string LayeredStatBuff::BuffDescription() const
{
    if (layerRounds.empty())
        return Format("{0}{1}", kind.word, level);
    std::string rounds;
    for (const int each : layerRounds)
        rounds += (rounds.empty() ? "" : "/") + Format("{0}", each);
    return Format("{0}{1} ({2}回合)", kind.word, level, rounds);
}

void LayeredStatBuff::ReFlush(Ref<Body> from, int addLevel, float lifeTime, float)
{
    fromBody = from;
    isFreshlyMade = false;
    // A negative `addLevel` is raised to 0, as it would otherwise turn into a huge count. Layers
    // {1} with `addLevel` 2 and `lifeTime` 3 become {1, 3, 3}, which is level 3.
    layerRounds.insert(layerRounds.end(), std::max(addLevel, 0), RoundHalfEven(lifeTime));
    AfterChange();
    AnnounceChange();
}

void LayeredStatBuff::OnHolderAction()
{
    // Walking from the back lets `erase` hand back an iterator whose next decrement lands on the
    // layer not yet aged. {1, 3, 3} becomes {2, 2}.
    for (auto layer = layerRounds.end(); layer != layerRounds.begin();) {
        --layer;
        if (--*layer <= 0)
            layer = layerRounds.erase(layer);
    }
    if (layerRounds.empty()) {
        AfterChange();
        RemoveFromHolder();
        return;
    }
    AfterChange();
    AnnounceChange();
}

void LayeredStatBuff::OnBattleEnd()
{
    if (isDestroyed)
        return;
    layerRounds.clear();
    RemoveFromHolder();
}

void LayeredStatBuff::OnRemove()
{
    RemoveEffect();
    Buff::OnRemove();
}

void LayeredStatBuff::AfterChange()
{
    level = static_cast<int>(layerRounds.size());
    remainingRounds = layerRounds.empty() ? 0 : *std::ranges::max_element(layerRounds);
    // The old modifier comes off first, so that the new total replaces it instead of adding to it:
    // three layers of slow write "AttackSpeed:-3" once.
    RemoveEffect();
    if (!layerRounds.empty())
        ApplyEffect();
}

void LayeredStatBuff::ApplyEffect()
{
    if (CharacterData* data = HolderData())
        CharacterDataEx::ApplyModifiers(*data, modifierKey, Format(kind.modifierPattern, layerRounds.size()));
}

void LayeredStatBuff::RemoveEffect()
{
    if (CharacterData* data = HolderData())
        CharacterDataEx::RemoveModifiers(*data, modifierKey, {kind.stat});
}

} // namespace ringpath::game
