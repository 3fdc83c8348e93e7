/*
 * Cuts and filters text by decoded characters instead of bytes, so a multi-byte character is not
 * split.
 */
#include "framework/text/TextCuts.h"

#include "engine/core/Error.h"
#include "engine/core/Text.h"

#include <algorithm>

namespace ringpath::framework::OtherTool {
namespace {

bool IsChinese(char32_t character)
{
    return character >= U'\u4E00' && character <= U'\u9FA5';
}

} // namespace

bool IsNullOrEmpty(std::string_view text)
{
    return text.empty();
}

std::string Substring_Quick(std::string_view text, int start, int length)
{
    // Subtracting the length, instead of adding it to start, keeps a large start and length from
    // overflowing. Five characters allow start 3 with length 2, but not with length 3.
    Require(start >= 0 && length >= 0 && start <= Text::Length(text) - length, "a substring reaches outside its text");
    return Text::Substring(text, start, length);
}

std::string StringLimitChineseCharacters(std::string_view input, int maxChineseCount)
{
    const std::u32string characters = Text::Decode(input);
    int count = 0;
    // Only Chinese characters raise the count. With a limit of 2, "等级A提升" reaches 3 at 提, index 3,
    // and gives "等级A".
    for (std::size_t index = 0; index < characters.size(); ++index)
        if (IsChinese(characters[index]) && ++count > maxChineseCount)
            return Text::Encode(std::u32string_view(characters).substr(0, index));
    return std::string(input);
}

std::string SubtractStrings(std::string_view stringA, std::string_view stringB)
{
    if (stringA.empty() || stringB.empty())
        return std::string(stringA);
    const std::u32string removed = Text::Decode(stringB);
    std::u32string kept = Text::Decode(stringA);
    // The second text acts as a set of characters, not as a substring: "banana" less "an" leaves
    // "b".
    std::erase_if(kept, [&](char32_t character) { return removed.find(character) != removed.npos; });
    return Text::Encode(kept);
}

} // namespace ringpath::framework::OtherTool
