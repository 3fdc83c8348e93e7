/*
 * Turns raw generator bits into bounded integers, fractions and points, and keeps the shared
 * streams behind the static draws. Those streams live in one `Streams` value in the `Store`, made
 * with an unpredictable seed on first use and replaced by `Rng::Seed`. A queued result is used
 * before the rules stream, which then does not move. Generators made without a seed take one from
 * a separate stream, so making them leaves the rules' draws alone.
 */
#include "engine/core/Random.h"

#include "engine/core/DateTime.h"
#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Store.h"

#include <fmt/format.h>

#include <deque>
#include <random>

namespace ringpath::engine {
namespace {

std::int64_t UnpredictableSeed()
{
    std::random_device device;
    const std::uint64_t high = device();
    return static_cast<std::int64_t>(high << 32 | device());
}

struct Streams {
    // Each member must use the seeded constructor. The default one asks the `Store` for `Streams`,
    // which is still being made here, and would recurse without end.
    explicit Streams(std::int64_t seed = UnpredictableSeed())
        : rules(seed, 1), cosmetic(seed, 2), ids(seed, 3), seeds(seed, 4)
    {}

    Random rules;
    Random cosmetic;
    Random ids;
    Random seeds;
    std::deque<int> queuedInts;
    std::deque<float> queuedValues;
};

template <class T>
T TakeFirst(std::deque<T>& queue)
{
    const T first = queue.front();
    queue.pop_front();
    return first;
}

/// Rounding never takes the result past a bound.
float Between(float from, float to, float share)
{
    // The bounds are sorted for the clamp because `from` may be the larger one.
    return Clamp(Lerp(from, to, share), std::min(from, to), std::max(from, to));
}

} // namespace

Random::Random() : Random(static_cast<std::int64_t>(Store::Get<Streams>().seeds.NextBits())) {}

Random::Random(std::int64_t seed, int stream)
    : generator(static_cast<std::uint64_t>(seed), static_cast<std::uint64_t>(stream))
{}

int Random::Next()
{
    return Next(std::numeric_limits<int>::max());
}

int Random::Next(int min, int max)
{
    // The bits, read as a fraction, scale the span. With 64 of them the bias is below one part in four billion.
    const auto span = static_cast<__uint128_t>(std::max<std::int64_t>(std::int64_t{max} - min, 0));
    // For bounds 5 and 15 the span is 10; bits of 2^63, half of the full range, give 5 + 5 = 10.
    // The product needs 128 bits. An empty range has span 0 and still uses up its draw.
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * span >> 64));
}

double Random::NextDouble()
{
    // The top 53 bits fill a double exactly, so the largest result is 1 - 2^-53 and rounding
    // cannot make it 1.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

std::uint64_t Random::NextBits()
{
    // A statement of its own fixes which output becomes the upper half. Two calls in one
    // expression could run in either order and change the sequence.
    const std::uint64_t high = generator();
    return high << 32 | generator();
}

float Random::DrawUnit()
{
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

float Random::Value()
{
    // Dividing by 2^24 - 1 instead of 2^24 lets 24 set bits give exactly 1, unlike `DrawUnit`.
    return static_cast<float>(NextBits() >> 40) / (0x1p24f - 1);
}

float Random::Range(float min, float max)
{
    return Between(min, max, Value());
}

Vector3 Random::InsideUnitSphere()
{
    while (true) {
        // Points in the cube are drawn until one falls in the ball, about 52% of tries, so the
        // number of draws varies. The braces fix the order x, y, z.
        const Vector3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

int Rng::Range(int min, int max)
{
    Streams& streams = Store::Get<Streams>();
    if (streams.queuedInts.empty())
        return streams.rules.Next(min, max);

    const int queued = TakeFirst(streams.queuedInts);
    // `min` is accepted even for an empty range: a queued 3 passes for [3, 3). A refused value has
    // already left the queue.
    if (queued != min && (queued < min || queued >= max))
        throw Error(fmt::format("the queued draw {} is outside [{}, {})", queued, min, max));
    return queued;
}

float Rng::Range(float min, float max)
{
    return Between(min, max, Value());
}

float Rng::Value()
{
    Streams& streams = Store::Get<Streams>();
    return streams.queuedValues.empty() ? streams.rules.Value() : TakeFirst(streams.queuedValues);
}

Vector3 Rng::InsideUnitSphere()
{
    return Store::Get<Streams>().rules.InsideUnitSphere();
}

Random& Rng::Cosmetic()
{
    return Store::Get<Streams>().cosmetic;
}

std::string Rng::UniqueId()
{
    // The clock tells apart the ids of two launches that were given the same seed.
    Random& ids = Store::Get<Streams>().ids;
    const std::uint64_t high = ids.NextBits() ^ static_cast<std::uint64_t>(WallClock::Now().UnixNanoseconds());
    return fmt::format("{:016x}{:016x}", high, ids.NextBits());
}

void Rng::Seed(int seed)
{
    // Assigning in place keeps references from `Cosmetic` valid.
    Store::Get<Streams>() = Streams(seed);
}

void Rng::QueueInts(std::initializer_list<int> results)
{
    std::ranges::copy(results, std::back_inserter(Store::Get<Streams>().queuedInts));
}

void Rng::QueueValues(std::initializer_list<float> results)
{
    std::ranges::copy(results, std::back_inserter(Store::Get<Streams>().queuedValues));
}

} // namespace ringpath::engine
