#pragma once

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <vector>

namespace ringpath::framework {

/// A rectangle of values addressed as [i, j], where i runs over the width (the first dimension) and j over the
/// height. A place outside it is an `Error`.
template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int width, int height) : width(width), height(height), cells(Area(width, height)) {}

    int Width() const { return width; }
    int Height() const { return height; }

    T& operator()(int i, int j) { return cells[Place(i, j)]; }
    const T& operator()(int i, int j) const { return cells[Place(i, j)]; }

    friend bool operator==(const Array2D&, const Array2D&) = default;

private:
    static std::size_t Area(int width, int height)
    {
        Require(width >= 0 && height >= 0, "an array cannot have a negative size");
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }

    std::size_t Place(int i, int j) const
    {
        if (i < 0 || i >= width || j < 0 || j >= height)
            throw Error(fmt::format("[{}, {}] is outside an array of {} by {}", i, j, width, height));
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(width) + static_cast<std::size_t>(i);
    }

    int width = 0;
    int height = 0;
    std::vector<T> cells;
};

} // namespace ringpath::framework
