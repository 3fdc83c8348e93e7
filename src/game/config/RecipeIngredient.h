#pragma once

#include "engine/core/Namespace.h"

#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

/// One material of a list such as "木材:3+2石头": a name, a colon and an amount, or an amount and a name.
struct RecipeIngredient {
    RecipeIngredient(std::string itemName, int amount) : ItemName(std::move(itemName)), Amount(amount) {}

    /// In the order written, repeated names unmerged. Parts that fit neither form are dropped without a word.
    static std::vector<RecipeIngredient> ParseList(std::string_view raw);

    std::string ItemName;
    int Amount;

    friend bool operator==(const RecipeIngredient&, const RecipeIngredient&) = default;
};

} // namespace ringpath::game
