// Parsing material lists.
#include "game/config/RecipeIngredient.h"

#include "engine/core/Parse.h"
#include "engine/core/Regex.h"
#include "engine/core/Text.h"

namespace ringpath::game {

std::vector<RecipeIngredient> RecipeIngredient::ParseList(std::string_view raw)
{
    // Static, so the pattern is built once and shared by later calls.
    static const Regex amountFirst(R"(^(?<amount>\d+)\s*(?<name>.+)$)");
    std::vector<RecipeIngredient> ingredients;
    for (const std::string& untrimmed : Text::Split(raw, "+")) {
        const std::string part = Text::Trim(untrimmed);
        if (part.empty())
            continue;
        // The colon form is tried first: "木材:3" gives 木材 and 3, and pieces after the second are
        // ignored. If the amount does not parse, the part goes on to the pattern below.
        const std::vector<std::string> pieces = Text::Split(part, ":");
        if (pieces.size() >= 2)
            if (const std::optional<int> amount = ParseInt(pieces[1])) {
                ingredients.emplace_back(pieces[0], *amount);
                continue;
            }
        // "2石头" has no colon and matches here, as amount 2 and name 石头.
        if (const std::optional<Match> match = amountFirst.Search(part))
            if (const std::optional<int> amount = ParseInt((*match)["amount"]))
                ingredients.emplace_back(Text::Trim((*match)["name"]), *amount);
    }
    return ingredients;
}

} // namespace ringpath::game
