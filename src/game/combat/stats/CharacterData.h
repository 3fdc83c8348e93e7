#pragma once

#include "game/combat/stats/AttributeSet.h"
#include "game/combat/stats/PropertyType.h"

#include <memory>

namespace ringpath::game {

class Character;

/// All stats of one body and its current health. Body templates carry an authored one, which must hold `MaxHealth`,
/// `Attack` and `Crit`; each body works on its own copy. Other features keep only the source keys that they wrote,
/// never the sets.
class CharacterData {
public:
    using Attributes = framework::BDictionary<PropertyType, std::shared_ptr<AttributeSet>>;

    // The set must exist: reading one that the data lacks is an `Error`.
    float MaxHealth() const { return Required(PropertyType::MaxHealth); }
    float Attack() const { return Required(PropertyType::Attack); }
    float Crit() const { return Required(PropertyType::Crit); }
    // The value that an absent set stands for.
    float Defense() const { return ValueOr(PropertyType::Defense, 0); }
    float AttackSpeed() const { return ValueOr(PropertyType::AttackSpeed, neutralAttackSpeed); }
    float Thorns() const { return ValueOr(PropertyType::Thorns, 0); }
    float CritDamageRatio() const { return ValueOr(PropertyType::CritDamageRatio, baseCritDamageRatio); }
    float Dodge() const { return ValueOr(PropertyType::Dodge, 0); }

    /// Any kind, with the value that an absent set stands for.
    float Get(PropertyType type) const;

    /// Plain access: the character's health pipeline decides every change.
    float Health() const { return health; }
    void SetHealth(float value) { health = value; }

    /// Fills health and gives a body without an attack speed the neutral one.
    void Init(const Character* character);

    /// The set of that kind, made empty first if the kind has none. A critical multiplier made here starts at the
    /// base of 2 that its absence stood for, so that a first bonus adds to it instead of replacing it.
    AttributeSet& GetOrCreateAttribute(PropertyType type);
    /// Nothing when the data has no set of that kind.
    void SafeRemoveAttribute(PropertyType type, const std::string& key);
    /// None when absent.
    const AttributeSet* Find(PropertyType type) const;

    /// Shares nothing with this; the health is left for the caller to set.
    CharacterData DeepClone() const;

    Attributes attributes;
    /// How many meat food buffs the body may carry at once.
    int maxSatiety = 2;

private:
    static constexpr float neutralAttackSpeed = 10;
    static constexpr float baseCritDamageRatio = 2;

    float Required(PropertyType type) const;
    float ValueOr(PropertyType type, float fallback) const;

    float health = 0;

    RINGPATH_RECORD(CharacterData, attributes, maxSatiety)
};

} // namespace ringpath::game
