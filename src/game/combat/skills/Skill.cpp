#include "game/combat/skills/Skill.h"

#include "engine/scene/Node.h"
#include "game/combat/Body.h"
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
    cd.SetTimeLeft(skillInfo.cdInterval / 2);
    castTime = framework::Countdown(skillInfo.castTime);
}

bool Skill::TryFindTarget(const BodyList& targets, BodyList& retTargets)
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

} // namespace ringpath::game
