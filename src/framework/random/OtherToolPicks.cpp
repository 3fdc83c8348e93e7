#include "framework/random/OtherToolPicks.h"

#include <fmt/format.h>

namespace ringpath::framework::OtherTool::detail {

int NextInclusive(Random& random, int min, int max)
{
    // One past the greatest int cannot be named, so the range is shifted down by one; only the range of every int
    // then loses its greatest.
    constexpr int greatest = std::numeric_limits<int>::max();
    if (max < greatest)
        return random.Next(min, max + 1);
    return min > std::numeric_limits<int>::min() ? random.Next(min - 1, max) + 1 : random.Next(min, max);
}

void RequireWithin(int index, int least, int most, std::string_view what)
{
    if (index < least || index > most)
        throw Error(fmt::format("{} is {}, outside {} .. {}", what, index, least, most));
}

} // namespace ringpath::framework::OtherTool::detail
