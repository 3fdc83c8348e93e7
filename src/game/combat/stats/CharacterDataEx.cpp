/*
 * Turns modifier text such as "Attack:+4&AttackSpeed:+2" into stat sources and back out again.
 * ParseModifiers finds the entries by pattern and ReadValue splits each value; ApplyModifiers then
 * stores the parts under the caller's source key, which RemoveModifiers needs to undo them.
 * ApplyQualityToModifiers works on the text alone, with the same entry pattern and value reader.
 * ApplyModifiers ignores the per-quality part, so a string that has one must be rewritten first
 * for quality to count.
 */
#include "game/combat/stats/CharacterDataEx.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Parse.h"
#include "engine/core/Regex.h"
#include "engine/core/Text.h"
#include "game/combat/stats/CharacterData.h"
#include "game/effects/EquipmentEffectManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ringpath::game {
namespace {

// A name starts an entry only where no letter stands before it, and not after a colon: the inner names of an entry
// such as "StatConvert:Defense:Attack:2" belong to that entry and are no stats of their own.
const Regex& EntryPattern()
{
    // In "Attack:+5x0.2@3" the name is Attack, the value "+5x0.2" and the duration 3. The pattern
    // is built once, on first use.
    static const Regex pattern(
        R"((?<![A-Za-z:])(?<prop>[A-Za-z]+)\s*:\s*(?<value>[+xXzZ0-9.\-]+(?:\([+\-0-9.]+\))?)(?:@(?<duration>\d+))?)");
    return pattern;
}

const Regex& TokenPattern()
{
    // Splits a value into signed pieces: "+5x0.2z0.1" becomes "+5", "x0.2" and "z0.1".
    static const Regex pattern(R"((?<token>[+\-]?[0-9.]+|[xX][+\-]?[0-9.]+|[zZ][+\-]?[0-9.]+))");
    return pattern;
}

const Regex& QualityPattern()
{
    // The increment must carry a sign: "10(+2)" has base 10 and increment 2.
    static const Regex pattern(R"((?<base>[+\-]?[0-9.]+)\((?<increment>[+\-][0-9.]+)\))");
    return pattern;
}

// Entries with these beginnings belong to the equipment effects and the backpack rules.
// "Gather" belongs to the inventory's gathering bonus, which reads the same string.
constexpr std::array effectPrefixes{
    "BurnOnHit",      "WeakenOnHit",     "HasteOnHit",  "SlowOnHit",   "SlowOnTakeDamage",
    "ArmorPen",       "Damage",          "LowHpAttack", "CritEveryN",  "BackpackSlots",
    "BackpackWeight", "HealOnBattleEnd", "Poison",      "PoisonOnHit", "Gather",
};

// The effects whose values the quality rewrite resolves, written without a sign.
constexpr std::array unsignedRewrites{
    "ArmorPen",      "Damage",         "Thorns",         "BattleBowAttack",  "BowArmorPen",  "HealOnBattleEnd",
    "CritEveryN",    "CritChance",     "LowHpAttack",    "SlowOnTakeDamage", "SlowOnHit",    "WeakenOnHit",
    "HasteOnHit",    "BurnOnHit",      "PoisonOnHit",    "BattleDefense",    "BattleShield", "ShieldRegen",
    "BackpackSlots", "BackpackWeight", "DefToAtk",       "AtkToDef",         "HpToAtk",      "Regen",
    "LifeSteal",     "CritDmg",        "BattleArmorPen",
};

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && Text::EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::optional<PropertyType> PropertyNamed(std::string_view name)
{
    // Case does not matter, and the first member that matches wins.
    for (const EnumMember& member : EnumMembers<PropertyType>())
        if (Text::EqualsIgnoreCase(member.name, name))
            return static_cast<PropertyType>(member.value);
    return std::nullopt;
}

// An unreadable number counts as absent.
float Number(std::string_view text)
{
    return ParseFloat(text).value_or(0);
}

// The flat, percent and final-percent sums of a value, or its quality form.
struct Value {
    float base = 0;
    float percent = 0;
    float finalPercent = 0;
    float increment = 0;

