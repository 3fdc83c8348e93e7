/*
 * Keeps lists of number tuples, one list for each kind of on-hit source, and turns them into buffs
 * when the battle reports an attack. The Parse methods only read modifier text and store nothing;
 * the Add and Remove methods change the lists, and the two Hear methods walk them. Applying goes
 * through one helper that either refreshes a buff already on the body or adds a new one, and
 * reports which, so that the log line fits.
 */
#include "game/effects/itembuffs/OnHitEffectBuff.h"

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/buffs/Buff.h"
#include "game/combat/skills/SkillRelease.h"

#include <algorithm>

namespace ringpath::game {
namespace {

template <std::size_t N>
std::optional<std::array<int, N>> ParseNumbers(const Regex& pattern, std::string_view modifiers)
{
    if (modifiers.empty())
        return std::nullopt;
    const std::optional<Match> match = pattern.Search(modifiers);
    if (!match)
        return std::nullopt;
    std::array<int, N> numbers{};
    // Group 0 is the whole match, so the numbers start at group 1, and the pattern must have at
    // least N groups. BurnOnHit:+30(+5)+4 gives {30, 4}. A number that cannot be parsed becomes 0
    // and does not discard the others.
    for (std::size_t index = 0; index < N; ++index)
        numbers[index] = ParseInt((*match)[static_cast<int>(index) + 1]).value_or(0);
    return numbers;
}

template <std::size_t N>
void RemoveFirst(std::vector<std::array<int, N>>& list, const std::array<int, N>& tuple)
{
    // Erases a single equal entry, so when two items gave the same numbers, taking one off leaves
    // the other's source working. A tuple that is not in the list changes nothing.
    if (const auto found = std::ranges::find(list, tuple); found != list.end())
        list.erase(found);
}

/// Refreshes the buff of that kind on the body or adds it; false when the body refused a new one.
bool Apply(const Ref<Body>& from, const Ref<Body>& to, BuffID id, int level, float lifeTime, float damage,
           bool& refreshed)
{
    // A buff of this kind already on the body is updated in place. This path does not go through
    // AddBuff, so the added-buff notification is raised here by hand.
    if (const Ref<Buff> present = to->HasBuff(id)) {
        present->ReFlush(from, level, lifeTime, damage);
        to->InvokeAddBuff(id, present);
        refreshed = true;
        return true;
    }
    refreshed = false;
    return static_cast<bool>(to->AddBuff(from, id, level, lifeTime, damage, nullptr, true, true, -1, nullptr));
}

} // namespace

std::optional<OnHitEffectBuff::Pair> OnHitEffectBuff::ParseBurnOnHit(std::string_view modifiers)
{
    static const Regex pattern(WithNameBoundary(BurnOnHitPattern));
    return ParseNumbers<2>(pattern, modifiers);
}

std::optional<OnHitEffectBuff::Pair> OnHitEffectBuff::ParseWeakenOnHit(std::string_view modifiers)
{
    static const Regex pattern(WithNameBoundary(WeakenOnHitPattern));
    return ParseNumbers<2>(pattern, modifiers);
}

std::optional<OnHitEffectBuff::Pair> OnHitEffectBuff::ParseHasteOnHit(std::string_view modifiers)
{
    static const Regex pattern(WithNameBoundary(HasteOnHitPattern));
    return ParseNumbers<2>(pattern, modifiers);
}

std::optional<OnHitEffectBuff::Pair> OnHitEffectBuff::ParseSlowOnTakeDamage(std::string_view modifiers)
{
    static const Regex pattern(WithNameBoundary(SlowOnTakeDamagePattern));
    return ParseNumbers<2>(pattern, modifiers);
}

std::optional<OnHitEffectBuff::Pair> OnHitEffectBuff::ParseSlowOnHit(std::string_view modifiers)
{
    static const Regex pattern(WithNameBoundary(SlowOnHitPattern));
    return ParseNumbers<2>(pattern, modifiers);
}

// Both Poison and PoisonOnHit are accepted as the name. Poison:40:2:3 gives a chance of 40, 2
// stacks and 3 rounds, the same order that AddPoisonOnHitEffect takes.
std::optional<OnHitEffectBuff::Triple> OnHitEffectBuff::ParsePoisonOnHit(std::string_view modifiers)
{
    static const Regex pattern(WithNameBoundary(PoisonOnHitPattern));
    return ParseNumbers<3>(pattern, modifiers);
}

void OnHitEffectBuff::Initialize(Ref<Body> body, Ref<Hero> wearer)
{
    SetOwner(body, wearer, nullptr);
    BindToOwnerBattle();
}

void OnHitEffectBuff::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string&, ItemPtr)
{
    // The modifiers and the item are not read here: the lists are filled through the Add methods,
    // since this one object collects sources from several items.
    Initialize(body, wearer);
}

