#pragma once

#include "game/effects/EquipmentEffect.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

/// Attack up, and true damage to the wearer after each of its actions.
class DoomEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Doom:(\d+)(?:\([+\-]?\d+\))?:(\d+))", "Doom:N:M", "厄运：攻击+N%，每回合受M点伤害", "Doom:20:5"},
    };
    static constexpr const char* BuffKey = "DoomEffect";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;
    /// A fraction.
    float bonusPercent = 0;
    int damagePerRound = 0;

protected:
    void OnOwnerAction() override;

    RINGPATH_FIELDS(DoomEffect, EquipmentEffect)
};

} // namespace ringpath::game
