#pragma once

#include "game/effects/EquipmentEffect.h"

#include <memory>
#include <span>
#include <vector>

namespace ringpath::game {

class SkillRelease;
struct AttackDamageMessage;

/// 减伤: a share off every hit from the other side. Several worn sources combine with diminishing returns, so that
/// two of 10% take 19%.
class DamageReductionEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(DamageReduction:(\d+(?:\.\d+)?))", "DamageReduction:N", "减伤：减少N%受到的伤害", "DamageReduction:1.5"},
    };

    /// One worn source and its reduction as a fraction.
    struct Source {
        EffectSource source;
        float reduction = 0;
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;
    bool AddSource(const EffectSource& source) override;
    bool RemoveSource(const EffectSource& source) override;

    /// 1 − Π(1 − r), each r held to [0, 1].
    static float CalculateDiminishingReturn(std::span<const float> reductions);
    /// The combined fraction of the sources still worn.
    float Combined() const;
    bool HasData() const { return !sources.empty(); }

    RINGPATH_FIELDS(DamageReductionEffect, EquipmentEffect)

protected:
    void OnBindBattle(Battle& battle) override;

private:
    void OnGetAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> sender);

    std::vector<Source> sources;
};

} // namespace ringpath::game
