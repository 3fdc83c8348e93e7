#pragma once

#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/containers/ContainerErrors.h"
#include "framework/containers/ValueConversion.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace ringpath::framework {

namespace detail {

/// For the log: keys without a text of their own are named by their type.
template <class K>
std::string KeyText(const K& key)
{
    if constexpr (ConvertibleValue<K> || requires { key.ToString(); })
        return ToText(key);
    else if constexpr (requires { key == nullptr; })
        return key == nullptr ? "null" : TypeName(typeid(*key));
    else
        return TypeName(typeid(K));
}

} // namespace detail

/// A small dictionary on two parallel lists, which keeps its entries in the order they were added and is saved as
/// those two lists. Every lookup is a linear search, so it suits the handful of keys of a stat block.
///
/// The indexer reads, and gives a missing key the factory's value first; `Set` writes. Additions, overwrites and
/// removals through its own operations are heard on `OnValueChanged`, but `Clear` and `SetValue` are silent.
template <class K, class V>
class BDictionary {
public:
    using Factory = std::function<V(const K&)>;
    using Maker = std::function<V()>;
    using Pair = std::pair<K, V>;

    /// Walks the positions while they last, looking at the lists afresh at every step, so that entries removed or
    /// appended during the walk are seen as such. It yields copies, which stay valid whatever the walk changes.
    class Iterator {
    public:
        using value_type = Pair;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Pair operator*() const { return map->GetIndex(index); }
        Iterator& operator++()
        {
            ++index;
            return *this;
        }
        void operator++(int) { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= map->Count(); }

    private:
        friend BDictionary;
        explicit Iterator(const BDictionary* map) : map(map) {}

        const BDictionary* map = nullptr;
        int index = 0;
    };

    BDictionary() = default;
    /// The factory gives the value of a missing key that the indexer reads.
    explicit BDictionary(Factory create) : create(std::move(create)) {}

    // A copy has the entries and the factory, but none of the listeners.
    BDictionary(const BDictionary& other) : create(other.create), keys(other.keys), values(other.values) {}
    BDictionary& operator=(const BDictionary& other)
    {
        create = other.create;
        keys = other.keys;
        values = other.values;
        return *this;
    }

    int Count() const { return static_cast<int>(keys.size()); }
    Event<>& OnValueChanged() { return onValueChanged; }

    /// Replaces the value of a key that is there, in its place, or appends the entry.
    void Add(const K& key, V value)
    {
        if (const int index = IndexOf(key); index >= 0)
            ValueAt(index) = std::move(value);
        else
            Append(key, std::move(value));
        onValueChanged();
    }

    void Set(const K& key, V value) { Add(key, std::move(value)); }

    /// Writes as `Set` does. A missing key is first added with `make()` when `safe` is true, which is heard twice.
    void Set(const K& key, const Maker& make, bool safe, V value)
    {
        if (safe && !ContainsKey(key))
            Add(key, make());
        Set(key, std::move(value));
    }

    bool Remove(const K& key)
    {
        V removed;
        return Remove(key, removed);
    }

    /// `value` is the removed one, or V's default.
    bool Remove(const K& key, V& value)
    {
        value = V{};
        const int index = IndexOf(key);
        if (index < 0)
            return false;
        keys.erase(keys.begin() + index);
        value = std::move(ValueAt(index));
        values.erase(values.begin() + index);
        onValueChanged();
        return true;
    }

    /// V's default, with an error logged, for a key that is not there. It never adds.
    V Get(const K& key) const
    {
        const int index = IndexOf(key);
        if (index < 0) {
            Log::Error("{} 不存在", detail::KeyText(key));
            return V{};
        }
        if (index >= std::ssize(values)) {
            Log::Error("{} {} 索引越界", values.size(), index);
            return V{};
        }
        return values[index];
    }

    /// A missing key is first added with `instanceFunc()`.
    V Get(const K& key, const Maker& instanceFunc)
    {
        if (!ContainsKey(key))
            Add(key, instanceFunc());
        return ValueAt(IndexOf(key));
    }

    /// Reads as `Get` does. A missing key is first added with `make()` when `safe` is true.
    V Get(const K& key, const Maker& make, bool safe)
    {
        if (safe && !ContainsKey(key))
            Add(key, make());
        return Get(key);
    }

