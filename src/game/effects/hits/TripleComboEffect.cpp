/*
 * Joins the wearer's hits and its actions, two separate events, into one follow-up combo. A hit at
 * combo depth 1 stores its skill and target, and the owner's next action passes them to
 * TriggerCombo on the AI. The pending count links the two steps, and without an AI neither does
 * anything.
 */
#include "game/effects/hits/TripleComboEffect.h"

#include "engine/core/Log.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/SpeedAutoAI.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/effects/hits/ExtraHits.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(TripleComboEffect)

void TripleComboEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string&, ItemPtr)
{
    SetOwner(body, wearer, nullptr);
    speedAI = owner ? extrahits::AIOf(*owner) : nullptr;
    ListenToBattleCreated();
    ListenToOwnerActions();
    BindToOwnerBattle();
    if (owner)
        ShowLabel(LabelKey, "超速符文 连击×3");
    Log::Info("[TripleComboEffect] 初始化: 连击额外触发1次");
}

void TripleComboEffect::OnBattleCreated()
{
    pendingExtraCombos = 0;
    speedAI = owner ? extrahits::AIOf(*owner) : nullptr;
}

void TripleComboEffect::OnBindBattle(Battle& battle)
{
    battle.mOnMakeAttack.Add(this, &TripleComboEffect::OnMakeAttack);
}

void TripleComboEffect::OnMakeAttack(Ref<SkillRelease> sender, Ref<Body> target,
                                     const std::shared_ptr<AttackDamageMessage>&)
{
    // The pending check keeps the first living target of the action: when the skill strikes three
    // bodies, the second and third hits change nothing.
    if (!sender || !(sender->fromBody == owner) || !target || !target->IsActiveLife() || !speedAI ||
        speedAI->ComboDepth != 1 || pendingExtraCombos != 0)
        return;
    lastComboSkill = sender->fromSkill;
    lastComboTargets = {target};
    pendingExtraCombos = 1;
    Log::Info("[TripleComboEffect] 检测到连击，准备额外触发1次");
}

void TripleComboEffect::OnOwnerAction()
{
    if (!speedAI)
        return;
    if (pendingExtraCombos > 0 && lastComboSkill && !lastComboTargets.empty()) {
        if (std::ranges::any_of(lastComboTargets, [](const Ref<Body>& each) { return each && each->IsActiveLife(); })) {
            // Spent before TriggerCombo runs, so a nested call of this method during the combo
            // finds nothing pending and cannot start it again.
            --pendingExtraCombos;
            extrahits::ShowOver(owner, "超速!", Color(0.5f, 1, 1, 1));
            speedAI->TriggerCombo(lastComboSkill, lastComboTargets);
            Log::Info("[TripleComboEffect] 触发额外连击");
            return;
        }
        // No stored target is still alive, so the recorded combo is dropped rather than aimed at
        // another body.
        Forget();
    }
    if (speedAI->ComboDepth == 0)
        Forget();
}

void TripleComboEffect::Forget()
{
    pendingExtraCombos = 0;
    lastComboSkill = nullptr;
    lastComboTargets.clear();
}

} // namespace ringpath::game
