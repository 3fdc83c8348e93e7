#pragma once

#include "game/combat/skills/Skill.h"

#include <memory>

namespace ringpath::game {

class Character;
struct AttackDamageMessage;

/// A passive that never acts: after each hit taken, it raises the holder's attack while the hit left it below half
/// health, and takes the bonus back once a hit finds it at half or more.
class InnocentSheepPassive : public Skill {
public:
    static constexpr const char* BuffKey = "InnocentSheepPassive";

    void OnAdd(int index, Ref<Body> body) override;
    void OnRemove() override;
    bool OnSkillDown(const BodyList& target, float& skillHoldTime) override;
    void OnSkillUp() override {}
    void OnSkillHold(const BodyList&) override {}
    void CreateSkillRelease(float, Vector3) override {}

    int attackBonus = 1;
    bool _isBuffActive = false;

private:
    void OnGetDamage(Ref<Character> from, Ref<Character> target, const std::shared_ptr<AttackDamageMessage>& message);
    void RemoveBonus();

    RINGPATH_FIELDS(InnocentSheepPassive, Skill, attackBonus)
};

} // namespace ringpath::game
