/*
 * Weakens each hit that reaches the battle's incoming-attack event from anyone outside the
 * wearer's camp. Initialize reads the percentage and the stack count, then binds to the owner's
 * battle; from there OnEnemyAttack rewrites the damage in the shared message. No stacks are
 * counted during a fight: the product of the two fields is the whole reduction, and the value
 * shown is that same product.
 */
#include "game/effects/defensive/CurseEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillRelease.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(CurseEffect)

namespace {

/// More stacks than a curse can sensibly hold.
constexpr float maxCurseStacks = 100;

} // namespace

void CurseEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, std::move(source));
    // N and M are read only within the Curse entry itself.
    const std::vector<std::string_view> values = EntryValues(Entry(modifiers, "Curse"));
    if (!values.empty())
        reducePercent = ReadNumber(ParseValueWithQuality(values[0], item), 0, 100, 0, "Curse percent") / 100;
    // An entry with one value, such as "Curse:15", keeps the default of one stack, and a count of
    // 0 is raised to 1.
    if (values.size() > 1)
        maxStacks = std::max(1, static_cast<int>(ReadNumber(ParseValueWithQuality(values[1], item), 0, maxCurseStacks,
                                                            1, "Curse stacks")));
    BindToOwnerBattle();
    Log::Info("💀 [CurseEffect] 初始化: 减伤{}%, 最大{}层", reducePercent * 100, maxStacks);
}

void CurseEffect::OnBindBattle(Battle& battle)
{
    battle.uOnGetAttack.Add(this, &CurseEffect::OnEnemyAttack);
}

void CurseEffect::OnEnemyAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> sender)
{
    // A hit without a sender has no attacker, so it passes the camp test below and is reduced too.
    const Ref<Body> attacker = sender ? sender->fromBody : nullptr;
    if (attacker == owner || (attacker && attacker->Camp() == owner->Camp()))
        return;
    // With 15% and 2 stacks the factor is 1 - 0.15 * 2 = 0.7, so 100 damage becomes 70.
    message->damage *= 1 - reducePercent * static_cast<float>(maxStacks);
}

std::optional<EffectValueInfo> CurseEffect::GetValueInfo() const
{
    return EffectValueInfo{"诅咒", Format("敌人攻击-{0:F0}%", reducePercent * static_cast<float>(maxStacks) * 100),
                           Color(0.5f, 0.2f, 0.5f, 1)};
}

} // namespace ringpath::game
