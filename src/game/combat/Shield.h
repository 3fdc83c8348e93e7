#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/containers/BDictionary.h"

#include <string>

namespace ringpath::game {

class Character;

/// A body's temporary shields, one amount per named source, used up in the order the sources were first granted
/// and before health is touched. Equipment effects grant and refill them; the health bar shows the total.
class Shield {
public:
    Shield() = default;
    explicit Shield(Ref<Character> character) : character(character) {}

    /// Refills the source to `value`; a source granted again keeps its place.
    void GetShield(const std::string& fromName, float value);
    void RemoveShield(const std::string& fromName);
    /// Takes `damage` from the sources in order. The change is announced even when nothing was taken.
    void GetDamage(float damage);

    /// The sum of what the sources were granted, used up or not.
    float GetAllShield() const;
    bool HasShield(const std::string& shieldName) const;
    float Value() const { return value; }

    /// With the owner given at construction, if any.
    Event<Ref<Character>> mOnChangeShield;

private:
    void Calculation();

    Ref<Character> character;
    framework::BDictionary<std::string, float> shieldList;
    framework::BDictionary<std::string, float> valueList;
    float value = 0;
};

} // namespace ringpath::game
