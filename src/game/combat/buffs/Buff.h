#pragma once

#include "engine/core/Callback.h"
#include "framework/component/QorBehaviour.h"
#include "game/combat/buffs/BuffID.h"
#include "game/combat/messages/DamageKind.h"

#include <memory>
#include <optional>
#include <string>

namespace ringpath::engine {
class Sprite;
} // namespace ringpath::engine

namespace ringpath::game {

struct AttackDamageMessage;
class Battle;
class Body;
class Character;
class CharacterData;
class SkillRelease;
class GameContext;

/// An effect that sits on one body, its holder, as a component on a child of the holder's node. A body holds at most
/// one buff of each kind; a further application refreshes it by the kind's own rule. Durations count rounds, a round
/// being one completed action of the holder. The base keeps the common fields and the hooks that most kinds share:
/// counting the holder's rounds, ending with the battle, and leaving a holder that died. Whatever a kind attaches is
/// detached when it is removed and again when its object is destroyed.
class Buff : public framework::QorBehaviour {
public:
    using TempOnce = Callback<void(Ref<Buff>, Ref<Body>)>;

    /// What a kind sets and attaches when it is added; its listeners are detached when it is removed.
    struct Traits {
        /// Hears the holder's completed actions, through `OnHolderAction`.
        bool countsRounds = false;
        /// Leaves at the end of every battle, through `OnBattleEnd`.
        bool endsWithBattle = false;
        /// Sees the holder's outgoing hits, through `OnMakeAttack`.
        bool watchesAttacks = false;
        /// `负面Buff` when added; the template's value when unset.
        std::optional<bool> harmful;
        bool control = false;
        std::optional<game::真实伤害类型> damageKind;
    };

    Buff() = default;
    explicit Buff(const Traits& traits) : traits(traits) {}

    Ref<Body> GetSelf() const { return selfBody; }

    /// What the tooltip shows: the configured description, or the object's name when there is none.
    virtual std::string BuffDescription() const;
    virtual void SetLevel(int newLevel) { level = newLevel; }
    /// Right after the buff is made, once.
    virtual void OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage);
    /// Once, when the holder has just listed it: sets and attaches what the kind's traits say.
    virtual void OnAdd();
    /// On every application, the first one included.
    virtual void ReFlush(Ref<Body> from, int addLevel, float lifeTime, float damage);
    /// When it is taken off its holder; detaches its listeners.
    virtual void OnRemove();
    virtual void OnActionStart() {}
    virtual void OnActionEnd() {}
    virtual void OnTurnStart() {}
    virtual void OnTurnEnd() {}
    /// Deactivates the object at once and destroys it two seconds of game time later; later calls do nothing.
    virtual void DestroySelf();

    /// Rounds of a float lifetime or damage: to nearest, halves to even.
    static int RoundHalfEven(float value);

    Ref<Body> selfBody;
    BuffID selfBuffID = BuffID::none;
    /// Set in the kind's template; nothing reads it.
    Ref<Sprite> buffIcon;
    std::string buffDescription;
    bool 负面Buff = false;
    bool 控制Buff = false;
    int level = 0;
    bool showUI = true;
    Ref<Body> fromBody;
    int remainingRounds = 0;
    /// 0 for no limit; no kind enforces it.
    int maxLevel = 0;
    game::真实伤害类型 真实伤害类型 = game::真实伤害类型::普通伤害;
    TempOnce mOnAddTempOnce, mOnRemoveTempOnce;
    bool isDestroyed = false;

protected:
    /// The base per-frame step: a holder that is gone, dead or reviving loses the buff.
    void OnUpdate() override;
    void OnDestroy() override;

    /// True when the holder exists and is still in active life.
    bool HolderIsActive() const;
    /// Asks the holder to take this buff off; nothing when the holder is gone.
    void RemoveFromHolder();
    /// Raises the holder's change event, so that its health bar follows.
    void AnnounceChange();
    /// True damage to the holder from the latest giver, as this kind's damage.
    void DealTickDamage(float damage);
    /// The stat data of the holder, or none when it has no character.
    CharacterData* HolderData() const;

    /// Attaches `OnHolderAction` to the battle's action hook; it hears only the holder's own actions.
    void ListenToRounds();
    /// One round less; at none left the holder takes the buff off, otherwise the change is announced when asked.
    void CountDownRound(bool announce);
    /// Detaches everything that this buff attached to the battle hooks and to its holder.
    void DetachAll();

    /// One completed action of the holder.
    virtual void OnHolderAction() {}
    /// The default ends the buff while it and its holder exist.
    virtual void OnBattleEnd();
    /// An outgoing hit of the holder, before it lands.
    virtual void OnMakeAttack(AttackDamageMessage&) {}

    /// Set by `OnInit` and cleared by the first `ReFlush`: the application that made the buff is counted by
    /// `OnInit`, so kinds that add up their applications skip it once.
    bool isFreshlyMade = false;

private:
    void ListenToBattleEnd();
    void ListenToAttacks();
    void HearAction(GameContext& context, Ref<Body> actionBody);
    void HearBattleEnd(GameContext& context);
    void HearAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> release,
                    Ref<Character> target);

    /// The battle component whose hits it listens to, if any.
    Ref<Battle> attackSource;
    Traits traits;

    RINGPATH_FIELDS(Buff, QorBehaviour, buffIcon, buffDescription, 负面Buff, 控制Buff, level, showUI, remainingRounds,
                    maxLevel)
};

} // namespace ringpath::game
