#include "game/combat/skills/support/VillageChiefMajestySkill.h"

#include "engine/core/Format.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"

namespace ringpath::game {

RINGPATH_REGISTER(VillageChiefMajestySkill)

VillageChiefMajestySkill::VillageChiefMajestySkill()
{
    duration = 3;
}

bool VillageChiefMajestySkill::TryFindTarget(const BodyList& targets, BodyList& retTargets)
{
    return OfferedTargets(targets, retTargets);
}

bool VillageChiefMajestySkill::CanCast(const BodyList& targets) const
{
    return !targets.empty() && targets.front() && targets.front()->IsActiveLife();
}

void VillageChiefMajestySkill::Apply(const BodyList& targets)
{
    // The share is of the attack as it stands, a running debuff of this skill included. That debuff is taken back
    // before the new one is laid, so that an earlier target keeps no loss that nobody counts any more.
    const Ref<Body> target = targets.front();
    const float reduction = target->character()->data.Attack() * attackReduction;
    RemoveBuff();
    targetBody = target;
    reducedAmount = reduction;
    targetBody->character()
        ->data.GetOrCreateAttribute(PropertyType::Attack)
        .Add(BuffKey(), Vector3(-reducedAmount, 0, 0));
}

void VillageChiefMajestySkill::Unapply(Ref<Body> body)
{
    body->character()->data.SafeRemoveAttribute(PropertyType::Attack, BuffKey());
    targetBody = nullptr;
}

std::string VillageChiefMajestySkill::Description() const
{
    return Format("村长威严 攻击-{0:F0}", reducedAmount);
}

std::string VillageChiefMajestySkill::CastLog() const
{
    return Format("👑 石溪村长释放村长威严，降低目标攻击{0:F0}，持续{1}回合", reducedAmount, duration);
}

std::string VillageChiefMajestySkill::EndLog() const
{
    return "👑 村长威严效果结束";
}

} // namespace ringpath::game
