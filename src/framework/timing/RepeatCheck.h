#pragma once

#include "engine/core/Error.h"
#include "engine/core/Ordered.h"
#include "engine/scene/Time.h"

namespace ringpath::framework {

/// Tells whether a key has been seen too recently to count again, on game time. With no interval, a key once seen is
/// a repeat until it is removed or cleared; with one, it is accepted again once more than the interval has passed
/// since it was last accepted.
template <class T, class Hash = KeyHash<T>>
class RepeatCheck {
public:
    /// 0 or less: no interval.
    float interval = -1;

    /// True for a repeat, which the caller ignores. An accepted key is stamped with the time.
    bool operator()(const T& key, bool ignoreFirstTime = false)
    {
        const float now = Time::Now();
        float* stamp = Find(dic, key);
        if (!stamp) {
            dic.emplace(key, now);
            return ignoreFirstTime;
        }
        if (interval <= 0 || now - *stamp <= interval)
            return true;
        *stamp = now;
        return false;
    }

    /// The same answer, but nothing is stamped.
    bool Check(const T& key, bool ignoreFirstTime = false) const
    {
        const auto found = dic.find(key);
        if (found == dic.end())
            return ignoreFirstTime;
        return interval <= 0 || Time::Now() - found->second <= interval;
    }

    /// The key must be new.
    void Add(const T& key)
    {
        Require(!dic.contains(key), "a key that is already there cannot be added again");
        dic.emplace(key, Time::Now());
    }
    void FlushTime(const T& key) { dic[key] = Time::Now(); }
    void Remove(const T& key) { dic.erase(key); }
    bool ContainsKey(const T& key) const { return dic.contains(key); }
    /// Game time since the key's stamp, or -1 when it is absent.
    float TimeOf(const T& key) const
    {
        const auto found = dic.find(key);
        return found == dic.end() ? -1 : Time::Now() - found->second;
    }
    void Clear() { dic.clear(); }

private:
    OrderedMap<T, float, Hash> dic;
};

} // namespace ringpath::framework
