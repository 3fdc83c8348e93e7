#include "game/combat/Battle.h"

#include "engine/scene/Node.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(Battle)

Ref<Body> Battle::body() const
{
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
    if (own->OnGetAttack.GetOwner() == Owner(this))
        own->OnGetAttack = nullptr;
    own->uOnDeath.RemoveAll(this);
}

bool Battle::TrySwitchState(HeroState state)
{
    const Ref<Body> own = body();
    if (state != HeroState::Death && own && own->IsDead())
        return false;
    if (!stateMachine.CanSwitchToState(state))
        return false;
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
    return stateMachine.currentState == HeroState::Run;
}

void Battle::AddStiff(IStiffFrom* source)
{
    // A living body's special action is broken off by the body before it announces the source; the list only takes
    // sources of a body in active life.
    const Ref<Body> own = body();
    if (!source || IsDestroyed() || !own || !own->IsActiveLife())
        return;
    if (std::ranges::find(stiffFromList, source) != stiffFromList.end() || stiffRepeat(source, false))
        return;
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
    if (stiffFromList.empty() && own && own->IsActiveLife())
        ForcedSwitchState(HeroState::Idle);
}

bool Battle::CanNotGetAttack()
{
    const Ref<Body> own = body();
    return !own || !own->IsActiveLife();
}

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

Battle::Message Battle::GetAttack(Ref<SkillRelease>, GraphicEffect, SoundEffect)
{
    // Filled in with the releases.
    return std::make_shared<AttackDamageMessage>();
}

void Battle::GetAttack(const Message& message)
{
    attackDamageMessage = message;
    PlayHitEffects(*message);
}

void Battle::MakeAttack(const Message&, Ref<Body>) {}

void Battle::Death(Ref<Body>) {}

void Battle::PlayHitEffects(const AttackDamageMessage&) {}

void Battle::ApplyThornsDamage(Ref<SkillRelease>) {}

void Battle::DoThornsDamage(Ref<Body>, float, int, int, int) {}

Routine Battle::DelayedThornsDamage(Ref<Battle>, Ref<Body>, float, int, int, int)
{
    co_return;
}

void Battle::ConsumeDurabilityOnDamage(Ref<SkillRelease>) {}

} // namespace ringpath::game
