#include "engine/core/Enum.h"
#include "fuzz/FuzzOne.h"
#include "game/combat/stats/AttributeSet.h"
#include "game/combat/stats/CharacterData.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "game/config/BlueprintQuality.h"

#include <fmt/format.h>

#include <cmath>

// A modifier string, as an item, a food or a talent states it, put onto a body's stats and taken off again. Whatever
// the string says, the stats stay finite and within their bounds, and taking it off by its key restores them exactly.
namespace ringpath::fuzz {

using namespace game;

namespace {

CharacterData BaseStats()
{
    CharacterData data;
    for (const PropertyType kind : EnumValues<PropertyType>())
        data.GetOrCreateAttribute(kind).SetBase(100);
    data.SetHealth(100);
    return data;
}

} // namespace

int FuzzOne(const std::uint8_t* data, std::size_t size)
{
    Quiet();
    const std::string_view modifiers = AsText(data, size);
    Require(CharacterDataEx::ParseModifiers(modifiers) == CharacterDataEx::ParseModifiers(modifiers),
            "parsing is repeatable");

    CharacterData stats = BaseStats();
    const std::vector<PropertyType> touched = CharacterDataEx::ApplyModifiers(stats, "fuzz", modifiers);
    for (const PropertyType kind : EnumValues<PropertyType>()) {
        const float value = stats.Get(kind);
        Require(std::isfinite(value) && value >= AttributeSet::MinValue && value <= AttributeSet::MaxValue,
                "a stat stays finite and within its bounds", fmt::format("{} = {}", EnumName(kind), value));
    }
    CharacterDataEx::RemoveModifiers(stats, "fuzz", touched);
    for (const PropertyType kind : EnumValues<PropertyType>())
        Require(stats.Get(kind) == 100, "taking the string off restores every stat",
                fmt::format("{} = {}", EnumName(kind), stats.Get(kind)));

    for (const BlueprintQuality quality : EnumValues<BlueprintQuality>())
        CharacterDataEx::ParseModifiers(CharacterDataEx::ApplyQualityToModifiers(modifiers, quality));
    return 0;
}

} // namespace ringpath::fuzz
