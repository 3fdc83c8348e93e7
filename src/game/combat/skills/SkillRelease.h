#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/core/Vector.h"
#include "framework/component/QorBehaviour.h"
#include "framework/timing/Countdown.h"
#include "framework/timing/RepeatCheck.h"
#include "game/combat/messages/DamageKind.h"

#include <limits>
#include <memory>
#include <vector>

namespace ringpath::game {

class Body;
class Character;
class Skill;
struct AttackDamageMessage;

/// What a release does to the bodies it meets. A release whose list holds `TriggerOnly` only touches: it reports
/// the bodies and strikes none.
enum class DamagePropertyType { TriggerOnly = 0 };
RINGPATH_ENUM(DamagePropertyType, TriggerOnly)

/// The short-lived hit object that carries one attack from its attacker to the bodies it meets: every hit through the
/// hit pipeline is dealt by one. It belongs to a camp, remembers whom it struck, lives a fixed time of game time and
/// then goes back to the pool, which reuses it.
class SkillRelease : public framework::QorBehaviour {
public:
    bool isLeap() const { return leaping; }
    /// The movement since the previous frame.
    Vector3 positionDelta() const { return delta; }

    /// Taken from the pool for that many seconds of game time; a use still running ends first.
    virtual void Leap(float timeLength);
    /// Ends the use: `onDown`, then switched off until the next take.
    virtual void Down();

    /// How many copies of this template the pool keeps.
    int poolMaxSize = 8;
    float lifeTime = 0;
    /// The bodies struck, with the game time of each strike.
    framework::RepeatCheck<Ref<Body>> repeatCheck;
    Callback<void(Ref<Body>)> onTriggerEnemy, onTriggerFriend;
    Callback<void(Ref<Body>, Ref<SkillRelease>)> onAttackFriend;
    Callback<void(Ref<Body>, const std::shared_ptr<AttackDamageMessage>&)> onAttackEnemy;
    Action onDown;
    /// Bodies of another camp are enemies.
    int camp = 0;
    Ref<Body> fromBody;
    Ref<Character> fromCharacter;
    Ref<Skill> fromSkill;
    /// 0 for a first-hand hit; answers to a hit (thorns, splash) carry more, and only 0 provokes thorns.
    int depth = 0;
    std::vector<DamagePropertyType> damagePropertyTypes;
    float damage = 0;
    /// How soon a body may be struck again; the largest float strikes each body once.
    float interval = std::numeric_limits<float>::max();
    game::真实伤害类型 真实伤害类型 = game::真实伤害类型::普通伤害;
    /// Added to the attacker's critical chance; 1 is one hundred percent.
    float 额外暴击概率增加 = 0;
    /// The share of the defender's defence ignored, 0 to 1.
    float armorPenetration = 0;
    framework::Countdown timeCountdown{0};

protected:
    void OnUpdate() override;
    /// The frame step that every kind runs first.
    void StepLife();

    Vector3 _lastPosition{0};

private:
    bool leaping = false;
    Vector3 delta{0};

    RINGPATH_FIELDS(SkillRelease, framework::QorBehaviour, poolMaxSize, lifeTime, camp, depth, damagePropertyTypes,
                    damage, interval)
};

} // namespace ringpath::game
