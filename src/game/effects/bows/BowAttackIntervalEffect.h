#pragma once

#include "game/effects/EquipmentEffect.h"

namespace ringpath::game {

class ItemInstance;

/// The throwing ring: every N actions of its wearer it throws an arrow from the ammunition slot at a random enemy,
/// with no bow needed and no attack added.
class BowAttackIntervalEffect : public EquipmentEffect {
public:
    static constexpr EquipmentEffectAttribute declarations[] = {
        {R"(BowAttackInterval:(\d+))", "BowAttackInterval:N", "每N回合消耗1箭矢攻击", "BowAttackInterval:8"},
    };
    /// What an arrow without a readable Damage entry deals.
    static constexpr float DefaultArrowDamage = 5;

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;

    /// The first "Damage:" piece of the arrow row that reads as a plain number.
    static float GetArrowDamage(const ItemInstance* ammoItem);

    int interval = 0;
    int actionCount = 0;

protected:
    void OnOwnerAction() override;

private:
    void TryShootArrow();

public:
    RINGPATH_FIELDS(BowAttackIntervalEffect, EquipmentEffect)
};

} // namespace ringpath::game
