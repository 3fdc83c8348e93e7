/*
 * Turns uniform draws into weighted picks, weighted orders, splits of a total into cards, and
 * bell-shaped numbers. A pick draws once and walks the weights until their running sum reaches the
 * draw; the functions differ in where the draw comes from, how the sum is treated and what they
 * return when the walk runs off the end. Both card functions clamp the total first and then share
 * one dealing loop, which narrows each card's range by what is left and shuffles at the end. With
 * a caller's `Random`, the number and order of draws are part of the result, so changing either
 * changes what the same generator yields afterwards.
 */
#include "framework/random/OtherToolWeights.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace ringpath::framework::OtherTool {
namespace {

// Narrowing can round a draw just below 1 up to 1: 0.99999999 becomes 1.0f. The walks below
// therefore need an answer for a draw that no running sum passes.
float Unit(Random& random)
{
    return static_cast<float>(random.NextDouble());
}

/// The first index whose running sum passes the draw, or none. Weights that the filter refuses add nothing.
template <class Counts>
std::optional<int> FirstPast(std::span<const float> weights, float draw, Counts counts)
{
    float sum = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        if (!counts(weights[i]))
            continue;
        sum += weights[i];
        // The comparison is strict, so a draw of 0 passes over a leading weight of 0. With 0.2,
        // 0.3 and 0.5, a draw of 0.4 fails at 0.2 and passes at 0.5, giving index 1.
        if (sum > draw)
            return i;
    }
    // An empty list ends here, and so does a draw at or above the whole sum; each caller picks its
    // own fallback.
    return std::nullopt;
}

constexpr auto everyWeight = [](float) { return true; };

float Sum(std::span<const float> weights)
{
    return std::accumulate(weights.begin(), weights.end(), 0.0f);
}

// The draw comes as a callable so that a list of one or none can return before using it.
template <std::invocable Draw>
int Uneven(std::span<const float> values, Draw draw)
{
    if (values.size() <= 1)
        return static_cast<int>(values.size()) - 1;
    const float sum = Sum(values);
    float left = draw();
    for (int i = 0; i < std::ssize(values); ++i) {
        // Each value takes its share of the sum off the draw. For 1 and 3 with a draw of 0.5, 0.25
        // is left after the first and -0.5 after the second, so index 1 is chosen.
        left -= values[i] / sum;
        if (left <= 0)
            return i;
    }
    // Rounding can leave a sliver above 0 after the last share. Values that are all 0 also end
    // here, because 0 / 0 is not a number and fails the comparison.
    return static_cast<int>(values.size()) - 1;
}

// Both ends are included. They are 64 bits wide because a count times a card value can exceed an
// int.
struct Range {
    std::int64_t least;
    std::int64_t most;
};

/// What is left for the cards still to come bounds the next one.
Range NextCardRange(std::int64_t remaining, int rest, int minValue, int maxValue)
{
    // With 15 left, two cards to follow and values 1 to 6, this card must be at least 15 - 12 = 3,
    // or the others could not make up the rest; the upper bound 15 - 2 = 13 is cut to 6.
    return {std::max<std::int64_t>(minValue, remaining - std::int64_t{maxValue} * rest),
            std::min<std::int64_t>(maxValue, remaining - std::int64_t{minValue} * rest)};
}

/// The totals that `count` cards of these values can reach.
Range ReachableTotals(int count, int minValue, int maxValue)
{
    return {std::int64_t{count} * minValue, std::int64_t{count} * maxValue};
}

// The total must be reachable by `count` cards. Each range then keeps the remainder reachable by
// the cards that follow, and the last card, with none after it, has a range of exactly what is
// left.
template <class Draw>
std::vector<int> DealCards(Random& random, std::int64_t total, int count, int minValue, int maxValue, Draw draw)
{
    std::vector<int> cards;
    for (int card = 1; card <= count; ++card) {
        const int value = draw(NextCardRange(total, count - card, minValue, maxValue));
        cards.push_back(value);
        total -= value;
    }
    // Later cards are bound by the earlier ones, so without the shuffle a card's position would
    // influence its value.
    return ShuffleList(cards, random);
}

} // namespace

bool RandomSuccess(float rate)
{
    return Rng::Value() <= rate;
}

bool RandomSuccess(float rate, Random& random)
{
    return Unit(random) <= rate;
}

int RandomSequence(const std::vector<float>& weightRate)
{
    return FirstPast(weightRate, Rng::Value(), everyWeight).value_or(0);
}

int RandomSequence(const std::vector<float>& weightRate, Random& random)
{
    // Skipping negative weights keeps the running sum from falling: for 0.5, -0.2 and 0.5 the last
    // one ends at 1.0 and keeps its full share.
    return FirstPast(weightRate, Unit(random), [](float weight) { return weight > 0; }).value_or(0);
}

int RandomSequenceV2(const std::vector<float>& weightRate)
{
    const float sum = Sum(weightRate);
    // Written as a negation so that a sum that is not a number is refused too.
    if (!(sum > 0)) {
        Log::Error("权重总和必须大于 0");
        return 0;
    }
    const int last = static_cast<int>(weightRate.size()) - 1;
    // The draw is scaled up rather than the weights down: for 1 and 3, a draw of 0.5 becomes 2,
    // which the second sum, 4, passes. A draw of 1 equals the sum, which nothing passes, so the
    // last index stands in.
    return FirstPast(weightRate, sum * Rng::Value(), everyWeight).value_or(last);
}

int UnevenRandom(std::span<const float> values)
{
    return Uneven(values, [] { return Rng::Value(); });
}

int UnevenRandom(Random& random, std::span<const float> values)
{
    return Uneven(values, [&] { return Unit(random); });
}

