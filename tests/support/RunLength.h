#pragma once

namespace ringpath {

/// How many rounds a long test runs: RINGPATH_RUN_LENGTH when it is set, else `usual`, and a tenth of that (at least
/// one) under the sanitizers, so that a quick build stays quick and a soak run can go on for hours.
int RunLength(int usual);

} // namespace ringpath
