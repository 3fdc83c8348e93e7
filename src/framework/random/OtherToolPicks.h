#pragma once

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Ordered.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

// Random picks and shuffles. Those without a `Random` draw from the rules' shared chance, `Rng`; those with one draw
// only from it, so that a seed repeats them.
namespace ringpath::framework::OtherTool {

namespace detail {

/// In [min, max], whatever the bounds.
int NextInclusive(Random& random, int min, int max);
void RequireWithin(int index, int least, int most, std::string_view what);

} // namespace detail

/// One element, or T's default for an empty list, which draws nothing.
template <class T>
T RandomPick(const std::vector<T>& source)
{
    return source.empty() ? T{} : source[Rng::Range(0, static_cast<int>(source.size()))];
}

template <class T>
T RandomPick(const std::vector<T>& source, Random& random)
{
    return source.empty() ? T{} : source[random.Next(0, static_cast<int>(source.size()))];
}

/// Up to `count` different elements, in the order drawn.
template <class T>
std::vector<T> RandomPick(const std::vector<T>& source, Random& random, int count)
{
    std::vector<T> picks;
    std::vector<T> left = source;
    while (count > 0 && !left.empty()) {
        const int index = random.Next(0, static_cast<int>(left.size()));
        picks.push_back(std::move(left[index]));
        left.erase(left.begin() + index);
        --count;
    }
    return picks;
}

/// As above, with a generator of its own for each call.
template <class T>
std::vector<T> RandomPick(const std::vector<T>& source, int count)
{
    Random random;
    return RandomPick(source, random, count);
}

/// `count` different elements by a partial shuffle, or all of them in their order when `count` reaches the length.
template <class T>
std::vector<T> RandomPick(const std::vector<T>& source, int count, Random& random)
{
    const int length = static_cast<int>(source.size());
    if (count <= 0 || length == 0)
        return {};
    if (count >= length)
        return source;
    std::vector<T> shuffled = source;
    for (int i = 0; i < count; ++i)
        std::swap(shuffled[i], shuffled[random.Next(i, length)]);
    shuffled.resize(count);
    return shuffled;
}

/// The value of one entry, or V's default for an empty dictionary.
template <class K, class V>
V RandomPick(const OrderedMap<K, V>& source, Random& random)
{
    return source.empty() ? V{} : source.nth(random.Next(0, static_cast<int>(source.size())))->second;
}

/// One entry that does not stand at any of the positions to ignore, or the default pair.
template <class K, class V>
std::pair<K, V> RandomPick(const OrderedMap<K, V>& source, std::span<const int> ignoreIndex)
{
    if (source.empty())
        return {};
    int left = Rng::Range(0, static_cast<int>(source.size() - ignoreIndex.size()));
    for (int position = 0; const auto& entry : source) {
        if (std::ranges::find(ignoreIndex, position++) == ignoreIndex.end() && --left < 0)
            return entry;
    }
    return {};
}

/// In place. Fewer than two elements draw nothing.
template <class List>
void Shuffle(List& list)
{
    Rng::Shuffle(list);
}

template <class List>
void ShuffleList(List& list)
{
    Shuffle(list);
}

/// In place, from the front, and gives back the same list.
template <class T>
std::vector<T>& ShuffleList(std::vector<T>& list, Random& random)
{
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i)
        std::swap(list[i], list[i + random.Next(count - i)]);
    return list;
}

/// A shuffled copy whose first `stay` elements keep their places; `stay` lies in 0 .. the count.
template <class T>
std::vector<T> RandomSequence(const std::vector<T>& array, Random& random, int stay = 0)
{
    const int count = static_cast<int>(array.size());
    detail::RequireWithin(stay, 0, count, "the number of elements that stay");
    std::vector<T> copy = array;
    for (int i = stay; i < count - 1; ++i)
        std::swap(copy[i], copy[i + random.Next(0, count - i)]);
    return copy;
}

/// The element at that share of the array: the fraction of `progress` counts, with its sign, so 1 wraps to 0.
template <class T>
const T& ProgressPick(const std::vector<T>& array, float progress)
{
    Require(!array.empty(), "a progress pick needs an element");
    const int last = static_cast<int>(array.size()) - 1;
    return array[Clamp(TruncateToInt(std::fmod(progress, 1.0f) * static_cast<float>(array.size())), 0, last)];
}

} // namespace ringpath::framework::OtherTool