int WeightedRandomSelect(Random& random, std::span<const int> items, std::span<const float> weights)
{
    Require(!items.empty(), "a weighted choice needs an item");
    Require(weights.size() >= items.size(), "a weighted choice needs a weight for each item");
    const auto target = static_cast<float>(random.NextDouble() * static_cast<double>(Sum(weights)));
    float sum = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        sum += weights[i];
        // Equality counts as reached, so a target equal to the sum of the items' weights is still
        // met inside the loop.
        if (sum >= target)
            return items[i];
    }
    // Reached when the target lies past the items' own weights, as it can when `weights` is longer
    // than `items` and the surplus counts in the sum.
    return items.back();
}

std::optional<std::vector<int>> detail::WeightedOrder(int count, std::span<const float> weights, float safeWeightRate,
                                                      Random& random)
{
    if (std::ssize(weights) != count) {
        Log::Error("权重数量与array数量不一致，无法按照权重乱序，进行了普通乱序");
        return std::nullopt;
    }
    std::vector<float> scores;
    // For weights of 0 or more, a score lies between the weight times the rate and the weight
    // itself. At a rate of 0.5, a weight of 100 scores 50 to 100 and one of 40 scores 20 to 40, so
    // the lighter cannot overtake. A draw is used for each weight even at a rate of 1.
    for (const float weight : weights)
        scores.push_back(weight * safeWeightRate + (1 - safeWeightRate) * (weight * Unit(random)));
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // A stable sort leaves equal scores, such as those of zero weights, in their original order.
    std::ranges::stable_sort(order, std::greater<>(), [&](int index) { return scores[index]; });
    return order;
}

std::vector<int> GenerateRandomCards(Random& random, int totalScore, int count, int minValue, int maxValue)
{
    const auto [least, most] = ReachableTotals(count, minValue, maxValue);
    std::int64_t total = totalScore;
    if (total < least || total > most) {
        Log::Error("错误数值： {} {} {}", totalScore, least, most);
        total = Clamp(total, least, most);
        Log::Error("{}", total);
    }
    return DealCards(random, total, count, minValue, maxValue, [&](Range range) {
        // The casts lose nothing, since the range lies within the two int limits.
        return detail::NextInclusive(random, static_cast<int>(range.least), static_cast<int>(range.most));
    });
}

std::vector<int> GenerateRandomCardsWithWeights(Random& random, int totalScore, int count, int minValue, int maxValue,
                                                const OrderedMap<int, float>& levelWeights)
{
    // The 64-bit counter lets the loop end even when `maxValue` is the largest int. The check
    // comes before any draw, so a refusal leaves the generator untouched.
    for (std::int64_t level = minValue; level <= maxValue; ++level) {
        if (!levelWeights.contains(static_cast<int>(level))) {
            Log::Error(Format("缺少等级 {0} 的概率配置！", level));
            return {};
        }
    }
    const auto [least, most] = ReachableTotals(count, minValue, maxValue);
    const std::int64_t total = Clamp(std::int64_t{totalScore}, least, most);
    if (total != totalScore)
        Log::Warning("总分超出合理范围，自动调整为最接近合法值");
    // Only values that still allow the total compete, by their weights relative to each other, so
    // the frequencies of dealt values can differ from the configured ones.
    return DealCards(random, total, count, minValue, maxValue, [&](Range range) {
        std::vector<int> candidates;
        std::vector<float> weights;
        for (std::int64_t value = range.least; value <= range.most; ++value) {
            candidates.push_back(static_cast<int>(value));
            weights.push_back(levelWeights.at(static_cast<int>(value)));
        }
        return WeightedRandomSelect(random, candidates, weights);
    });
}

double GenerateStandardNormalRandom(Random& rand)
{
    const double u1 = rand.NextDouble();
    const double u2 = rand.NextDouble();
    // Taking 1 - u1 keeps a draw of 0 away from the logarithm of 0; it gives log 1 = 0 instead.
    return std::sqrt(-2 * std::log(1 - u1)) * std::cos(2 * std::numbers::pi * (1 - u2));
}

int GenerateNormalRandomInRange(Random& rand, int min, int max)
{
    // Converting `min` first makes the addition a double one, which cannot overflow as two ints
    // could.
    const double mean = (static_cast<double>(min) + max) * 0.5;
    const double deviation = (max - mean) / 2.33;
    // For 0 to 100 the mean is 50 and the deviation about 21.46, so a normal draw of 1 gives 71.46
    // and is cut to 71. The rare draws beyond a bound land on the bound.
    return Clamp(TruncateToInt(mean + deviation * GenerateStandardNormalRandom(rand)), min, max);
}

Vector2 RandomVector2(const Rect& rect)
{
    const float x = Rng::Range(rect.x, rect.x + rect.width);
    return {x, Rng::Range(rect.y, rect.y + rect.height)};
}

void WeightsRandomSequenceTest(float safeWeightRate)
{
    std::vector<int> values(200);
    std::iota(values.begin(), values.end(), 0);
    std::vector<float> weights(values.size());
    // Weights rise with the value, so an order by weight alone reads from 199 down to 0, and
    // departures from that show the effect of chance.
    std::ranges::transform(values, weights.begin(), [](int value) { return 100.0f * static_cast<float>(value); });
    Random random(TruncateToInt(Time::Now()));
    const std::vector<int> order = RandomSequence(values, std::span<const float>(weights), safeWeightRate, random);

    Log::Info(ToText(safeWeightRate));
    std::string line;
    for (const int value : order)
        line += ToText(value, "000") + " ";
    Log::Info(line);
}

} // namespace ringpath::framework::OtherTool
