#pragma once

#include "engine/core/ValueCodec.h"

namespace ringpath::engine {

/// The part of a parent's rectangle that a child hangs on, as shares from its bottom left corner. Content writes a
/// name such as `top-left`, `bottom-stretch` or `fill`, or `[left, bottom, right, top]`.
struct Anchors {
    Vector2 min{0.5f};
    Vector2 max{0.5f};

    static Anchors At(Vector2 point) { return {point, point}; }
    static Anchors Fill() { return {Vector2(0), Vector2(1)}; }

    Vector2 Center() const { return (min + max) / 2.0f; }
    bool Stretches(int axis) const { return min[axis] != max[axis]; }
};

template <>
struct ValueCodec<Anchors> : CopiedByValue<Anchors> {
    static void Read(Anchors& value, const Data& data, Reader& reader);
    static Data Write(const Anchors& value) { return ToData(Vector4(value.min, value.max)); }
};

} // namespace ringpath::engine