void OnHitEffectBuff::AddBurnEffect(int chance, int damage)
{
    burnEffects.push_back({chance, damage});
    Log::Info("🔥 添加点燃效果：{}%概率附加{}点/回合点燃", chance, damage);
}

void OnHitEffectBuff::RemoveBurnEffect(int chance, int damage)
{
    // The numbers must be the ones given to AddBurnEffect, because entries are found by value and
    // carry no link to their item. The other Remove methods work the same way.
    RemoveFirst(burnEffects, {chance, damage});
}

void OnHitEffectBuff::AddWeakenOnHitEffect(int stacks, int rounds)
{
    weakenOnHitEffects.push_back({stacks, rounds});
    Log::Info("💀 添加虚弱效果：攻击时对敌人施加{}层虚弱，持续{}回合", stacks, rounds);
}

void OnHitEffectBuff::RemoveWeakenOnHitEffect(int stacks, int rounds)
{
    RemoveFirst(weakenOnHitEffects, {stacks, rounds});
}

void OnHitEffectBuff::AddHasteOnHitEffect(int stacks, int rounds)
{
    hasteOnHitEffects.push_back({stacks, rounds});
    Log::Info("⚡ 添加加速效果：攻击后自身获得{}层加速，持续{}回合", stacks, rounds);
}

void OnHitEffectBuff::RemoveHasteOnHitEffect(int stacks, int rounds)
{
    RemoveFirst(hasteOnHitEffects, {stacks, rounds});
}

void OnHitEffectBuff::AddSlowOnTakeDamageEffect(int stacks, int rounds)
{
    slowOnTakeDamageEffects.push_back({stacks, rounds});
    Log::Info("🐢 添加减速效果：受伤时对攻击者施加{}层减速，持续{}回合", stacks, rounds);
}

void OnHitEffectBuff::RemoveSlowOnTakeDamageEffect(int stacks, int rounds)
{
    RemoveFirst(slowOnTakeDamageEffects, {stacks, rounds});
}

void OnHitEffectBuff::AddPoisonOnHitEffect(int chance, int stacks, int rounds)
{
    poisonOnHitEffects.push_back({chance, stacks, rounds});
    Log::Info("☠️ 添加毒伤效果：{}%概率附加{}层中毒", chance, stacks);
}

void OnHitEffectBuff::RemovePoisonOnHitEffect(int chance, int stacks, int rounds)
{
    RemoveFirst(poisonOnHitEffects, {chance, stacks, rounds});
}

void OnHitEffectBuff::AddSlowOnHitEffect(int stacks, int rounds)
{
    slowOnHitEffects.push_back({stacks, rounds});
    Log::Info("🐢 添加减速效果：攻击时对敌人施加{}层减速，持续{}回合", stacks, rounds);
}

void OnHitEffectBuff::RemoveSlowOnHitEffect(int stacks, int rounds)
{
    RemoveFirst(slowOnHitEffects, {stacks, rounds});
}

void OnHitEffectBuff::ClearEffects()
{
    // The five lists of pairs share a type and can be walked together; the poison list holds
    // triples, so it is cleared on its own.
    for (auto* list :
         {&burnEffects, &weakenOnHitEffects, &hasteOnHitEffects, &slowOnTakeDamageEffects, &slowOnHitEffects})
        list->clear();
    poisonOnHitEffects.clear();
}

bool OnHitEffectBuff::HasAnyEffect() const
{
    // A new kind of source needs its list named here and in ClearEffects, or it would go unnoticed
    // here and survive a clear there.
    return !burnEffects.empty() || !weakenOnHitEffects.empty() || !hasteOnHitEffects.empty() ||
           !slowOnTakeDamageEffects.empty() || !slowOnHitEffects.empty() || !poisonOnHitEffects.empty();
}

void OnHitEffectBuff::OnBindBattle(Battle& battle)
{
    battle.mOnMakeAttack.Add(this, &OnHitEffectBuff::HearMadeAttack);
    battle.mOnGetAttack.Add(this, &OnHitEffectBuff::HearTakenAttack);
}

