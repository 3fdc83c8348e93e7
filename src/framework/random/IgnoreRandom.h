#pragma once

#include "engine/core/Ordered.h"
#include "engine/core/Random.h"

#include <string>
#include <string_view>

namespace ringpath::framework {

/// Draws whole numbers that skip a run of values in every period: counted from an offset in steps of
/// normal + ignore, only the first `normal` values of each step occur. A named configuration moves its offset on with
/// every draw, so the values that it skips move too.
class IgnoreRandom {
public:
    struct Config {
        int normal = 1;
        int ignore = 0;
        /// Where the current period starts.
        int offset = 0;
        /// How far the offset moves at each draw.
        int offsetAcc = 0;
    };

    /// Unseeded, and made on first use.
    static Random& systemRandom();
    /// Holds "test" at first: normal 2, ignore 1, offset 0, offsetAcc 1.
    static OrderedMap<std::string, Config>& configLib();

    /// A configuration that is not there is an `Error`.
    static int Next(std::string_view configId);
    /// At or above the offset. `normal` and normal + ignore must be above 0.
    static int Next(int normal, int ignore, int offset);

    /// Schedules a check that logs a draw of "test" and the counts of its residues modulo 3 at every pass of the
    /// scene's scheduler, with an error when one comes three times in a row, until its scene ends.
    static void Test();

private:
    struct State;
};

} // namespace ringpath::framework
