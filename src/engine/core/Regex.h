#pragma once

#include "engine/core/Namespace.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::engine {

struct CompiledPattern;

/// One match of a `Regex`, with its own copy of what each group captured. Group 0 is the whole match.
class Match {
public:
    const std::string& Value() const { return (*this)[0]; }

    /// "" for a group that took no part. A group that the pattern lacks is an `Error`.
    const std::string& operator[](int group) const { return At(group).text; }
    const std::string& operator[](std::string_view name) const { return (*this)[NumberOf(name)]; }
    /// Whether an optional group took part.
    bool Has(int group) const { return At(group).tookPart; }
    bool Has(std::string_view name) const { return Has(NumberOf(name)); }

    /// Where the match lies in the searched text, in bytes.
    std::size_t StartByte() const { return startByte; }
    std::size_t EndByte() const { return startByte + Value().size(); }

private:
    friend class Regex;

    struct Group {
        std::string text;
        bool tookPart = false;
    };

    const Group& At(int group) const;
    int NumberOf(std::string_view name) const;

    std::shared_ptr<const CompiledPattern> pattern;
    std::vector<Group> groups;
    std::size_t startByte = 0;
};

/// A Perl-style regular expression over UTF-8, whose classes (\d, \w, \s) know Unicode. It never changes, so it can be
/// a `static const`. A bad pattern, or a text that is not UTF-8, is a `FormatError`.
class Regex {
public:
    explicit Regex(std::string_view pattern);

    /// Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const { return Search(text).has_value(); }
    /// The leftmost match.
    std::optional<Match> Search(std::string_view text) const;
    /// Every match, from left to right, without overlaps.
    std::vector<Match> Matches(std::string_view text) const;

    /// Replaces every match. The replacement is taken as it stands; use the other form to build it from groups.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const;

private:
    std::optional<Match> SearchFrom(std::string_view text, std::size_t startByte, unsigned options) const;

    std::shared_ptr<const CompiledPattern> compiled;
};

} // namespace ringpath::engine
