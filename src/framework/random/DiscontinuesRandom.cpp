/*
 * Ties a seeded generator to an index cycle, shuffled already at construction.
 */
#include "framework/random/DiscontinuesRandom.h"

namespace ringpath::framework::OtherTool {

DiscontinuesRandom::DiscontinuesRandom(int length, int randomSeed) : random(randomSeed), cycle(length)
{
    cycle.Start(random);
}

} // namespace ringpath::framework::OtherTool
