#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

/// Attack that grows by a percentage with every round of the wearer, up to ten stacks; the stacks outlive the battle
/// until the next one starts.
class RageEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Rage:(\d+))", "Rage:N", "狂怒：每回合攻击+N%", "Rage:5"},
    };
    static constexpr int MaxStacks = 10;
    static constexpr const char* BuffKey = "RageEffect";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    /// The class's own reader of "N" or "N(+G)".
    static float ParseValueWithQuality(std::string_view valueStr, const ItemInstance* item);

    /// As a fraction of attack per stack.
    float stackPercent = 0;
    int stacks = 0;

    RINGPATH_FIELDS(RageEffect, EquipmentEffect)

protected:
    void OnBattleStart() override;
    void OnOwnerAction() override;
};

} // namespace ringpath::game
