/*
 * Trades the wearer's health for damage on each of its attacks. Initialize reads the two
 * percentages as fractions and binds to the battle, whose attack event then calls OnAttack. The
 * handler pays first and raises the message's damage after, and does neither when the health is
 * too low.
 */
#include "game/effects/runes/SacrificeRuneEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/combat/stats/CharacterData.h"
#include "game/effects/runes/RuneValues.h"

namespace ringpath::game {

void SacrificeRuneEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    const auto [n, m] = RuneValues(modifiers, "Sacrifice", item);
    hpCostPercent = ReadNumber(n, 0, 100, 0, "N") / 100;
    dmgBonus = ReadNumber(m, 0, 10000, 0, "M") / 100;
    BindToOwnerBattle();
}

void SacrificeRuneEffect::OnBindBattle(Battle& battle)
{
    battle.uOnMakeAttack.Add(this, &SacrificeRuneEffect::OnAttack);
}

void SacrificeRuneEffect::OnAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> sender,
                                   Ref<Character>)
{
    // The sender test leaves attacks made by other bodies alone.
    const CharacterData* data = OwnerData();
    if (!message || !sender || sender->fromBody != owner || !data)
        return;
    const float cost = data->MaxHealth() * hpCostPercent;
    // Health equal to the cost is not enough, so the payment must leave something over. With 200
    // maximum health and N = 5 the cost is 10: at 10 health the attack goes out unpaid and
    // unboosted, at 11 it is paid and M = 30 multiplies the damage by 1.3.
    if (data->Health() <= cost)
        return;
    owner->character()->GetTrueDamage(nullptr, BuffID::none, cost, 真实伤害类型::普通伤害);
    message->damage *= 1 + dmgBonus;
    ShowFloatText(Format("献祭-{0:F0}", cost), Color(1, 0, 0, 1));
    Log::Info(Format("💀 献祭符文：消耗{0:F0}生命，伤害+{1:F0}%", cost, dmgBonus * 100));
}

RINGPATH_EQUIPMENT_EFFECT(SacrificeRuneEffect)

} // namespace ringpath::game
