/*
 * Gathers the damage reductions of several worn sources in one effect and applies their combined
 * share to hits from outside the wearer's camp. Initialize records the first source through
 * AddSource and then binds to the battle; later sources only change the list. The combined share
 * is worked out anew from that list for each hit and each display, so adding or removing a source
 * takes effect at once with no cached total to update.
 */
#include "game/effects/defensive/DamageReductionEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/effects/defensive/GatheredSources.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(DamageReductionEffect)

namespace {

/// A source's reduction as a fraction, or none for an entry that does not match.
std::optional<float> ReadReduction(const EquipmentEffect& effect, const EffectSource& source)
{
    static const Regex pattern(EquipmentEffect::WithNameBoundary(R"(DamageReduction:([\d.]+(?:\([+\-]?[\d.]+\))?))"));
    const std::optional<Match> match = pattern.Search(source.modifiers);
    if (!match)
        return std::nullopt;
    // The captured group includes a parenthesised increment, as in "10(+1)", so the quality growth
    // is applied before the percentage is limited to 0 to 100.
    const float percent = EquipmentEffect::ParseValueWithQuality((*match)[1], source.item);
    return effect.ReadNumber(percent, 0, 100, 0, "DamageReduction") / 100;
}

} // namespace

void DamageReductionEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    // The item is not moved here, because the source record on the next line still needs it.
    SetOwner(body, wearer, source);
    AddSource({modifiers, std::move(source)});
    BindToOwnerBattle();
}

bool DamageReductionEffect::AddSource(const EffectSource& source)
{
    // A source without a readable entry leaves no record, yet the result is still true. The log
    // follows the push, so its total includes the new source.
    if (const std::optional<float> reduction = ReadReduction(*this, source)) {
        sources.push_back({source, *reduction});
        Log::Info("[DamageReductionEffect] 添加减伤 {:.1f}%, 当前总减伤: {:.1f}%", *reduction * 100, Combined() * 100);
    }
    return true;
}

bool DamageReductionEffect::RemoveSource(const EffectSource& source)
{
    // The item and modifier string must equal those given to AddSource, or the record stays.
    EraseGatheredSource(sources, source);
    return true;
}

// Multiplies the shares that each reduction lets through: 50% and 20% keep 0.5 * 0.8 = 0.4, which
// gives a reduction of 0.6. An empty list gives 0.
float DamageReductionEffect::CalculateDiminishingReturn(std::span<const float> reductions)
{
    float kept = 1;
    for (const float reduction : reductions)
        kept *= 1 - std::clamp(reduction, 0.0f, 1.0f);
    return 1 - kept;
}

float DamageReductionEffect::Combined() const
{
    std::vector<float> reductions;
    reductions.reserve(sources.size());
    for (const Source& each : sources)
        reductions.push_back(each.reduction);
    return CalculateDiminishingReturn(reductions);
}

void DamageReductionEffect::OnBindBattle(Battle& battle)
{
    battle.uOnGetAttack.Add(this, &DamageReductionEffect::OnGetAttack);
}

void DamageReductionEffect::OnGetAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> sender)
{
    const Ref<Body> attacker = sender ? sender->fromBody : nullptr;
    // The handler stays subscribed after the last source is removed, so an empty list has to be
    // passed over here.
    if (attacker == owner || (attacker && attacker->Camp() == owner->Camp()) || sources.empty())
        return;
    const float combined = Combined();
    if (combined <= 0 || message->damage <= 0)
        return;
    const float before = message->damage;
    message->damage = (1 - combined) * before;
    Log::Info("🛡️ 减伤效果：减少{:.1f}%伤害，{:.0f} -> {:.0f}", combined * 100, before, message->damage);
}

std::optional<EffectValueInfo> DamageReductionEffect::GetValueInfo() const
{
    if (sources.empty())
        return std::nullopt;
    return EffectValueInfo{"减伤", Format("{0:F1}%", Combined() * 100), Color(0.6f, 0.4f, 0.2f, 1)};
}

} // namespace ringpath::game
