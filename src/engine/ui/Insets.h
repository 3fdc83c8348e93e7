/*
 * Shrinks or grows a rectangle by a distance for each edge, and reads and writes those distances
 * as content values.
 */
#pragma once

#include "engine/core/ValueCodec.h"

namespace ringpath::engine {

/// Distances inwards from a rectangle's edges. Content writes one number, `[sides, top and bottom]` or
/// `[left, top, right, bottom]`.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    // The lower corner has the smaller y, so it takes `bottom`, and the upper one takes `top`.
    Vector2 AtMin() const { return {left, bottom}; }
    Vector2 AtMax() const { return {right, top}; }
    Vector2 Total() const { return AtMin() + AtMax(); }
    Rect Inside(const Rect& rect) const { return Rect::FromCorners(rect.Min() + AtMin(), rect.Max() - AtMax()); }
    Rect Around(const Rect& rect) const { return Rect::FromCorners(rect.Min() - AtMin(), rect.Max() + AtMax()); }

    friend bool operator==(const Insets&, const Insets&) = default;
};

template <>
struct ValueCodec<Insets> : CopiedByValue<Insets> {
    static void Read(Insets& value, const Data& data, Reader& reader)
    {
        // `[4, 8]` becomes 4 at the left and right and 8 at the top and bottom; any other count
        // goes through the reader for four numbers.
        if (data.items.size() == 2) {
            Vector2 pair;
            ValueCodec<Vector2>::Read(pair, data, reader);
            value = {pair.x, pair.y, pair.x, pair.y};
        } else {
            Vector4 all;
            ValueCodec<Vector4>::Read(all, data, reader);
            value = {all.x, all.y, all.z, all.w};
        }
    }
    // Writes the long form even for what was read as a pair, in the order that `Read` takes it.
    static Data Write(const Insets& value) { return ToData(Vector4(value.left, value.top, value.right, value.bottom)); }
};

} // namespace ringpath::engine
