#pragma once

#include "game/combat/stats/PropertyType.h"

#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

class AttributeSet;
class CharacterData;
enum class BlueprintQuality : int;

/// One stat entry of a modifier string. "Health" and "HealPerRound" entries read as `MaxHealth` with a flag.
struct ParsedModifier {
    PropertyType Property = PropertyType::MaxHealth;
    float Add = 0;
    float Percent = 0;
    float FinalPercent = 0;
    /// The increment of the quality form "base(+increment)", else 0.
    float AddPerQuality = 0;
    /// Rounds after "@", or -1.
    int Duration = -1;
    bool IsInstantHealth = false;
    bool IsHealPerRound = false;

    bool operator==(const ParsedModifier&) const = default;
};

/// Reads and writes modifier strings such as "Attack:+5x0.1,Defense:3(+1)", in which items, food, level-ups,
/// talents, skills and enemy equipment state their stat bonuses. A whole string goes onto a body's stats as one
/// source under its caller's key, and comes off by that key. Entries that name equipment effects are left to them.
class CharacterDataEx {
public:
    /// Entries are found anywhere in the text, whatever separates them. Malformed ones are skipped.
    static std::vector<ParsedModifier> ParseModifiers(std::string_view raw);
    static std::vector<ParsedModifier> Parse(std::string_view raw) { return ParseModifiers(raw); }

    /// Returns the kinds touched, each once, in order of first appearance; a later entry of a kind replaces an
    /// earlier one, since they share the key. Nothing happens for an empty key or string, or an efficiency not
    /// above 0.
    static std::vector<PropertyType> ApplyModifiers(CharacterData& data, const std::string& sourceKey,
                                                    std::string_view modifiers, float efficiency = 1,
                                                    bool healOnMaxHealthIncrease = false);
    /// The set of that kind, made if the data has none.
    static AttributeSet& EnsureAttributeSet(CharacterData& data, PropertyType prop);

    /// Lowers health to a lowered maximum.
    static void RemoveModifiers(CharacterData& data, const std::string& sourceKey,
                                const std::vector<PropertyType>& properties);

    /// Resolves the quality increments of an item's stat entries for a quality, counted in steps from the item's
    /// default quality. Splits at commas, keeps only the first entry of each piece, and drops final percents.
    static std::string ApplyQualityToModifiers(std::string_view baseModifiers, BlueprintQuality quality,
                                               BlueprintQuality defaultQuality = BlueprintQuality{});
};

} // namespace ringpath::game
