#pragma once

#include "game/effects/EquipmentEffect.h"

#include <unordered_map>

namespace ringpath::game {

struct AttackDamageMessage;
class Character;
class SkillRelease;

/// A second crit draw on every hit of the wearer that is not already critical. Every worn source adds its chance to
/// the wearer's sum; the component stays on the body when the last source is taken off, and then never crits.
class CritChanceEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(CritChance:(\d+))", "CritChance:N", "暴击率+N%", "CritChance:12"},
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;
    bool AddSource(const EffectSource& source) override;
    bool RemoveSource(const EffectSource& source) override;

    /// The shared table of sums, in percent, one per body.
    static void AddCritData(Ref<Body> owner, const std::string& modifiers);
    static void RemoveCritData(Ref<Body> owner, const std::string& modifiers);
    /// The body's sum in percent; 0 without one.
    static int CritSum(Ref<Body> owner);

    RINGPATH_FIELDS(CritChanceEffect, EquipmentEffect)

protected:
    void OnCleanUp() override;
    void OnBindBattle(Battle& battle) override;

private:
    void OnMakeAttack(const std::shared_ptr<AttackDamageMessage>& hit, Ref<SkillRelease> sender, Ref<Character> target);
};

} // namespace ringpath::game
