/*
 * Reduces a hit's damage while the wearer's health is under a fixed share of its maximum.
 * Initialize stores the reduction and binds to the battle, and OnHit then checks the current
 * health at every hit, so the effect comes and goes with no state to reset.
 */
#include "game/effects/runes/UnyieldingRuneEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Battle.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/stats/CharacterData.h"
#include "game/effects/runes/RuneValues.h"

namespace ringpath::game {

namespace {
constexpr float LowHealth = 0.2f;
}

void UnyieldingRuneEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    damageReduction = ReadNumber(RuneValues(modifiers, "Unyielding", item).first, 0, 100, 0, "N") / 100;
    BindToOwnerBattle();
}

void UnyieldingRuneEffect::OnBindBattle(Battle& battle)
{
    battle.uOnGetAttack.Add(this, &UnyieldingRuneEffect::OnHit);
}

void UnyieldingRuneEffect::OnHit(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease>)
{
    const CharacterData* data = OwnerData();
    // The maximum is tested before it is used as a divisor. The limit itself is excluded: 20 of
    // 100 health gets no reduction, while at 19 and N = 30 a hit of 50 becomes 35.
    if (!message || !data || data->MaxHealth() <= 0 || data->Health() / data->MaxHealth() >= LowHealth)
        return;
    message->damage *= 1 - damageReduction;
    Log::Info(Format("💪 不屈符文：生命低于20%，减伤{0:F0}%", damageReduction * 100));
}

RINGPATH_EQUIPMENT_EFFECT(UnyieldingRuneEffect)

} // namespace ringpath::game
