#pragma once

#include "game/combat/skills/Skill.h"
#include "game/combat/stats/PropertyType.h"
#include "game/presentation/effects/GraphicEffectManager.h"

namespace ringpath::game {

class GameContext;

/// A timed stat buff whose duration and cooldown count the holder's own actions: the cast adds a flat bonus to one
/// stat under the skill's key, and the battle's end takes it off and makes the skill ready. Each subclass is a row
/// of `Row`: its stat, key and texts.
class RoundBuffSkill : public Skill {
public:
    struct Row {
        PropertyType stat;
        const char* buffKey;
        /// {0} the bonus.
        const char* description;
        /// {0} the bonus, {1} the duration, {2} the cooldown in rounds.
        const char* castLog;
        const char* endLog;
    };

    void OnAdd(int index, Ref<Body> body) override;
    void OnRemove() override;
    bool OnSkillDown(const BodyList& target, float& skillHoldTime) override;
    void OnSkillUp() override {}
    void OnSkillHold(const BodyList&) override {}
    void CreateSkillRelease(float, Vector3) override {}
    void OnActionComplete(GameContext& ctx, Ref<Body> actionBody);
    void OnBattleEnd(GameContext& ctx);
    void RemoveBuff();

    int duration = 5;
    GraphicEffectName effectName = GraphicEffectName::hit_铁壁;
    float effectScale = 1;
    int remainingRounds = 0;
    bool isActive = false;
    int cooldownRounds = 0;
    bool isOnCooldown = false;

protected:
    virtual const Row& GetRow() const = 0;
    virtual int Bonus() const = 0;

private:
    RINGPATH_FIELDS(RoundBuffSkill, Skill, duration, effectName, effectScale)
};

} // namespace ringpath::game