    bool IsFinite() const
    {
        // Checks the sums and not only the single numbers, since finite pieces can overflow when
        // added.
        return std::isfinite(base) && std::isfinite(percent) && std::isfinite(finalPercent) && std::isfinite(increment);
    }
};

Value ReadValue(const std::string& text)
{
    Value value;
    // The quality form has to be tried first: split into tokens, "10(+2)" would read as a base of
    // 12 with no increment.
    if (const std::optional<Match> quality = QualityPattern().Search(text)) {
        value.base = Number((*quality)["base"]);
        value.increment = Number((*quality)["increment"]);
        return value;
    }
    // Pieces of the same sort add up, so "x0.1x0.2" is a percent of 0.3.
    for (const Match& token : TokenPattern().Matches(text)) {
        const std::string_view digits = token["token"];
        // A token is never empty, as each alternative of the pattern needs at least one digit or
        // dot.
        switch (digits.front()) {
        case 'x':
        case 'X': value.percent += Number(digits.substr(1)); break;
        case 'z':
        case 'Z': value.finalPercent += Number(digits.substr(1)); break;
        default: value.base += Number(digits);
        }
    }
    return value;
}

std::string Number7(float number)
{
    // Seven significant digits keep float rounding noise out of the text: 0.1f * 3 is written as
    // 0.3.
    return NumberText(number, "G7");
}

// One comma piece of an item string, with its quality resolved, or the piece as it was.
std::string RewritePiece(const std::string& piece, int qualitySteps)
{
    const std::optional<Match> entry = EntryPattern().Search(piece);
    if (!entry)
        return piece;
    const std::string& name = (*entry)["prop"];
    if (Text::EqualsIgnoreCase(name, "BowShoot"))
        return piece;
    const bool isEffect =
        std::ranges::any_of(unsignedRewrites, [&](auto each) { return Text::EqualsIgnoreCase(name, each); });
    // "Thorns" is a stat, but rewritten as an effect.
    const bool isStat = !isEffect && (Text::EqualsIgnoreCase(name, "Health") ||
                                      Text::EqualsIgnoreCase(name, "HealPerRound") || PropertyNamed(name).has_value());
    // Unknown names pass through without a warning, unlike in ParseModifiers.
    if (!isEffect && !isStat)
        return piece;

    const Value read = ReadValue((*entry)["value"]);
    // One increment counts per quality step: "10(+2)" gives 14 at two steps above the default and
    // 8 at one below.
    const float value = read.increment == 0 ? read.base : read.base + read.increment * static_cast<float>(qualitySteps);
    // An entry whose number cannot be written as a finite one stays in its old form.
    if (!read.IsFinite() || !std::isfinite(value))
        return piece;
    std::string written = name + ":";
    // Stats are written with a sign, as in "Attack:+14", and effects without one, as in
    // "ArmorPen:14"; a negative number brings its own minus.
    if (isStat && value >= 0)
        written += "+";
    written += Number7(value);
    if (read.percent != 0)
        written += "x" + Number7(read.percent);
    if (entry->Has("duration"))
        written += "@" + (*entry)["duration"];
    return written;
}

} // namespace

std::vector<ParsedModifier> CharacterDataEx::ParseModifiers(std::string_view raw)
{
    std::vector<ParsedModifier> parsed;
    for (const Match& entry : EntryPattern().Matches(Text::Repair(raw))) {
        const std::string& name = entry["prop"];
        const bool isInstantHealth = Text::EqualsIgnoreCase(name, "Health");
        const bool isHealPerRound = Text::EqualsIgnoreCase(name, "HealPerRound");
        // These names are handled elsewhere, so they are skipped without the warning for unknown
        // names. The list matches beginnings: "Poison" alone already covers "PoisonOnHit".
        if (EquipmentEffectManager::IsSpecialEffect(name) ||
            std::ranges::any_of(effectPrefixes, [&](auto prefix) { return StartsWithIgnoreCase(name, prefix); }))
            continue;
        const std::optional<PropertyType> property = PropertyNamed(name);
        if (!isInstantHealth && !isHealPerRound && !property) {
            Log::Warning("[CharacterDataEx] 无法识别的属性: {}", name);
            continue;
        }
        const Value value = ReadValue(entry["value"]);
        // One bad entry costs only itself; the loop goes on with the rest.
        if (!value.IsFinite()) {
            Log::Warning("[CharacterDataEx] 数值超出范围: {}", entry.Value());
            continue;
        }
        // Health and HealPerRound need no property of their own: MaxHealth fills the field and the
        // two flags tell them apart. A Duration of -1 means that the entry has no "@" part, while
        // one that cannot be read counts as 0.
        parsed.push_back({
            .Property = property.value_or(PropertyType::MaxHealth),
            .Add = value.base,
            .Percent = value.percent,
            .FinalPercent = value.finalPercent,
            .AddPerQuality = value.increment,
            .Duration = entry.Has("duration") ? ParseInt(entry["duration"]).value_or(0) : -1,
            .IsInstantHealth = isInstantHealth,
            .IsHealPerRound = isHealPerRound,
        });
    }
    return parsed;
}

