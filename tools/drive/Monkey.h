#pragma once

#include "drive/Hand.h"
#include "engine/core/Random.h"

#include <string>

namespace ringpath::drive {

/// Seeded random input, mostly taps on the controls that can be worked now, with now and then a tap, drag or scroll
/// anywhere, a key or some typed text. The same seed on the same game does the same things.
class Monkey {
public:
    Monkey(Hand& hand, std::int64_t seed) : hand(hand), random(seed, monkeyStream) {}

    /// Does one thing and lets a few frames pass. Gives what it did, in the words of a script.
    std::string Act();

private:
    static constexpr int monkeyStream = 7;

    Vector2 AnyPoint();

    Hand& hand;
    Random random;
};

} // namespace ringpath::drive
