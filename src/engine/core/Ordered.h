#pragma once

#include "engine/core/Namespace.h"
#include "engine/core/Vector.h"

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::engine {

/// Only places keys in a table; no order and no rule depends on it. Text keys can be looked up by any kind of text.
template <class Key>
struct KeyHash : std::hash<Key> {};

template <>
struct KeyHash<std::string> : std::hash<std::string_view> {};

/// Grid cells, as the maps key them.
template <>
struct KeyHash<Vector2Int> {
    std::size_t operator()(Vector2Int cell) const
    {
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) << 32) |
                                          static_cast<std::uint32_t>(cell.y));
    }
};

/// A dictionary that enumerates in insertion order. As in a vector, adding or erasing moves the entries.
/// Iteration yields constant pairs: change a value through `Find` or the iterator's `value()`.
template <class Key, class Value, class Hash = KeyHash<Key>>
using OrderedMap = tsl::ordered_map<Key, Value, Hash, std::equal_to<>, std::allocator<std::pair<Key, Value>>,
                                    std::vector<std::pair<Key, Value>>>;

template <class Key, class Hash = KeyHash<Key>>
using OrderedSet = tsl::ordered_set<Key, Hash, std::equal_to<>, std::allocator<Key>, std::vector<Key>>;

/// The value under a key, or null.
template <class Map, class Key>
    requires requires(Map& map) { map.begin().value(); }
auto* Find(Map& map, const Key& key)
{
    auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry.value();
}

} // namespace ringpath::engine
