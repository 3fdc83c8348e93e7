/*
 * Picks a round count: a number in the environment wins, raised to at least one, and unreadable
 * text falls through to the default.
 */
#include "support/RunLength.h"

#include "engine/core/Parse.h"

#include <algorithm>
#include <cstdlib>

namespace ringpath {

int RunLength(int usual)
{
    if (const char* set = std::getenv("RINGPATH_RUN_LENGTH"))
        if (const std::optional<int> length = ParseInt(set))
            return std::max(*length, 1);
#ifdef RINGPATH_SANITIZE
    return std::max(usual / 10, 1);
#else
    return usual;
#endif
}

} // namespace ringpath
