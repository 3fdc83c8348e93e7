#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

/// The ring of greed: shows its gold bonus on the health bar and the character sheet. Nothing reads the bonus yet, so
/// no gold amount changes.
class GreedEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Greed:(\d+))", "Greed:N", "贪婪：金币掉落+N%", "Greed:30"},
    };
    static constexpr const char* BuffKey = "GreedEffect";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    int bonusPercent = 0;

    RINGPATH_FIELDS(GreedEffect, EquipmentEffect)
};

} // namespace ringpath::game
