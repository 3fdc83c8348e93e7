#pragma once

#include "engine/async/Routine.h"
#include "game/effects/EquipmentEffect.h"

#include <string>
#include <string_view>

namespace ringpath::game {

/// Base of the effects that turn one quantity of their wearer into a flat bonus on another stat and keep it current.
/// Each keeps its bonus as one source under a fixed key, rewritten (removed, then added) when it recomputes, so that
/// running it again only replaces the value.
class StatConversionEffect : public EquipmentEffect {
public:
    RINGPATH_FIELDS(StatConversionEffect, EquipmentEffect)

protected:
    /// The first computation, one frame after the equipping step that made the component; it never runs once the
    /// component is gone.
    void ComputeNextFrame();
    virtual void ComputeFirst() = 0;

    /// Replaces the source `key` of `type` by the flat `bonus` and the label `key` by `labelFormat` with the bonus; a
    /// bonus of 0 or less removes both.
    void WriteBonus(PropertyType type, const std::string& key, float bonus, std::string_view labelFormat);

    /// Whole bonuses compare equal within a relative tolerance.
    static bool Unchanged(float next, float kept);

private:
    Routine FirstComputation();
};

/// One of the two conversions between attack and defence: one point of the target stat per `ratio` points of the
/// source stat, the source rebuilt without the other conversion's bonus so that the two never feed each other.
class AttackDefenseConversionEffect : public StatConversionEffect {
public:
    /// What tells the two directions apart.
    struct Direction {
        std::string_view entryName;
        /// The entry's own expression, whose group 1 is the ratio.
        engine::Regex valuePattern;
        PropertyType from, to;
        /// This effect's source key on `to`, and the other direction's on `from`, which the base value leaves out.
        std::string_view key, otherKey;
        std::string_view labelFormat;
    };

    void Initialize(Ref<Body> owner, Ref<Hero> hero, const std::string& modifiers, ItemPtr item) override;

    /// Recomputes and rewrites the bonus; nothing while `AttributeConversionLock` is held.
    void ApplyBonus();
    /// The source stat over all its sources but the other direction's: (Σ flat) × (1 + Σ percent) × (1 + Σ final),
    /// 0 when not above 0.
    float GetBaseValue() const;

    float ratio = 0;
    float addedValue = 0;

    RINGPATH_FIELDS(AttackDefenseConversionEffect, StatConversionEffect, ratio, addedValue)

protected:
    explicit AttackDefenseConversionEffect(const Direction& direction) : direction(&direction) {}

    void ComputeFirst() override { ApplyBonus(); }
    void OnBattleStart() override { ApplyBonus(); }
    void OnAnyAction() override { ApplyBonus(); }

private:
    const Direction* direction;
};

} // namespace ringpath::game
