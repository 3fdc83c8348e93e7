/*
 * Walks through a shuffled order by position and reshuffles it when the positions run out. An
 * empty order means that no shuffle has happened yet.
 */
#include "framework/random/IndexCycle.h"

#include "engine/core/Error.h"
#include "framework/random/OtherToolPicks.h"

#include <numeric>

namespace ringpath::framework {

IndexCycle::IndexCycle(int length) : length(length)
{
    Require(length >= 1, "a cycle of indices needs at least one");
}

void IndexCycle::Start(Random& random)
{
    Shuffle(random);
    currentIndex = 0;
}

void IndexCycle::Shuffle(Random& random)
{
    order.resize(length);
    std::iota(order.begin(), order.end(), 0);
    order = OtherTool::RandomSequence(order, random);
}

int IndexCycle::Next(Random& random)
{
    if (order.empty())
        Shuffle(random);
    // Starting at -1 this reaches position 0; after Start it reaches 1, so a length of 1
    // reshuffles at once.
    if (++currentIndex < length)
        return order[currentIndex];
    order = OtherTool::RandomSequence(order, random);
    currentIndex = 0;
    return order[0];
}

} // namespace ringpath::framework
