#pragma once

#include "engine/core/Random.h"

#include <vector>

namespace ringpath::framework {

/// The indices 0 .. length - 1 in a shuffled order, handed out each once; then that order is shuffled again and
/// the cycle starts anew, so across the seam the same index can come twice in a row.
class IndexCycle {
public:
    /// The length is at least 1.
    explicit IndexCycle(int length);

    /// Makes the first order now, rather than on the first draw, and counts its position 0 as handed out: the first
    /// draw then gives position 1, and position 0 waits for the next order.
    void Start(Random& random);
    int Next(Random& random);

private:
    void Shuffle(Random& random);

    int length;
    std::vector<int> order;
    /// The position last handed out.
    int currentIndex = -1;
};

} // namespace ringpath::framework
