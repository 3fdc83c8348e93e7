#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "framework/component/QorBehaviour.h"
#include "framework/timing/RepeatCheck.h"
#include "game/combat/BodyStateMachine.h"
#include "game/combat/HeroState.h"
#include "game/combat/messages/AttackDamageMessage.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

class Body;
class Character;
class IStiffFrom;
class SkillRelease;

/// A body's combat component beside its `Body` and `Character`: the action state machine, the stiffness sources and
/// the hit pipeline. Every hit that a release delivers comes in through `GetAttack`, which rolls the crit and the
/// dodge, reflects thorns, raises the before-events on target and attacker, lets the character apply the damage,
/// wears the hero's equipment and raises the after-events. Equipment, buffs and skills change hits only by listening.
class Battle : public framework::QorBehaviour {
public:
    using Message = std::shared_ptr<AttackDamageMessage>;
    using GraphicEffect = Callback<void(Ref<Body>, Ref<SkillRelease>)>;
    using SoundEffect = Callback<void(Ref<Body>)>;

    static constexpr float StiffRepeatInterval = 10;
    static constexpr float ThornsHitGap = 0.15f;

    Ref<Body> body() const;
    Ref<Character> character() const;

    /// Refused for a dead body unless it is `Death`; `Death` runs the body's death and leaves the state as it was.
    bool TrySwitchState(HeroState state);
    void ForcedSwitchState(HeroState state);
    bool CanSwitchToState(HeroState state) const { return stateMachine.CanSwitchToState(state); }
    HeroState currentState() const { return stateMachine.currentState; }
    HeroState GetCurrentState() const { return stateMachine.currentState; }
    const std::string& GetCurrentStateSpecialFlag() const { return stateMachine.specialFlag; }
    void SetCurrentStateSpecialFlag(std::string value) { stateMachine.specialFlag = std::move(value); }

    bool MoveDown() { return TrySwitchState(HeroState::Run); }
    bool MoveHold(Vector3 direction);
    bool MoveUp() { return TrySwitchState(HeroState::Idle); }

    void AddStiff(IStiffFrom* source);
    void RemoveStiff(IStiffFrom* source);

    /// True while the body is dead or reviving: hits are then refused before anything is rolled.
    virtual bool CanNotGetAttack();
    /// The hit pipeline; the message of a refused hit carries only the release's values.
    virtual Message GetAttack(Ref<SkillRelease> sender, GraphicEffect graphicEffectFunction,
                              SoundEffect soundEffectFunction);
    /// Keeps the message and plays the hurt sound and the camera shake.
    void GetAttack(const Message& message);
    /// Called on the attacker during each hit it makes.
    void MakeAttack(const Message& message, Ref<Body> targetBody);
    void Death(Ref<Body> body);

    /// The chance to dodge for a `Dodge` stat; 0 for none.
    static float DodgeChance(float dodge);

    BodyStateMachine stateMachine;
    /// Declared by the design and never read.
    bool isMoveing = false;
    /// The latest hit taken.
    Message attackDamageMessage;
    std::vector<IStiffFrom*> stiffFromList;
    framework::RepeatCheck<IStiffFrom*> stiffRepeat;

    Event<const Message&, Ref<SkillRelease>> uOnGetAttack;
    Event<const Message&, Ref<SkillRelease>, Ref<Character>> uOnMakeAttack;
    Event<const Message&, Ref<Character>> uOnMakeDamage;
    Event<const Message&, Ref<Character>> uOnGetDamage;
    Event<Ref<SkillRelease>, Ref<Body>, const Message&> mOnGetAttack;
    Event<Ref<SkillRelease>, Ref<Body>, const Message&> mOnMakeAttack;
    /// Attacker's character, target's character, message.
    Event<Ref<Character>, Ref<Character>, const Message&> mOnGetDamage;
    Event<Ref<Character>, Ref<Character>, const Message&> mOnMakeDamage;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void PlayHitEffects(const AttackDamageMessage& message);
    void ApplyThornsDamage(Ref<SkillRelease> sender);
    void DoThornsDamage(Ref<Body> targetBody, float thorns, int depth, int hitIndex, int totalHits);
    /// Runs on the shared host, so that it outlasts neither the holder's life nor depends on its node.
    static Routine DelayedThornsDamage(Ref<Battle> self, Ref<Body> targetBody, float thorns, int depth, int extraHits,
                                       int totalHits);
    void ConsumeDurabilityOnDamage(Ref<SkillRelease> sender);

    mutable Ref<Body> _body;

    RINGPATH_FIELDS(Battle, QorBehaviour)
};

} // namespace ringpath::game
