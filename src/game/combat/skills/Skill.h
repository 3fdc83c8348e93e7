#pragma once

#include "engine/core/Vector.h"
#include "framework/component/QorBehaviour.h"
#include "framework/timing/Countdown.h"
#include "game/combat/skills/SkillData.h"
#include "game/combat/skills/SkillInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ringpath::engine {
class TrackEntry;
}

namespace ringpath::game {

class AnimEventData;
class Body;

/// The base of every skill: a component on a node of its own under its body, made from a skill template. The battle's
/// AI presses, holds and releases it through the body; a skill's hooks end when it is destroyed.
class Skill : public framework::QorBehaviour {
public:
    using BodyList = std::vector<Ref<Body>>;

    static constexpr const char* UninitialisedName = "还没初始化";

    Skill();

    /// Runs after `OnInit`; stores the holder.
    virtual void OnAdd(int index, Ref<Body> body);
    /// Runs only when the body takes the skill away; destruction does not call it.
    virtual void OnRemove();
    /// Restarts the cooldown so that half of it remains, and takes the cast time.
    virtual void OnInit(const SkillData& data);
    /// True when the press is taken; the hold time is how long the action lasts, in seconds of game time.
    virtual bool OnSkillDown(const BodyList& target, float& skillHoldTime) = 0;
    virtual void OnSkillUp() = 0;
    /// Every frame while held.
    virtual void OnSkillHold(const BodyList& target) = 0;
    virtual void CreateSkillRelease(float damage, Vector3 worldPos) = 0;
    /// The targets to act on, from those offered; the base takes `OfferedTargets`.
    virtual bool TryFindTarget(const BodyList& targets, BodyList& retTargets)
    {
        return OfferedTargets(targets, retTargets);
    }
    /// Passes the targets on, and checks the first for use types 2, 3.
    bool OfferedTargets(const BodyList& targets, BodyList& retTargets) const;

    SkillInfo skillInfo;
    framework::Countdown cd{0};
    /// Only its interval is read: the AI's charge before acting.
    framework::Countdown castTime{1};
    bool isSkillDown = false;
    Ref<Body> self;
    SkillData skillData{UninitialisedName};

protected:
    /// Detaches every battle hook that the skill attached.
    void OnDestroy() override;

    /// The holder's attack now; 0 without a holder.
    float HolderAttack() const;
    /// Checks and restarts the cooldown, then puts the holder in `Special` under this skill's name. False when the
    /// cooldown runs or the holder's battle component refuses.
    bool BeginSpecial();
    /// While this cast still holds the living holder in `Special` under its name.
    bool HoldsSpecial() const;
    /// Back to `Idle`, with the flag cleared, when `HoldsSpecial`.
    void EndSpecial();
    /// Plays a cast's animation once through the holder's animator, replayed even when running; the length comes
    /// back in `length`. None without an animator.
    std::shared_ptr<engine::TrackEntry> PlayCastAnim(const std::string& name, bool loop, float timeScale,
                                                     std::shared_ptr<AnimEventData> events, float& length);

private:
    RINGPATH_FIELDS(Skill, framework::QorBehaviour, skillInfo)
};

} // namespace ringpath::game