std::vector<PropertyType> CharacterDataEx::ApplyModifiers(CharacterData& data, const std::string& sourceKey,
                                                          std::string_view modifiers, float efficiency,
                                                          bool healOnMaxHealthIncrease)
{
    std::vector<PropertyType> touched;
    // Written so that an efficiency that is not a number applies nothing either.
    if (Text::IsBlank(sourceKey) || Text::IsBlank(modifiers) || !(efficiency > 0))
        return touched;
    // Taken before any source changes, so that the rise below covers flat and percent parts alike.
    // This read throws when the data has no MaxHealth set.
    const float maxHealthBefore = data.MaxHealth();
    for (const ParsedModifier& entry : ParseModifiers(modifiers)) {
        // Efficiency scales all three parts: at 0.5, "+4x0.2" becomes (2, 0.1, 0). A stat holds
        // one source per key, so applying the same key again replaces the earlier source instead
        // of stacking.
        EnsureAttributeSet(data, entry.Property)
            .Add(sourceKey, Vector3(entry.Add, entry.Percent, entry.FinalPercent) * efficiency);
        // Each stat is listed once, which makes the result fit to hand to RemoveModifiers later.
        if (std::ranges::find(touched, entry.Property) == touched.end())
            touched.push_back(entry.Property);
    }
    // Current health grows by as much as the maximum: at 50 of 100, a maximum raised to 120 gives
    // 70 of 120.
    if (const float rise = data.MaxHealth() - maxHealthBefore; healOnMaxHealthIncrease && rise > 0)
        data.SetHealth(data.Health() + rise);
    return touched;
}

void CharacterDataEx::RemoveModifiers(CharacterData& data, const std::string& sourceKey,
                                      const std::vector<PropertyType>& properties)
{
    if (Text::IsBlank(sourceKey))
        return;
    // Only the listed stats are searched, so a source under this key in any other stat stays.
    for (const PropertyType property : properties)
        data.SafeRemoveAttribute(property, sourceKey);
    // Health needs a new check only when the maximum may have changed.
    if (std::ranges::find(properties, PropertyType::MaxHealth) == properties.end())
        return;
    // If the maximum falls from 120 to 100, a health of 110 is cut to 100, while one of 70 stays.
    if (const float health = data.Health(), maxHealth = data.MaxHealth(); health > maxHealth) {
        data.SetHealth(maxHealth);
        Log::Warning("⚠️ 生命上限降低，当前生命 {} → {}", health, maxHealth);
    }
}

AttributeSet& CharacterDataEx::EnsureAttributeSet(CharacterData& data, PropertyType prop)
{
    return data.GetOrCreateAttribute(prop);
}

std::string CharacterDataEx::ApplyQualityToModifiers(std::string_view baseModifiers, BlueprintQuality quality,
                                                     BlueprintQuality defaultQuality)
{
    if (Text::IsBlank(baseModifiers))
        return std::string(baseModifiers);
    // Negative when the quality is below the default, which turns a positive increment into a
    // loss.
    const int steps = static_cast<int>(quality) - static_cast<int>(defaultQuality);
    // Broken UTF-8 would stop the pattern; its bytes cannot be part of an entry anyway.
    std::vector<std::string> pieces = Text::SplitTrimmed(Text::Repair(baseModifiers), ",");
    // Each piece is rewritten in its place, so the order holds and a piece without a known entry
    // keeps its text.
    for (std::string& piece : pieces)
        piece = RewritePiece(piece, steps);
    return Text::Join(pieces, ",");
}

} // namespace ringpath::game
