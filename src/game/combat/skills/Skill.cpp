/*
 * Holds what skills share: the holder, the cooldown and the claim on the holder's `Special` state.
 * BeginSpecial takes the state and marks it with the skill's node name, HoldsSpecial checks that
 * mark, and EndSpecial gives back only what the skill still holds. OnAdd must come first, since it
 * stores the holder that the casting methods work on; without one they do nothing.
 */
#include "game/combat/skills/Skill.h"

#include "engine/animation/TrackEntry.h"
#include "engine/scene/Node.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/animation/AnimEventData.h"
#include "game/combat/animation/BodyAnimator.h"
#include "game/hub/GameContent.h"

namespace ringpath::game {

RINGPATH_REGISTER(Skill)

Skill::Skill() = default;

void Skill::OnAdd(int, Ref<Body> body)
{
    self = body;
}

void Skill::OnRemove() {}

void Skill::OnInit(const SkillData& data)
{
    skillData = data;
    cd = framework::Countdown(skillInfo.cdInterval);
    // Half the cooldown is already spent at the start: an interval of 8 leaves 4 before the first
    // cast.
    cd.SetTimeLeft(skillInfo.cdInterval / 2);
    castTime = framework::Countdown(skillInfo.castTime);
}

bool Skill::OfferedTargets(const BodyList& targets, BodyList& retTargets) const
{
    retTargets = targets;
    if (skillInfo.useType == 施法类型::被动能力 || skillInfo.useType == 施法类型::冷却结束即可施法)
        return true;
    return !targets.empty() && targets.front() && targets.front()->IsActiveLife();
}

void Skill::OnDestroy()
{
    BattleContent& battle = GameContent::battleContent();
    battle.UOnActionComplete.RemoveAll(this);
    battle.UOnEndBattle.RemoveAll(this);
}

float Skill::HolderAttack() const
{
    const Ref<Character> character = self ? self->character() : nullptr;
    return character ? character->data.Attack() : 0;
}

bool Skill::BeginSpecial()
{
    const Ref<Battle> battle = self ? self->battle() : nullptr;
    // The cooldown is tested first, so the battle is not asked to change state while it still
    // runs.
    if (!cd.IfCountdownOverThenFlush() || !battle || !battle->TrySwitchState(HeroState::Special))
        return false;
    battle->SetCurrentStateSpecialFlag(GetNode()->Name());
    return true;
}

bool Skill::HoldsSpecial() const
{
    const Ref<Battle> battle = self ? self->battle() : nullptr;
    // Skills are told apart by node name alone, so those of one holder need different names. A
    // dead holder counts as not holding, which keeps EndSpecial from forcing it to idle.
    return battle && battle->GetCurrentStateSpecialFlag() == GetNode()->Name() &&
           battle->GetCurrentState() == HeroState::Special && self->IsActiveLife();
}

void Skill::EndSpecial()
{
    if (!HoldsSpecial())
        return;
    const Ref<Battle> battle = self->battle();
    battle->ForcedSwitchState(HeroState::Idle);
    battle->SetCurrentStateSpecialFlag("");
}

std::shared_ptr<engine::TrackEntry> Skill::PlayCastAnim(const std::string& name, bool loop, float timeScale,
                                                        std::shared_ptr<AnimEventData> events, float& length)
{
    length = 0;
    const Ref<BodyAnimator> animator = self ? self->GetNode()->Get<BodyAnimator>() : nullptr;
    if (!animator)
        return nullptr;
    return animator->PlayAnim(name, loop, length, timeScale, true, BodyAnimator::NoInterval, std::move(events));
}

} // namespace ringpath::game
