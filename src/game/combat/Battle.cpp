/*
 * Runs the fighting side of a body: its state machine, the sources that hold it stiff, and the
 * handling of each hit it takes. OnCreate hooks the component into the body's events, and
 * OnDestroy undoes this. GetAttack carries one shared message through crit, dodge, thorns, the
 * listeners of both sides, the character and equipment wear. Thorns hits go back out through the
 * skill release pool one depth further on, and that depth keeps them from setting off thorns in
 * turn.
 */
#include "game/combat/Battle.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "framework/random/OtherToolWeights.h"
#include "framework/tasks/StartCoroutineSimple.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/combat/skills/SkillReleasePool.h"
#include "game/hero/Hero.h"
#include "game/hero/WolfTalentEffectSystem.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/items/DurabilitySystem.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/camera/CameraManager.h"
#include "game/presentation/effects/GraphicEffectManager.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(Battle)

namespace {

// Indexed by the value of DamageLocation, so the order here must follow that enum; the names are
// used for the log.
constexpr std::array<std::string_view, 4> LocationNames{"Head", "Body", "Legs", "Hands"};

} // namespace

Ref<Body> Battle::body() const
{
    // Looked up on first use and then kept; while no body is found, every call looks again.
    if (!_body)
        _body = GetNode()->Get<Body>();
    return _body;
}

Ref<Character> Battle::character() const
{
    const Ref<Body> own = body();
    return own ? own->character() : nullptr;
}

void Battle::OnCreate()
{
    stateMachine = BodyStateMachine();
    if (const Ref<Body> own = body()) {
        // The handler is bound before the switch to Idle at the end, so it is already in place for
        // the first state.
        stateMachine.OnStateChange = {own, &Body::StateChange};
        own->OnAddStiff.Add(this, &Battle::AddStiff);
        own->OnRemoveStiff.Add(this, &Battle::RemoveStiff);
        own->OnGetAttack = {this, [this](Ref<SkillRelease> sender, GraphicEffect graphic, SoundEffect sound) {
                                return GetAttack(sender, std::move(graphic), std::move(sound));
                            }};
        own->uOnDeath.Add(this, &Battle::Death);
    }
    ForcedSwitchState(HeroState::Idle);
}

void Battle::OnStart()
{
    stiffRepeat = {};
    stiffRepeat.interval = StiffRepeatInterval;
}

void Battle::OnDestroy()
{
    const Ref<Body> own = body();
    if (!own)
        return;
    stateMachine.OnStateChange = nullptr;
    own->OnAddStiff.RemoveAll(this);
    own->OnRemoveStiff.RemoveAll(this);
    // This slot holds a single handler, not a list. It is cleared only while it still belongs to
    // this component, so a handler that someone else has put there since stays.
    if (own->OnGetAttack.GetOwner() == Owner(this))
        own->OnGetAttack = nullptr;
    own->uOnDeath.RemoveAll(this);
}

bool Battle::TrySwitchState(HeroState state)
{
    const Ref<Body> own = body();
    // A dead body accepts no state but Death.
    if (state != HeroState::Death && own && own->IsDead())
        return false;
    if (!stateMachine.CanSwitchToState(state))
        return false;
    // Death goes through the body instead of the state machine, so that the body's own death
    // handling runs.
    if (state == HeroState::Death) {
        if (own)
            own->Death();
        return true;
    }
    stateMachine.ForcedSwitchState(state);
    return true;
}

void Battle::ForcedSwitchState(HeroState state)
{
    stateMachine.ForcedSwitchState(state);
}

bool Battle::MoveHold(Vector3)
{
    if (stateMachine.currentState != HeroState::Run)
        TrySwitchState(HeroState::Run);
    // Read again after the attempt, so a refused switch to Run gives false and the caller knows
    // that the body may not move.
    return stateMachine.currentState == HeroState::Run;
}

void Battle::AddStiff(IStiffFrom* source)
{
    // A living body's special action is broken off by the body before it announces the source; the list only takes
    // sources of a body in active life.
    const Ref<Body> own = body();
    if (!source || IsDestroyed() || !own || !own->IsActiveLife())
        return;
    // A source is listed at most once, which lets RemoveStiff drop it with a single erase. The
    // repeat check is asked only about sources that are not listed yet.
    if (std::ranges::find(stiffFromList, source) != stiffFromList.end() || stiffRepeat(source, false))
        return;
    // The source is listed even if the switch to Stiff is then refused, so the list tells who
    // holds the body, not which state it is in.
    stiffFromList.push_back(source);
    TrySwitchState(HeroState::Stiff);
}

void Battle::RemoveStiff(IStiffFrom* source)
{
    const auto found = std::ranges::find(stiffFromList, source);
    if (found == stiffFromList.end())
        return;
    stiffFromList.erase(found);
    const Ref<Body> own = body();
    // The body is released by its last source: with two listed, removing the first leaves it as it
    // is. The switch is forced because it does not depend on what the current state would allow.
    if (stiffFromList.empty() && own && own->IsActiveLife())
        ForcedSwitchState(HeroState::Idle);
}

