/*
 * Wraps PCRE2: a pattern is compiled once, and each search copies its captures into a `Match`.
 * `Search`, `Matches` and both forms of `Replace` all end in `SearchFrom`, the one place that runs
 * the matcher. The compiled pattern is shared with each match, so groups can be looked up by name
 * after the `Regex` is gone.
 */
#include "engine/core/Regex.h"

#include "engine/core/Error.h"

// This must precede `pcre2.h`, which uses it to map its generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include <array>

namespace ringpath::engine {

struct CompiledPattern {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
};

namespace {

PCRE2_SPTR Units(std::string_view text)
{
    // An empty view may hold a null pointer, which not every PCRE2 release accepts even with
    // length 0.
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string Complaint(int error)
{
    std::array<PCRE2_UCHAR, 256> message{};
    pcre2_get_error_message(error, message.data(), message.size());
    return reinterpret_cast<const char*>(message.data());
}

} // namespace

const Match::Group& Match::At(int group) const
{
    // `groups` has an entry for each group of the pattern, so one that took no part passes and
    // reads as "".
    Require(group >= 0 && group < std::ssize(groups), "the pattern has no such group");
    return groups[group];
}

int Match::NumberOf(std::string_view name) const
{
    const std::string terminated(name);
    // PCRE2 wants a zero-terminated name, hence the copy. An unknown name gives a negative number,
    // which `At` then refuses.
    return pcre2_substring_number_from_name(pattern->code.get(), Units(terminated));
}

Regex::Regex(std::string_view pattern)
{
    int error = 0;
    PCRE2_SIZE errorByte = 0;
    auto made = std::make_shared<CompiledPattern>();
    // The alternative escapes let a pattern write a character as \u4E00.
    made->code.reset(pcre2_compile(Units(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP | PCRE2_ALT_BSUX, &error,
                                   &errorByte, nullptr));
    if (!made->code)
        throw FormatError(fmt::format("bad pattern \"{}\" at byte {}: {}", pattern, errorByte, Complaint(error)));
    compiled = std::move(made);
}

std::optional<Match> Regex::Search(std::string_view text) const
{
    return SearchFrom(text, 0, 0);
}

std::vector<Match> Regex::Matches(std::string_view text) const
{
    std::vector<Match> matches;
    for (std::optional<Match> match = Search(text); match;) {
        const Match& last = matches.emplace_back(*std::move(match));
        // After an empty match the next search starts at the same byte, so it must refuse an empty
        // match there or the loop would never end. For `a*` in "baac" the matches are "" at 0,
        // "aa" at 1, "" at 3 and "" at 4. The first search has checked the whole text as UTF-8, so
        // later ones skip that.
        const unsigned moveOn = last.Value().empty() ? PCRE2_NOTEMPTY_ATSTART : 0;
        match = SearchFrom(text, last.EndByte(), PCRE2_NO_UTF_CHECK | moveOn);
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const
{
    return Replace(text, [&](const Match&) { return std::string(replacement); });
}

std::string Regex::Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const
{
    std::string result;
    std::size_t copied = 0;
    // All matches are found before the first replacement is built, so replaced text is never
    // searched again.
    for (const Match& match : Matches(text)) {
        result += text.substr(copied, match.StartByte() - copied);
        result += replacement(match);
        copied = match.EndByte();
    }
    result += text.substr(copied);
    return result;
}

std::optional<Match> Regex::SearchFrom(std::string_view text, std::size_t startByte, unsigned options) const
{
    const pcre2_code* code = compiled->code.get();
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> found(
        pcre2_match_data_create_from_pattern(code, nullptr), pcre2_match_data_free);
    // The result is one more than the highest group that was set. `(a)|(b)` on "a" gives 2, so
    // group 2 keeps its default; on "b" it gives 3, and group 1 is marked unset.
    const int groupsSet = pcre2_match(code, Units(text), text.size(), startByte, options, found.get(), nullptr);
    if (groupsSet == PCRE2_ERROR_NOMATCH)
        return std::nullopt;
    if (groupsSet < 0)
        throw FormatError("the text cannot be searched: " + Complaint(groupsSet));

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(found.get());
    Match match;
    match.pattern = compiled;
    match.startByte = bounds[0];
    match.groups.resize(pcre2_get_ovector_count(found.get()));
    for (int group = 0; group < groupsSet; ++group, bounds += 2)
        if (bounds[0] != PCRE2_UNSET)
            match.groups[group] = {std::string(text.substr(bounds[0], bounds[1] - bounds[0])), true};
    return match;
}

} // namespace ringpath::engine
