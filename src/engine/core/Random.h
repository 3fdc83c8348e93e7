#pragma once

#include "engine/core/Vector.h"

#include <pcg_random.hpp>

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>

namespace ringpath::engine {

/// A seeded generator. Saves hold seeds, so the values for a seed are the same on every machine and never change.
/// Every draw of a number moves the sequence on by the same amount, whatever its kind and its bounds.
class Random {
public:
    /// Takes its seed from `Rng`: unpredictable in play, repeatable in a seeded run.
    Random();
    /// Generators of one seed and different streams are unrelated.
    explicit Random(std::int64_t seed, int stream = 0);

    /// In [0, 2^31 - 1).
    int Next();
    /// In [0, max).
    int Next(int max) { return Next(0, max); }
    /// In [min, max); `min` when that is empty.
    int Next(int min, int max);
    /// In [0, 1).
    double NextDouble();
    std::uint64_t NextBits();

    // The same draws as map generation names them.
    int DrawInt(int min, int max) { return Next(min, max); }
    int DrawIndex(int count) { return Next(count); }
    /// In [0, 1).
    float DrawUnit();

    /// In [0, 1].
    float Value();
    /// In [min, max].
    float Range(float min, float max);
    Vector3 InsideUnitSphere();

private:
    pcg32 generator;
};

/// The chance that the rules share. It is unpredictable until it is seeded.
class Rng {
public:
    /// In [min, max); `min` when that is empty.
    static int Range(int min, int max);
    /// In [min, max].
    static float Range(float min, float max);
    /// In [0, 1].
    static float Value();
    static Vector3 InsideUnitSphere();

    template <class List>
    static void Shuffle(List& list)
    {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::iter_swap(std::begin(list) + last, std::begin(list) + Range(0, last + 1));
    }

    /// The stream for sound and looks, so that they never change what the rules draw.
    static Random& Cosmetic();
    /// 32 hexadecimal digits. It takes no draw from the rules.
    static std::string UniqueId();

    /// Restarts every stream, and forgets what was queued.
    static void Seed(int seed);
    /// For tests: the next results of the integer `Range`. One that is out of its range is an `Error` when drawn.
    static void QueueInts(std::initializer_list<int> results);
    /// For tests: the next results of `Value`. The float `Range` takes them too, as shares of the way to `max`.
    static void QueueValues(std::initializer_list<float> results);
};

} // namespace ringpath::engine
