#pragma once

#include "engine/core/Namespace.h"

#include <array>
#include <cstdint>

namespace ringpath::engine {

/// The subtractive generator that item, enchantment and level-up seeds are drawn with. Saved seeds must give the same
/// draws for ever, so it follows its published recurrence to the bit, with every sum wrapping at 32 bits: with wider
/// integers, large seeds would give other draws.
class SubtractiveRandom {
public:
    static constexpr std::int32_t modulus = 2147483647;

    explicit SubtractiveRandom(std::int32_t seed);

    /// In [0, 2^31 - 1).
    int Next();
    /// In [0, max); 0 when that is empty.
    int Next(int max) { return Next(0, max); }
    /// In [min, max); `min` when that is empty.
    int Next(int min, int max);
    /// In [0, 1).
    double NextDouble();

private:
    std::array<std::int32_t, 56> table{};
    int first = 0;
    int second = 21;
};

} // namespace ringpath::engine
