/*
 * Orders two version strings by turning each into a list of integers and comparing the lists from
 * the left.
 */
#include "framework/text/ApplicationTools.h"

#include "engine/core/Error.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"

#include <algorithm>

namespace ringpath::framework {
namespace {

std::vector<int> Parts(std::string_view version)
{
    std::vector<int> parts;
    for (const std::string& part : Text::Split(version, ".")) {
        const std::optional<int> number = ParseInt(part);
        if (!number)
            throw FormatError("\"" + std::string(version) + "\" is not a version");
        parts.push_back(*number);
    }
    return parts;
}

} // namespace

int ApplicationTools::VersionCompare(std::string_view versionCode1, std::string_view versionCode2)
{
    const std::vector<int> first = Parts(versionCode1), second = Parts(versionCode2);
    // Parts compare as numbers, not text: 1.10 against 1.9 is decided by 10 > 9 and gives 1. Both
    // strings are parsed in full first, so a bad part throws even when an earlier part already
    // differs.
    const auto order = std::lexicographical_compare_three_way(first.begin(), first.end(), second.begin(), second.end());
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace ringpath::framework