bool Battle::CanNotGetAttack()
{
    const Ref<Body> own = body();
    return !own || !own->IsActiveLife();
}

// Turns a dodge value into a chance from 0 to 0.99, with less gain per point in each higher range.
// The pieces meet at their borders: 60 gives 0.54, 100 gives 0.9, 120 gives 0.92, 150 gives 0.95,
// 175 gives 0.97, and from 200 on it stays at 0.99.
float Battle::DodgeChance(float dodge)
{
    if (dodge <= 0)
        return 0;
    if (dodge <= 100)
        return 0.009f * dodge;
    if (dodge <= 150)
        return 0.9f + (dodge - 100) / 50 * 0.05f;
    if (dodge <= 200)
        return 0.95f + (dodge - 150) / 50 * 0.04f;
    return 0.99f;
}

Battle::Message Battle::GetAttack(Ref<SkillRelease> sender, GraphicEffect graphicEffectFunction,
                                  SoundEffect soundEffectFunction)
{
    const Ref<Body> self = body();
    auto message = std::make_shared<AttackDamageMessage>();
    // Both damages start equal to the sender's.
    message->damage = message->finalDamage = sender->damage;
    message->interval = sender->interval;
    message->fromBody = sender->fromBody;
    message->fromSkill = sender->fromSkill;
    message->depth = sender->depth;
    message->真实伤害类型 = sender->真实伤害类型;
    message->额外暴击概率增加 = sender->额外暴击概率增加;
    message->armorPenetration = sender->armorPenetration;
    message->position = self->headPosition();

    // A missing or destroyed attacker is no attacker.
    const Ref<Body> attacker = sender->fromBody;
    const Ref<Battle> attackerBattle = attacker ? attacker->battle() : nullptr;
    if (attacker)
        if (const Ref<WolfTalentEffectSystem> talent = attacker->GetNode()->Get<WolfTalentEffectSystem>())
            message->armorPenetration =
                std::clamp(message->armorPenetration + talent->GetArmorPenetrationBonus(), 0.0f, 1.0f);

    // The caller still gets a filled message, but a body out of active life causes no rolls,
    // thorns, events, wear or effects.
    if (CanNotGetAttack())
        return message;

    // Crit and dodge are rolled for ordinary damage alone; the other damage types skip both.
    const bool ordinary = message->真实伤害类型 == 真实伤害类型::普通伤害;
    if (attacker && ordinary) {
        const Ref<Character> attackerCharacter = attacker->character();
        const float crit = attackerCharacter ? attackerCharacter->data.Crit() : 0;
        // The crit value counts in percent and the extra chance as a fraction: 25 with an extra
        // 0.1 gives 0.35.
        message->isCrit = framework::OtherTool::RandomSuccess(crit / 100 + message->额外暴击概率增加);
    }
    const Ref<Character> own = character();
    if (ordinary && own) {
        const float dodge = own->data.Dodge();
        const float chance = DodgeChance(dodge);
        if (dodge > 0 && Rng::Value() < chance) {
            // A dodge only marks the message. The steps below still run, so thorns, listeners and
            // wear happen for a dodged hit as well.
            message->isDodged = true;
            Log::Info("💨 闪避成功！{} 闪避了攻击 (闪避值{:.0f} → {:.1f}%)", self->BodyName(), dodge, chance * 100);
        }
    }
    ApplyThornsDamage(sender);

    // These listeners run before the character takes the hit. They share one message, so a change
    // that one makes is seen by the later ones and by the character. The defender's listeners come
    // before the attacker's at each step.
    uOnGetAttack(message, sender);
    if (attackerBattle)
        attackerBattle->uOnMakeAttack(message, sender, own);
    uOnGetDamage(message, sender->fromCharacter);
    if (attackerBattle)
        attackerBattle->uOnMakeDamage(message, own);
    // Sound and camera shake are chosen here, from the final damage as the listeners above left it
    // and before the character handles the message.
    GetAttack(message);
    if (attackerBattle)
        attackerBattle->MakeAttack(message, self);

    if (own)
        own->GetAttack(message, true);
    ConsumeDurabilityOnDamage(sender);

    // The second round of listeners runs after the character has taken the hit and equipment has
    // worn, so it sees the message as they left it.
    mOnGetAttack(sender, self, message);
    if (attackerBattle)
        attackerBattle->mOnMakeAttack(sender, self, message);
    mOnGetDamage(sender->fromCharacter, own, message);
    if (attackerBattle)
        attackerBattle->mOnMakeDamage(sender->fromCharacter, own, message);

    if (graphicEffectFunction)
        graphicEffectFunction(self, sender);
    soundEffectFunction(self);
    return message;
}

