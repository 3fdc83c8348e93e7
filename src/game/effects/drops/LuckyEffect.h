#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

/// The ring of luck: shows its drop bonus on the health bar and the character sheet. Nothing reads the bonus yet, so
/// no drop changes.
class LuckyEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(Lucky:(\d+))", "Lucky:N", "幸运：掉落率+N%", "Lucky:20"},
    };
    static constexpr const char* BuffKey = "LuckyEffect";

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    int bonusPercent = 0;

    RINGPATH_FIELDS(LuckyEffect, EquipmentEffect)
};

} // namespace ringpath::game
