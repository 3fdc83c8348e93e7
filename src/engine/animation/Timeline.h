#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/ValueCodec.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace ringpath::engine {

/// One key of a timeline: the value at second `t`, and how the way to the next key is shaped, which is smooth at both
/// ends unless given.
template <class T>
struct Keyframe {
    float t = 0;
    T value{};
    Ease ease = Ease::InOutSine;

    RINGPATH_RECORD(Keyframe, t, value, ease)
};

/// The keys of one property of one bone, in time order. Between keys it follows the earlier key's ease; before the
/// first and after the last it holds their values. Values that cannot be blended, such as pictures, change at a key.
template <class T>
struct Timeline {
    std::vector<Keyframe<T>> keys;

    bool IsEmpty() const { return keys.empty(); }
    float End() const { return keys.empty() ? 0 : keys.back().t; }

    /// Throws `Error` for keys out of order.
    void Check() const
    {
        for (std::size_t i = 1; i < keys.size(); ++i)
            Require(keys[i - 1].t <= keys[i].t, "keys must come in time order");
        Require(keys.empty() || keys.front().t >= 0, "a key cannot lie before the start");
    }

    T Sample(float time) const
    {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::t);
        if (next == keys.begin())
            return keys.front().value;
        const Keyframe<T>& from = *std::prev(next);
        if (next == keys.end())
            return from.value;
        if constexpr (!isBlendable)
            return from.value;
        else
            return Blend(from.value, next->value, Evaluate(from.ease, (time - from.t) / (next->t - from.t)));
    }

    static constexpr bool isBlendable =
        std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Color>;

    /// Unclamped, so that a back or elastic ease may overshoot.
    static T Blend(const T& from, const T& to, float share) { return LerpUnclamped(from, to, share); }
};

template <class T>
struct ValueCodec<Timeline<T>> {
    static void Read(Timeline<T>& value, const Data& data, Reader& reader)
    {
        ValueCodec<std::vector<Keyframe<T>>>::Read(value.keys, data, reader);
        try {
            value.Check();
        } catch (const Error& error) {
            reader.Fail(data, error.what());
        }
    }
    static Data Write(const Timeline<T>& value) { return ValueCodec<std::vector<Keyframe<T>>>::Write(value.keys); }
    static void Copy(const Timeline<T>& from, Timeline<T>& to, const CloneMap& twins)
    {
        ValueCodec<std::vector<Keyframe<T>>>::Copy(from.keys, to.keys, twins);
    }
};

} // namespace ringpath::engine
