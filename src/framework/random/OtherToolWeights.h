#pragma once

#include "engine/core/Ordered.h"
#include "engine/core/Random.h"
#include "framework/random/OtherToolPicks.h"

#include <concepts>
#include <optional>
#include <span>
#include <vector>

// Chances, picks by weight, orders by weight, splits of a score into cards, and normal draws. Running sums are kept
// in single precision, and a draw of `NextDouble` is taken to single precision where a weight meets it.
namespace ringpath::framework::OtherTool {

/// True when a draw in [0, 1] is at most the rate: always from 1 up, never below 0.
bool RandomSuccess(float rate);
bool RandomSuccess(float rate, Random& random);

/// The index whose running sum first passes a draw in [0, 1]; the weights are rates that add up to 1. 0 when none
/// does. A list of floats is always taken for weights here, never for elements to shuffle.
int RandomSequence(const std::vector<float>& weightRate);
/// As above, where weights of 0 or less are never chosen.
int RandomSequence(const std::vector<float>& weightRate, Random& random);
/// The weights may add up to anything above 0. Else an error is logged and the result is 0.
int RandomSequenceV2(const std::vector<float>& weightRate);

/// Weights of any sum: -1 for none, 0 for one, which draws nothing.
int UnevenRandom(std::span<const float> values);
int UnevenRandom(Random& random, std::span<const float> values);

/// One of the items; `weights` holds at least one for each.
int WeightedRandomSelect(Random& random, std::span<const int> items, std::span<const float> weights);

namespace detail {
/// Positions by score, highest first; none after an error when the counts differ.
std::optional<std::vector<int>> WeightedOrder(int count, std::span<const float> weights, float safeWeightRate,
                                              Random& random);
} // namespace detail

/// A new order in which heavier elements tend to come first. Each scores its weight times `safeWeightRate` plus its
/// weight times a draw times the rest, so 1 orders by weight alone. With a weight count that differs it logs an
/// error and shuffles plainly.
template <class T>
std::vector<T> RandomSequence(const std::vector<T>& array, std::span<const float> weights, float safeWeightRate,
                              Random& random)
{
    const std::optional<std::vector<int>> order =
        detail::WeightedOrder(static_cast<int>(array.size()), weights, safeWeightRate, random);
    if (!order)
        return RandomSequence(array, random);
    std::vector<T> sorted;
    sorted.reserve(array.size());
    for (const int index : *order)
        sorted.push_back(array[index]);
    return sorted;
}

/// As above, with the weights asked of each element in order.
template <class T, std::invocable<const T&> WeightOf>
std::vector<T> RandomSequence(const std::vector<T>& array, WeightOf&& weightFunc, float safeWeightRate, Random& random)
{
    std::vector<float> weights;
    weights.reserve(array.size());
    for (const T& element : array)
        weights.push_back(weightFunc(element));
    return RandomSequence(array, std::span<const float>(weights), safeWeightRate, random);
}

/// `count` whole numbers in [minValue, maxValue] that add up to the total, in random order. A total that cannot be
/// reached is logged as an error and taken to the nearest that can.
std::vector<int> GenerateRandomCards(Random& random, int totalScore, int count, int minValue, int maxValue);
/// As above, each card drawn by the weight of its value. Every value from `minValue` to `maxValue` needs a weight,
/// else an error is logged and there are no cards.
std::vector<int> GenerateRandomCardsWithWeights(Random& random, int totalScore, int count, int minValue, int maxValue,
                                                const OrderedMap<int, float>& levelWeights);

/// By the Box–Muller transform of two draws.
double GenerateStandardNormalRandom(Random& rand);
/// Centred between the two, which lie about 2.33 deviations from the centre, and clamped to them.
int GenerateNormalRandomInRange(Random& rand, int min, int max);

/// x is drawn first; both edges are inside.
Vector2 RandomVector2(const Rect& rect);

/// Logs an order of 200 weighted elements, for judging `safeWeightRate` by eye.
void WeightsRandomSequenceTest(float safeWeightRate);

} // namespace ringpath::framework::OtherTool
