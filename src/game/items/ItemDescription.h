#pragma once

#include "engine/core/Ref.h"
#include "game/config/BlueprintQuality.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

class ItemData;

/// Which numbers of an item's modifiers fill the placeholders {0}, {1}... of its "_describe" text.
enum class DescribeNumbers {
    /// The text is shown as it stands.
    None,
    /// Every number, sign included: durations and numbers in parentheses too.
    Every,
    /// The value after each ":", with its quality increment applied.
    AfterColon,
    /// As `AfterColon`, and each number of rounds after "@" as a further value.
    AfterColonAndRounds,
};

/// The one filler of item descriptions that the screens and the tooltip show: it picks the numbers and puts them into
/// the text, each written with at most two decimals unless the screen writes them its own way.
class ItemDescription {
public:
    using NumberWriter = std::string (*)(float);

    /// At most two decimals, without trailing zeros.
    static std::string TwoDecimals(float value);
    /// A whole number as such (a float's noise around it included), any other with one decimal.
    static std::string WholeOrOneDecimal(float value);
    /// The numbers of the item's `ItemConfig` modifiers, rewritten for `quality` when one is given (raw otherwise).
    static std::vector<float> ModifierValues(const ItemData& data, DescribeNumbers numbers,
                                             std::optional<BlueprintQuality> quality);
    /// The numbers of a modifier text that `defaultQuality` and `quality` have already been applied to.
    static std::vector<float> ValuesOf(std::string_view modifiers, DescribeNumbers numbers, int qualitySteps);
    /// The template unchanged when it is empty, without values, or when a placeholder has no value.
    static std::string FormatWithValues(std::string_view templateText, const std::vector<float>& values,
                                        NumberWriter write = &TwoDecimals);
    /// The item's "_describe" text of the "Item" table, filled; empty when it is missing (empty or "<...").
    static std::string Describe(Ref<ItemData> data, DescribeNumbers numbers,
                                std::optional<BlueprintQuality> quality = std::nullopt,
                                NumberWriter write = &TwoDecimals);
};

} // namespace ringpath::game
