#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

/// The ring of shielding: refills its own shield source to N at every battle start.
class ShieldEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"((?<!Battle)Shield:\+?(\d+))", "Shield:N", "护盾：战斗开始+N护盾", "Shield:20"},
    };
    static constexpr const char* BuffKey = "ShieldEffect";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    int shieldAmount = 0;

protected:
    void OnBattleStart() override;

public:
    RINGPATH_FIELDS(ShieldEffect, EquipmentEffect)
};

} // namespace ringpath::game
