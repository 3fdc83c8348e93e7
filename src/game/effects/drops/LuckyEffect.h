#pragma once

#include "game/effects/drops/ShownBonusEffect.h"

namespace ringpath::game {

/// The ring of luck's drop bonus: shown, and read by nothing yet.
class LuckyEffect : public ShownBonusEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Lucky:(\d+))", "Lucky:N", "幸运：掉落率+N%", "Lucky:20"},
    };
    static constexpr const char* BuffKey = "LuckyEffect";

protected:
    const Texts& Shown() const override;

    RINGPATH_FIELDS(LuckyEffect, ShownBonusEffect)
};

} // namespace ringpath::game
