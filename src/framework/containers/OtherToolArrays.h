#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Ordered.h"
#include "framework/containers/Array2D.h"
#include "framework/random/OtherToolPicks.h"

#include <concepts>
#include <span>
#include <vector>

// Small operations on arrays and lists that make new ones. Positions that a caller passes must lie within the
// container; one outside is an `Error`.
namespace ringpath::framework::OtherTool {

template <class T>
std::vector<T> ArrayAdd(const std::vector<T>& left, const T& right)
{
    std::vector<T> joined(left.begin(), left.end());
    joined.push_back(right);
    return joined;
}

template <class T>
std::vector<T> ArrayAdd(const std::vector<T>& left, const std::vector<T>& right)
{
    std::vector<T> joined(left.begin(), left.end());
    joined.insert(joined.end(), right.begin(), right.end());
    return joined;
}

/// All of `source` before the element at `insertIndex`, which may be the length.
template <class T>
std::vector<T> ArrayInsert(const std::vector<T>& target, const std::vector<T>& source, int insertIndex)
{
    detail::RequireWithin(insertIndex, 0, static_cast<int>(target.size()), "the place of insertion");
    std::vector<T> joined(target.begin(), target.end());
    joined.insert(joined.begin() + insertIndex, source.begin(), source.end());
    return joined;
}

/// Appends what `right` holds when the call begins, so a list may be added to itself.
template <class T>
void ListAdd(std::vector<T>& left, const std::vector<T>& right)
{
    // Reserving first keeps `right` in place even when it is `left`.
    const std::size_t count = right.size();
    left.reserve(left.size() + count);
    for (std::size_t i = 0; i < count; ++i)
        left.push_back(right[i]);
}

template <class T>
std::vector<T> RevOrder(const std::vector<T>& source)
{
    return {source.rbegin(), source.rend()};
}

template <class T, std::convertible_to<T>... More>
std::vector<T> CreateList(T first, More... more)
{
    return {std::move(first), T(std::move(more))...};
}

/// The condition is asked once of each element, in order.
template <class T, std::predicate<const T&> Condition>
std::vector<T> Filter(const std::vector<T>& source, Condition&& condition)
{
    std::vector<T> kept;
    for (const T& element : source)
        if (condition(element))
            kept.push_back(element);
    return kept;
}

/// True for an empty list. After the first false the check is not asked again.
template <class T, std::predicate<const T&> Check>
bool CheckAll(const std::vector<T>& lists, Check&& check)
{
    return std::ranges::all_of(lists, check);
}

/// Only the first equal element.
template <class T>
void ReplaceInList(std::vector<T>& list, const T& oldItem, const T& newItem)
{
    if (const auto found = std::ranges::find(list, oldItem); found != list.end())
        *found = newItem;
}

/// From `startIndex` up to `endIndex`, cut at the end of the list; the start lies within it.
template <class T>
std::vector<T> GetSafeRange(const std::vector<T>& list, int startIndex, int endIndex)
{
    const int count = static_cast<int>(list.size());
    detail::RequireWithin(startIndex, 0, count, "the start of a range");
    detail::RequireWithin(endIndex, startIndex, std::numeric_limits<int>::max(), "the end of a range");
    return {list.begin() + startIndex, list.begin() + std::min(endIndex, count)};
}

/// Runs of `splitCount` elements, the last one shorter; none for a count of 0 or less.
template <class T>
std::vector<std::vector<T>> SplitList(const std::vector<T>& list, int splitCount)
{
    std::vector<std::vector<T>> parts;
    if (splitCount <= 0)
        return parts;
    for (std::size_t start = 0; start < list.size(); start += static_cast<std::size_t>(splitCount))
        parts.emplace_back(list.begin() + start,
                           list.begin() + std::min(list.size(), start + static_cast<std::size_t>(splitCount)));
    return parts;
}

/// The segment [start, end] written `time` more times behind itself: A B C repeating B twice gives A B B B C.
template <class T>
std::vector<T> Repeat(const std::vector<T>& source, int start, int end, int time)
{
    const int length = static_cast<int>(source.size());
    detail::RequireWithin(start, 0, length - 1, "the start of the segment");
    detail::RequireWithin(end, start, length - 1, "the end of the segment");
    detail::RequireWithin(time, 0, std::numeric_limits<int>::max(), "the number of repeats");
    std::vector<T> repeated(source.begin(), source.begin() + end + 1);
    for (int copy = 0; copy < time; ++copy)
        repeated.insert(repeated.end(), source.begin() + start, source.begin() + end + 1);
    repeated.insert(repeated.end(), source.begin() + end + 1, source.end());
    return repeated;
}

/// The whole source `time` + 1 times.
template <class T>
std::vector<T> RepeatAll(const std::vector<T>& source, int time)
{
    std::vector<T> repeated;
    for (int copy = 0; copy <= time; ++copy)
        repeated.insert(repeated.end(), source.begin(), source.end());
    return repeated;
}

/// Without the elements at those positions, which ascend without repeats.
template <class T>
std::vector<T> Remove(const std::vector<T>& source, std::span<const int> indexs)
{
    std::vector<T> kept;
    std::size_t next = 0;
    for (int index = 0; index < std::ssize(source); ++index) {
        if (next < indexs.size() && indexs[next] == index)
            ++next;
        else
            kept.push_back(source[index]);
    }
    if (next < indexs.size())
        throw Error(
            fmt::format("position {} is not one of the {} elements, or is out of order", indexs[next], source.size()));
    return kept;
}

/// Element [i, j] goes to position j × width + i, the width being the first dimension.
template <class T>
std::vector<T> DimensionsSwitch(const Array2D<T>& source)
{
    std::vector<T> flat;
    flat.reserve(static_cast<std::size_t>(source.Width()) * static_cast<std::size_t>(source.Height()));
    for (int j = 0; j < source.Height(); ++j)
        for (int i = 0; i < source.Width(); ++i)
            flat.push_back(source(i, j));
    return flat;
}

/// [i, j] is source[j × width + i]; the source holds width × height elements.
template <class T>
Array2D<T> DimensionsSwitch(const std::vector<T>& source, int width, int height)
{
    Array2D<T> array(width, height);
    Require(source.size() >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
            "an array to fold has too few elements");
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            array(i, j) = source[static_cast<std::size_t>(j) * static_cast<std::size_t>(width) + i];
    return array;
}

/// Each value with its keys, in the source's order.
template <class K, class V>
OrderedMap<V, std::vector<K>> GetRevDictionary(const OrderedMap<K, V>& source)
{
    OrderedMap<V, std::vector<K>> reversed;
    for (const auto& [key, value] : source)
        reversed[value].push_back(key);
    return reversed;
}

/// The member with the greatest value read as unsigned.
template <NamedEnum E>
E GetLastEnumValue()
{
    const auto members = EnumMembers<E>();
    Require(!members.empty(), "an enum without members has no last one");
    const auto last = std::ranges::max_element(members, {}, [](const EnumMember& member) {
        return static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(member.value);
    });
    return static_cast<E>(last->value);
}

} // namespace ringpath::framework::OtherTool
