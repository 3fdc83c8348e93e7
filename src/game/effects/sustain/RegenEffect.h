/*
 * Declares the effect behind the "Regen:N" modifier, which stores one number at initialization and
 * applies it after the wearer's actions.
 */
#pragma once

#include "game/effects/EquipmentEffect.h"

#include <memory>
#include <string>

namespace ringpath::game {

/// Heals a fixed amount after every action of the wearer.
class RegenEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Regen:(\d+))", "Regen:N", "再生：每回合回复N生命", "Regen:5"},
    };
    static constexpr const char* BuffKey = "RegenEffect";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;
    // Written by Initialize and read by both the heal and the shown value, so the two agree.
    int healAmount = 0;

protected:
    void OnOwnerAction() override;

    RINGPATH_FIELDS(RegenEffect, EquipmentEffect)
};

} // namespace ringpath::game
