/*
 * Counts the wearer's hits and turns the one that completes the count into a crit with extra
 * damage. Initialize reads the interval and the damage, then subscribes; OnMakeAttack advances
 * attackCount, which starts again from zero after a triggered hit and at battle start.
 */
#include "game/effects/strikes/CritOnNthEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Regex.h"
#include "game/combat/Battle.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillRelease.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(CritOnNthEffect)

void CritOnNthEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    static const Regex pattern(WithNameBoundary(R"(CritOnNth:(\d+):(\d+(?:\([+\-]?\d+\))?))"));
    SetOwner(body, wearer, std::move(source));
    if (const std::optional<Match> found = pattern.Search(modifiers)) {
        nthAttack = static_cast<int>(ReadNumber(ParseValueWithQuality((*found)[1], item), 0, 1000, 1, "暴击间隔"));
        critDamage = static_cast<int>(ReadNumber(ParseValueWithQuality((*found)[2], item), 0, 100000, 0, "暴击伤害"));
    }
    attackCount = 0;
    ListenToBattleStart();
    BindToOwnerBattle();
}

void CritOnNthEffect::OnBattleStart()
{
    attackCount = 0;
}

void CritOnNthEffect::OnBindBattle(Battle& battle)
{
    battle.uOnMakeAttack.Add(this, &CritOnNthEffect::OnMakeAttack);
}

void CritOnNthEffect::OnMakeAttack(const std::shared_ptr<AttackDamageMessage>& hit, Ref<SkillRelease> sender,
                                   Ref<Character>)
{
    // The increment stands last in the condition, so hits from other bodies never reach it. With
    // nthAttack 4, the counts 1, 2 and 3 return here and the fourth hit goes on.
    if (!hit || !sender || !(sender->fromBody == owner) || ++attackCount < nthAttack)
        return;
    hit->isCrit = true;
    hit->damage += static_cast<float>(critDamage);
    attackCount = 0;
    Log::Info(Format("💥 第{0}次攻击暴击效果触发：暴击+{1}伤害！", nthAttack, critDamage));
}

} // namespace ringpath::game