void OnHitEffectBuff::HearMadeAttack(Ref<SkillRelease>, Ref<Body> target, const std::shared_ptr<AttackDamageMessage>&)
{
    // This guard also covers haste, so a hit that leaves its target dead gives the owner none.
    if (!target || !target->IsActiveLife() || !owner)
        return;
    const std::string& self = owner->BodyName();
    const std::string& other = target->BodyName();
    bool refreshed = false;
    // Each entry rolls for itself, and Apply runs only after a successful roll: a chance of 30
    // passes on 0 to 29. If two entries succeed on one hit, the second finds the buff of the first
    // and refreshes it. The lifetime is fixed at 3.
    for (const auto& [chance, damage] : burnEffects)
        if (Rng::Range(0, 100) < chance &&
            Apply(owner, target, BuffID::点燃, 0, 3, static_cast<float>(damage), refreshed))
            refreshed ? Log::Info("🔥 {} 对 {} 叠加点燃，{}点/回合", self, other, damage)
                      : Log::Info("🔥 {} 对 {} 施加点燃，{}点/回合，持续{}回合", self, other, damage, 3);
    // Weaken has no roll. The stacks travel as the buff's level and the rounds as its lifetime,
    // with no damage.
    for (const auto& [stacks, rounds] : weakenOnHitEffects)
        if (Apply(owner, target, BuffID::虚弱, stacks, static_cast<float>(rounds), 0, refreshed))
            refreshed ? Log::Info("💀 {} 对 {} 刷新虚弱，{}层，{}回合", self, other, stacks, rounds)
                      : Log::Info("💀 {} 对 {} 施加 {} 层虚弱，持续 {} 回合", self, other, stacks, rounds);
    // The owner is both source and receiver here, unlike in the other loops.
    for (const auto& [stacks, rounds] : hasteOnHitEffects)
        if (Apply(owner, owner, BuffID::加速, stacks, static_cast<float>(rounds), 0, refreshed))
            refreshed ? Log::Info("⚡ {} 刷新加速，{}层，{}回合", self, stacks, rounds)
                      : Log::Info("⚡ {} 获得 {} 层加速，持续 {} 回合", self, stacks, rounds);
    // Poison passes its stacks in the damage argument, while level and lifetime are 0.
    for (const auto& [chance, stacks, rounds] : poisonOnHitEffects)
        if (Rng::Range(0, 100) < chance &&
            Apply(owner, target, BuffID::中毒, 0, 0, static_cast<float>(stacks), refreshed))
            refreshed ? Log::Info("☠️ {} 对 {} 叠加中毒，+{}层", self, other, stacks)
                      : Log::Info("☠️ {} 对 {} 施加中毒，{}层", self, other, stacks);
    for (const auto& [stacks, rounds] : slowOnHitEffects)
        if (Apply(owner, target, BuffID::减速, stacks, static_cast<float>(rounds), 0, refreshed))
            refreshed ? Log::Info("🐢 {} 对 {} 刷新减速，{}层，{}回合", self, other, stacks, rounds)
                      : Log::Info("🐢 {} 对 {} 施加 {} 层减速，持续 {} 回合", self, other, stacks, rounds);
}

void OnHitEffectBuff::HearTakenAttack(Ref<SkillRelease> release, Ref<Body>, const std::shared_ptr<AttackDamageMessage>&)
{
    // The slow goes back to the body behind the release, so a missing release, or an attacker that
    // is no longer alive, ends the handling.
    const Ref<Body> attacker = release ? release->fromBody : nullptr;
    if (!attacker || !attacker->IsActiveLife() || !owner)
        return;
    bool refreshed = false;
    for (const auto& [stacks, rounds] : slowOnTakeDamageEffects)
        if (Apply(owner, attacker, BuffID::减速, stacks, static_cast<float>(rounds), 0, refreshed))
            refreshed ? Log::Info("🐢 {} 对 {} 刷新减速，{}层，{}回合", owner->BodyName(), attacker->BodyName(), stacks,
                                  rounds)
                      : Log::Info("🐢 {} 对 {} 施加 {} 层减速，持续 {} 回合", owner->BodyName(), attacker->BodyName(),
                                  stacks, rounds);
}

RINGPATH_REGISTER(OnHitEffectBuff)

} // namespace ringpath::game
