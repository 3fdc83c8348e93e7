#pragma once

#include "game/effects/EquipmentEffect.h"

#include <memory>
#include <vector>

namespace ringpath::game {

class SkillRelease;
struct AttackDamageMessage;

/// 格挡: a chance to take a flat amount off every hit the wearer takes. Each worn source adds its chance; the amount
/// is the largest of the sources still worn.
class BlockEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Block:(\d+)(?::(\d+))?)", "Block:N 或 Block:N:M", "格挡：N%概率格挡(可选减少M点伤害)", "Block:20:5"},
    };

    /// One worn source: its chance as a fraction and its flat amount (0 without one).
    struct Source {
        EffectSource source;
        float chance = 0;
        float amount = 0;
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;
    bool AddSource(const EffectSource& source) override;
    bool RemoveSource(const EffectSource& source) override;

    /// The sum of the sources' chances, uncapped; 0 without sources.
    float Chance() const;
    /// The largest amount of the sources.
    float Amount() const;
    bool HasData() const { return !sources.empty(); }

    RINGPATH_FIELDS(BlockEffect, EquipmentEffect)

protected:
    void OnBindBattle(Battle& battle) override;

private:
    void OnGetAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> sender);

    std::vector<Source> sources;
};

} // namespace ringpath::game
