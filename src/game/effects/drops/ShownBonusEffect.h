#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

/// An effect that only shows a percentage bonus, on the health bar and the character sheet; nothing reads the bonus.
class ShownBonusEffect : public EquipmentEffect {
public:
    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;
    std::optional<EffectValueInfo> GetValueInfo() const override;

    int bonusPercent = 0;

protected:
    struct Texts {
        std::string_view entryName, buffKey, label, log, name, value;
        Color color;
    };
    virtual const Texts& Shown() const = 0;

    RINGPATH_FIELDS(ShownBonusEffect, EquipmentEffect)
};

} // namespace ringpath::game
