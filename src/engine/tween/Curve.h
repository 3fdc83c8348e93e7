#pragma once

#include "engine/core/ValueCodec.h"

namespace ringpath::engine {

/// A smooth line through keys, which never overshoots between two of them. Written as `[[time, value], ...]`.
class Curve {
public:
    Curve() = default;
    /// The keys' times must increase.
    explicit Curve(std::vector<Vector2> keys);

    const std::vector<Vector2>& Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }
    /// Level before the first key and after the last; 0 without keys.
    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Vector2> keys;
};

template <>
struct ValueCodec<Curve> : CopiedByValue<Curve> {
    static void Read(Curve& curve, const Data& data, Reader& reader);
    static Data Write(const Curve& curve) { return ToData(curve.Keys()); }
};

} // namespace ringpath::engine