    /// A missing key is first added with the factory's value, and that is heard. The result is a copy: write with
    /// `Set`.
    const V operator[](const K& key)
    {
        if (!ContainsKey(key))
            Add(key, create(key));
        return Get(key);
    }

    bool ContainsKey(const K& key) const { return IndexOf(key) >= 0; }
    bool Contains(const K& key) const { return ContainsKey(key); }

    /// Never adds; `value` is V's default when the key is not there.
    bool TryGetValue(const K& key, V& value) const
    {
        const int index = IndexOf(key);
        value = index >= 0 ? ValueAt(index) : V{};
        return index >= 0;
    }

    /// The key of the first entry with an equal value, or K's default.
    bool TryGetKey(const V& value, K& key) const
    {
        const auto found = std::ranges::find(values, value);
        const bool isFound = found != values.end() && found - values.begin() < std::ssize(keys);
        key = isFound ? keys[found - values.begin()] : K{};
        return isFound;
    }

    /// Calls the action with a copy of each entry, in order; see `Iterator` for changes that it makes.
    template <std::invocable<const K&, const V&> Action>
    void Foreach(Action&& action) const
    {
        for (const auto& [key, value] : *this)
            action(key, value);
    }

    // Copies, which later changes leave as they are.
    std::vector<K> Keys() const { return keys; }
    std::vector<V> Values() const { return values; }
    // Its own lists, which follow later changes.
    const std::vector<K>& KeyList() const { return keys; }
    const std::vector<V>& ValueList() const { return values; }

    /// Silent. A position outside 0 .. `Count()` - 1 is an `Error`.
    void SetValue(int index, V value)
    {
        CheckPosition(index);
        ValueAt(index) = std::move(value);
    }

    /// A position outside 0 .. `Count()` - 1 is an `Error`.
    Pair GetIndex(int index) const
    {
        CheckPosition(index);
        return {keys[index], ValueAt(index)};
    }

    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return {}; }

    /// Silent; the factory and the listeners stay.
    void Clear()
    {
        keys.clear();
        values.clear();
    }

    /// The two lists, as `keys` and `values`.
    std::string ToJson() const { return engine::ToJson(*this); }
    /// With the default factory. Lists of different lengths are taken as they are.
    static BDictionary FromJson(std::string_view json) { return engine::FromJson<BDictionary>(json); }

    /// In the dictionary's own order.
    template <class Dictionary>
    static BDictionary FromDictionary(const Dictionary& dictionary)
    {
        BDictionary map;
        for (const auto& [key, value] : dictionary)
            map.Add(key, value);
        return map;
    }

private:
    static V DefaultValue(const K&) { return V{}; }

    int IndexOf(const K& key) const
    {
        const auto found = std::ranges::find(keys, key);
        return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
    }

    void CheckPosition(int index) const
    {
        if (index < 0 || index >= Count())
            detail::ThrowPositionOutside(index, Count());
    }

    /// A saved form may have fewer values than keys; reaching past them is an `Error`.
    V& ValueAt(int index) { return const_cast<V&>(std::as_const(*this).ValueAt(index)); }
    const V& ValueAt(int index) const
    {
        if (index >= std::ssize(values))
            detail::ThrowPositionOutside(index, static_cast<int>(values.size()));
        return values[index];
    }

    void Append(const K& key, V value)
    {
        keys.push_back(key);
        values.push_back(std::move(value));
    }

    Factory create = &DefaultValue;
    std::vector<K> keys;
    std::vector<V> values;
    Event<> onValueChanged;

    RINGPATH_RECORD(BDictionary, keys, values)
};

/// Copies a dictionary into a `BDictionary` of other types, converting each key and then its value. An entry that
/// does not convert is logged and left out.
class BDictionaryExtension {
public:
    template <ConvertibleValue Ko, ConvertibleValue Vo, class Dictionary>
    static BDictionary<Ko, Vo> FromDictionary(const Dictionary& dictionary)
    {
        BDictionary<Ko, Vo> map;
        for (const auto& [key, value] : dictionary) {
            try {
                Ko convertedKey = ConvertValue<Ko>(key);
                map.Add(convertedKey, ConvertValue<Vo>(value));
            } catch (const Error& error) {
                Log::Error(Format("转换失败: Key={0}, Value={1}, 错误: {2}", key, value, error.what()));
            }
        }
        return map;
    }
};

} // namespace ringpath::framework
