#pragma once

#include "game/effects/drops/ShownBonusEffect.h"

namespace ringpath::game {

/// The ring of greed's gold bonus: shown, and read by nothing yet.
class GreedEffect : public ShownBonusEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Greed:(\d+))", "Greed:N", "贪婪：金币掉落+N%", "Greed:30"},
    };
    static constexpr const char* BuffKey = "GreedEffect";

protected:
    const Texts& Shown() const override;

    RINGPATH_FIELDS(GreedEffect, ShownBonusEffect)
};

} // namespace ringpath::game
