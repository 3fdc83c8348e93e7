#pragma once

#include "framework/geometry/IntVector2.h"

namespace ringpath::framework {

/// A rectangle of grid cells, from its least cell and its size in cells.
class IntRect {
public:
    IntRect() = default;
    IntRect(IntVector2 position, IntVector2 size) : position(position), size(size) {}

    IntVector2 Position() const { return position; }
    IntVector2 Size() const { return size; }
    void SetPosition(IntVector2 newPosition) { position = newPosition; }
    void SetSize(IntVector2 newSize) { size = newSize; }

    IntVector2 Min() const { return position; }
    /// The last cell inside.
    IntVector2 Max() const { return position + size - 1; }
    Vector2 Center() const { return position.ToVector2() + size.ToVector2() * 0.5f; }

    /// The position and the size in their own text, joined by a bar: "2,3|4,5".
    std::string ToString() const;
    /// A missing part or a malformed cell is a `FormatError`.
    static IntRect Parse(std::string_view source);

    friend bool operator==(const IntRect&, const IntRect&) = default;

private:
    IntVector2 position;
    IntVector2 size;
};

} // namespace ringpath::framework
