/*
 * Turns the wearer's critical hits into another action with the same skill on the same target. The
 * modifier string is not read, since there is no number to set; Initialize only stores the owner
 * and binds to the battle. There is no roll either: the crit flag and the shared eligibility test
 * decide.
 */
#include "game/effects/hits/CritComboEffect.h"

#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/effects/hits/ExtraHits.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(CritComboEffect)

void CritComboEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string&, ItemPtr source)
{
    SetOwner(body, wearer, std::move(source));
    BindToOwnerBattle();
}

std::optional<EffectValueInfo> CritComboEffect::GetValueInfo() const
{
    return EffectValueInfo{"暴击连击", "100%", Color(1, 0.5f, 0.2f, 1)};
}

void CritComboEffect::OnBindBattle(Battle& battle)
{
    battle.mOnMakeAttack.Add(this, &CritComboEffect::OnMakeAttack);
}

void CritComboEffect::OnMakeAttack(Ref<SkillRelease> sender, Ref<Body> target,
                                   const std::shared_ptr<AttackDamageMessage>& hit)
{
    // The message is tested for null before its crit flag is read; the sender and target are
    // checked inside MayStartCombo.
    if (!owner || !hit || !hit->isCrit || !extrahits::MayStartCombo(*owner, sender.Get(), target.Get()))
        return;
    extrahits::StartCombo(owner, *sender, target, "暴击连击!", Color(1, 0.5f, 0.2f, 1), "⚔️ 暴击连击触发：再次攻击 ");
}

} // namespace ringpath::game
