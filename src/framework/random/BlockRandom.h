#pragma once

#include "framework/random/IndexCycle.h"

#include <concepts>

namespace ringpath::framework {

/// A cycle of shuffled indices drawn with the caller's generator, which also makes the first order on the first draw.
class BlockRandom {
public:
    /// The size is at least 1.
    explicit BlockRandom(int blockSize) : cycle(blockSize) {}

    int Next(Random& random) { return cycle.Next(random); }

    template <std::invocable<int> Condition>
    auto Next(Condition&& condition, Random& random)
    {
        return condition(Next(random));
    }

private:
    IndexCycle cycle;
};

} // namespace ringpath::framework
