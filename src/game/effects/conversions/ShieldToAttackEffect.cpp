/*
 * Turns the wearer's current shield into flat attack. Battle creation, owner actions and the
 * battle's attack event lead to RecalculateBonus, which reads the shield afresh and replaces the
 * source under EFFECT_KEY; the battle's end takes the source off. Until one of these hooks runs,
 * nothing is computed.
 */
#include "game/effects/conversions/ShieldToAttackEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/items/ItemInstance.h"

#include <cmath>

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(ShieldToAttackEffect)

void ShieldToAttackEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, std::move(source));
    static const Regex pattern(WithNameBoundary(R"(ShieldToAtk:(\d+(?:\.\d+)?)(?:\(\+(\d+(?:\.\d+)?)\))?)"));
    if (const std::optional<Match> match = pattern.Search(modifiers)) {
        // The growth counts the item's whole quality, with no default taken off.
        const float growth = ParseFloat((*match)[2]).value_or(0);
        // Without an item the growth adds nothing. ShieldToAtk:1(+0.5) on an item of quality 4
        // gives 1 + 0.5 × 4 = 3.
        const float quality = item ? static_cast<float>(item->quality) : 0;
        conversionRatio = ReadNumber(ParseFloat((*match)[1]).value_or(0) + growth * quality, 0, AttributeSet::MaxValue,
                                     0, "ShieldToAtk");
    }
    ListenToBattleCreated();
    ListenToOwnerActions();
    ListenToBattleEnd();
    BindToOwnerBattle();
    Log::Info("[ShieldToAttackEffect] 初始化: 每点护盾+{}攻击", conversionRatio);
}

void ShieldToAttackEffect::OnBindBattle(Battle& battle)
{
    battle.uOnMakeAttack.Add(this, &ShieldToAttackEffect::OnMakeAttack);
}

void ShieldToAttackEffect::OnMakeAttack(const std::shared_ptr<AttackDamageMessage>& /*message*/,
                                        Ref<SkillRelease> sender, Ref<Character> /*target*/)
{
    // The event belongs to the whole battle, so attacks sent by other bodies are passed over.
    if (sender && sender->fromBody == owner)
        RecalculateBonus();
}

void ShieldToAttackEffect::RecalculateBonus()
{
    if (!OwnerData())
        return;
    // Resets lastBonus as well, so that a lost shield leaves it at 0.
    RemoveBonus();
    const float shield = owner->character()->Shield.Value();
    // Rounded down: shield 25 at ratio 1.5 gives 37.5, so 37.
    const float bonus = std::floor(shield * conversionRatio);
    WriteBonus(PropertyType::Attack, EFFECT_KEY, bonus, "护盾转攻 攻击+{0:F0}");
    if (bonus > 0) {
        lastBonus = bonus;
        Log::Info("[ShieldToAttackEffect] 护盾{} → 攻击+{}", shield, bonus);
    }
}

void ShieldToAttackEffect::RemoveBonus()
{
    if (OwnerData())
        RemoveStat(PropertyType::Attack, EFFECT_KEY);
    lastBonus = 0;
}

} // namespace ringpath::game
