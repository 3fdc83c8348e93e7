#pragma once

#include "engine/core/Ordered.h"
#include "framework/random/IndexCycle.h"

namespace ringpath::framework::OtherTool {

/// A cycle of shuffled indices with a generator of its own, made from a seed, so that it repeats for that seed.
class DiscontinuesRandom {
public:
    /// The length is at least 1.
    DiscontinuesRandom(int length, int randomSeed);

    int GetNextIndex() { return cycle.Next(random); }

private:
    Random random;
    IndexCycle cycle;
};

/// An element by the cycle kept in `dic` under the source's length, which is made from the seed when there is none:
/// arrays of one length share a cycle. The source is not empty.
template <class T>
const T& DiscontinuesRandomPick(const std::vector<T>& source, OrderedMap<int, DiscontinuesRandom>& dic, int randomSeed)
{
    const int length = static_cast<int>(source.size());
    auto cycle = dic.find(length);
    if (cycle == dic.end())
        cycle = dic.emplace(length, DiscontinuesRandom(length, randomSeed)).first;
    return source[cycle.value().GetNextIndex()];
}

} // namespace ringpath::framework::OtherTool
