#include "engine/core/SubtractiveRandom.h"

#include "engine/core/Math.h"

#include <algorithm>
#include <limits>

namespace ringpath::engine {
namespace {

constexpr std::int32_t golden = 161803398;

/// A difference taken back into [0, modulus) as the recurrence does: it wraps first, then a negative one gets the
/// modulus added.
std::int32_t Reduce(std::int32_t from, std::int32_t minus)
{
    const std::int32_t difference = WrappingSubtract(from, minus);
    return difference < 0 ? WrappingAdd(difference, SubtractiveRandom::modulus) : difference;
}

int Advance(int index)
{
    return index + 1 >= 56 ? 1 : index + 1;
}

} // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed)
{
    const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? modulus : std::abs(seed);
    std::int32_t mj = WrappingSubtract(golden, magnitude);
    std::int32_t mk = 1;
    table[55] = mj;
    for (int i = 1; i < 55; ++i) {
        const int at = 21 * i % 55;
        table[at] = mk;
        mk = Reduce(mj, mk);
        mj = table[at];
    }
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 1; i < 56; ++i)
            table[i] = Reduce(table[i], table[1 + (i + 30) % 55]);
}

int SubtractiveRandom::Next()
{
    first = Advance(first);
    second = Advance(second);
    std::int32_t drawn = WrappingSubtract(table[first], table[second]);
    if (drawn == modulus)
        drawn = modulus - 1;
    if (drawn < 0)
        drawn = WrappingAdd(drawn, modulus);
    table[first] = drawn;
    return drawn;
}

double SubtractiveRandom::NextDouble()
{
    return Next() * (1.0 / modulus);
}

int SubtractiveRandom::Next(int min, int max)
{
    // An empty range still takes its draw, so that the draws after it stay where they were.
    const std::int64_t span = std::max<std::int64_t>(std::int64_t{max} - min, 0);
    return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * static_cast<double>(span)));
}

} // namespace ringpath::engine
