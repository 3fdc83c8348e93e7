#pragma once

#include "framework/component/QorBehaviour.h"
#include "game/combat/skills/SkillData.h"

#include <vector>

namespace ringpath::game {

class Body;

/// The base of every skill: a component on its own node under the body, pressed, held and released by the battle's
/// AI through the body.
/// TODO(#8): the skills themselves; until then a skill takes nothing on and refuses every press.
class Skill : public framework::QorBehaviour {
public:
    virtual void OnInit(const SkillData&) {}
    virtual void OnAdd(int, Ref<Body>) {}
    virtual void OnRemove() {}
    /// False when the skill cannot act now; the hold time is how long the press should last.
    virtual bool OnSkillDown(const std::vector<Ref<Body>>&, float& skillHoldTime)
    {
        skillHoldTime = 0;
        return false;
    }
    virtual void OnSkillHold(const std::vector<Ref<Body>>&) {}
    virtual void OnSkillUp() {}

    bool isSkillDown = false;

private:
    RINGPATH_FIELDS(Skill, QorBehaviour)
};

} // namespace ringpath::game
