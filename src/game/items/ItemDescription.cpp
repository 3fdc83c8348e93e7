/*
 * Builds the text that describes an item by putting numbers from its configured modifiers into a
 * localized template. `Describe` finds the template, `ModifierValues` fetches the modifiers and
 * rewrites them for a requested quality, `ValuesOf` pulls the numbers out by regex, and
 * `FormatWithValues` writes them into the placeholders in the order they were found. An empty list
 * of values at any stage leaves the template as it stands.
 */
#include "game/items/ItemDescription.h"

#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/Regex.h"
#include "engine/core/Text.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "game/config/DataManager.h"
#include "game/config/ItemData.h"
#include "game/config/LocalizationManager.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace ringpath::game {

std::vector<float> ItemDescription::ModifierValues(const ItemData& data, DescribeNumbers numbers,
                                                   std::optional<BlueprintQuality> quality)
{
    const ItemConfig* config = DataManager::Find(DataManager::ItemConfigData(), data.itemName);
    if (numbers == DescribeNumbers::None || !config || Text::IsBlank(config->modifiers))
        return {};
    // Zero steps cancel the increments in parentheses, so the base values come out as configured.
    if (!quality)
        return ValuesOf(config->modifiers, numbers, 0);
    const auto defaultQuality = static_cast<BlueprintQuality>(config->defaultQuality);
    return ValuesOf(CharacterDataEx::ApplyQualityToModifiers(config->modifiers, *quality, defaultQuality), numbers,
                    static_cast<int>(*quality) - config->defaultQuality);
}

// For "X:10(2)@3" and two quality steps, `Every` gives 10, 2 and 3, `AfterColon` gives 10 + 2 * 2
// = 14, and `AfterColonAndRounds` gives 14 and 3.
std::vector<float> ItemDescription::ValuesOf(std::string_view modifiers, DescribeNumbers numbers, int qualitySteps)
{
    std::vector<float> values;
    if (numbers == DescribeNumbers::None)
        return values;
    if (numbers == DescribeNumbers::Every) {
        static const Regex anyNumber(R"([+\-]?(\d+\.?\d*))");
        for (const Match& match : anyNumber.Matches(modifiers))
            if (const std::optional<float> value = ParseFloat(match[0]))
                values.push_back(*value);
        return values;
    }
    // The groups are value, increment and rounds, the last two optional. Rounds take digits only,
    // so "X:5@-1" yields 5 and no rounds value.
    static const Regex entryValue(R"(:([+\-]?\d+\.?\d*)(?:\(([+\-]?\d+\.?\d*)\))?(?:@(\d+))?)");
    for (const Match& match : entryValue.Matches(modifiers)) {
        const std::optional<float> base = ParseFloat(match[1]);
        if (!base)
            continue;
        const std::optional<float> increment = match.Has(2) ? ParseFloat(match[2]) : std::nullopt;
        values.push_back(increment ? *base + *increment * static_cast<float>(qualitySteps) : *base);
        if (numbers == DescribeNumbers::AfterColonAndRounds && match.Has(3))
            if (const std::optional<float> rounds = ParseFloat(match[3]))
                values.push_back(*rounds);
    }
    return values;
}

std::string ItemDescription::TwoDecimals(float value)
{
    return NumberText(value, "0.##");
}

std::string ItemDescription::WholeOrOneDecimal(float value)
{
    const float nearest = std::round(value);
    // The tolerance grows with the value: near 30 it is about 0.00003. The tiny lower bound is for
    // 0, where a relative tolerance would be 0 and the strict comparison below would fail.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(value), std::abs(nearest)), 8 * std::numeric_limits<float>::denorm_min());
    if (std::abs(value - nearest) < tolerance)
        return NumberText(static_cast<std::int64_t>(nearest), "");
    return NumberText(value, "0.0");
}

std::string ItemDescription::FormatWithValues(std::string_view templateText, const std::vector<float>& values,
                                              NumberWriter write)
{
    if (templateText.empty() || values.empty())
        return std::string(templateText);
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const float value : values)
        texts.push_back(write(value));
    std::vector<FormatArgument> arguments;
    arguments.reserve(texts.size());
    for (const std::string& text : texts)
        arguments.emplace_back(text);
    try {
        return FormatArguments(templateText, arguments);
    } catch (const FormatError&) {
        return std::string(templateText);
    }
}

std::string ItemDescription::Describe(Ref<ItemData> data, DescribeNumbers numbers,
                                      std::optional<BlueprintQuality> quality, NumberWriter write)
{
    if (!data)
        return {};
    const std::string text = LocalizationManager::Get(data->itemName + "_describe", "Item");
    // A leading '<' marks a missing entry, so a description must not open with a rich-text tag.
    if (text.empty() || text.starts_with('<'))
        return {};
    return FormatWithValues(text, ModifierValues(*data, numbers, quality), write);
}

} // namespace ringpath::game