void Battle::GetAttack(const Message& message)
{
    attackDamageMessage = message;
    PlayHitEffects(*message);
}

void Battle::MakeAttack(const Message&, Ref<Body>) {}

void Battle::Death(Ref<Body>) {}

void Battle::PlayHitEffects(const AttackDamageMessage& message)
{
    if (!message.isDodged && message.finalDamage > 0)
        SoundManager::PlayUISound(SoundName::fbx_hurt);
    const Ref<CameraManager> camera = CameraManager::singleton();
    if (!camera)
        return;
    // A crit has its own, stronger shake whatever the damage; otherwise the final damage must
    // exceed 50, and exactly 50 shakes nothing.
    if (message.isCrit)
        camera->ShakeMedium();
    else if (message.finalDamage > 50)
        camera->ShakeLight();
}

void Battle::ApplyThornsDamage(Ref<SkillRelease> sender)
{
    const Ref<Body> attacker = sender->fromBody;
    // Only a hit of depth 0 is answered. Thorns go out at depth 1, so two bodies with thorns do
    // not strike each other back without end.
    if (!attacker || !attacker->IsActiveLife() || sender->depth > 0)
        return;
    const Ref<Character> own = character();
    const float thorns = own ? own->data.Thorns() : 0;
    if (thorns <= 0)
        return;
    int extra = 0;
    const Ref<Hero> hero = Hero::SceneHero();
    if (WolfTalentSystem* talents = WolfTalentSystem::Instance();
        talents && hero && hero->selfBody == body() && talents->CurrentTalent == WolfTalentType::Thorn)
        if (const WolfTalentData* data = talents->GetCurrentTalentData())
            extra = data->thornsExtraHits;
    // The first hit lands at once and the rest follow from a routine. With two extra hits the
    // total is 3: this is 1 of 3, and the routine deals 2 and 3.
    DoThornsDamage(attacker, thorns, sender->depth + 1, 1, extra + 1);
    if (extra >= 1)
        framework::StartCoroutineSimple::Run(
            DelayedThornsDamage(this, attacker, thorns, sender->depth + 1, extra, extra + 1));
}

void Battle::DoThornsDamage(Ref<Body> targetBody, float thorns, int depth, int hitIndex, int totalHits)
{
    // Checked for each hit, because the target may have died or gone between two of them.
    if (!targetBody || !targetBody->IsActiveLife())
        return;
    const Ref<SkillReleasePool> pool = SkillReleasePool::singleton();
    if (!pool)
        return;
    pool->SimpleTargetAttack(body(), nullptr, targetBody, thorns, depth, GraphicEffectName::hitDefault, 1);
    if (totalHits > 1)
        Log::Info("🌵 反伤[{}/{}]：{} 对 {} 造成 {} 点反伤（荆棘狼）", hitIndex, totalHits, body()->BodyName(),
                  targetBody->BodyName(), thorns);
    else
        Log::Info("🌵 反伤：{} 对 {} 造成 {} 点反伤", body()->BodyName(), targetBody->BodyName(), thorns);
}

// Static, with the battle passed as a Ref, so that the routine can notice after a wait that the
// battle is gone instead of running on a dangling this.
Routine Battle::DelayedThornsDamage(Ref<Battle> self, Ref<Body> targetBody, float thorns, int depth, int extraHits,
                                    int totalHits)
{
    for (int i = 0; i < extraHits; ++i) {
        co_await WaitSeconds(ThornsHitGap);
        // Tested after every wait: the remaining hits are dropped once the defender is gone or out
        // of active life.
        if (!self || !self->body() || !self->body()->IsActiveLife())
            co_return;
        // Hit 1 was dealt before the routine started, so the numbering goes on from 2.
        self->DoThornsDamage(targetBody, thorns, depth, i + 2, totalHits);
    }
}

// Wears the hero's equipment and does nothing when neither side is the hero. The two tests are
// independent: a hit by the hero costs the left hand, a hit on the hero costs armor, and a hit by
// the hero on himself costs both.
void Battle::ConsumeDurabilityOnDamage(Ref<SkillRelease> sender)
{
    const Ref<Hero> hero = Hero::SceneHero();
    if (!hero || !hero->selfBody || !hero->equipment)
        return;
    if (sender->fromBody && sender->fromBody == hero->selfBody) {
        DurabilitySystem::ConsumeLeftHandDurability(*hero->equipment);
        Log::Info("[耐久度] 玩家攻击，消耗左手武器耐久度");
    }
    if (body() == hero->selfBody) {
        const DamageLocation location = DurabilitySystem::GetRandomDamageLocation();
        DurabilitySystem::ConsumeAllArmorDurability(*hero->equipment, location);
        Log::Info("[耐久度] 玩家被攻击，重伤部位: {}", LocationNames.at(static_cast<std::size_t>(location)));
    }
}

} // namespace ringpath::game
