#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/scene/Node.h"

#include <functional>
#include <stdexcept>
#include <vector>

namespace ringpath::game {

/// An axis-aligned field of width by height cells on the horizontal plane, each empty (a default value) or holding
/// one object, counted from an origin node's position (its rotation and scale are ignored) or the world's origin.
template <class T>
class OrthographicTileGrid {
public:
    /// Refuses an empty grid or a cell without extent, naming the first argument at fault.
    OrthographicTileGrid(int width, int height, Vector2 cellSize, Ref<Node> origin = nullptr)
        : width(width), height(height), cellSize(cellSize), origin(origin)
    {
        if (width < 1)
            throw std::out_of_range("width");
        if (height < 1)
            throw std::out_of_range("height");
        if (cellSize.x <= 0 || cellSize.y <= 0)
            throw std::out_of_range("cellSize");
        cells.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }

    int Width() const { return width; }
    int Height() const { return height; }
    Vector2 CellSize() const { return cellSize; }
    Ref<Node> Origin() const { return origin; }

    Vector3 GetWorldPosition(int x, int y) const
    {
        return OriginPosition() + Vector3(cellSize.x * static_cast<float>(x), 0, cellSize.y * static_cast<float>(y));
    }
    /// The nearest cell, halves to even; no bounds are checked.
    Vector2Int WorldToGrid(Vector3 worldPos) const
    {
        const Vector3 from = OriginPosition();
        return {RoundToInt((worldPos.x - from.x) / cellSize.x), RoundToInt((worldPos.z - from.z) / cellSize.y)};
    }

    bool IsInBounds(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    /// Outside the grid it does nothing.
    void SetTile(int x, int y, T value)
    {
        if (IsInBounds(x, y))
            cells[Index(x, y)] = std::move(value);
    }
    /// None outside the grid.
    T GetTile(int x, int y) const { return IsInBounds(x, y) ? cells[Index(x, y)] : T{}; }

    /// Every cell of the rectangle lies inside and is empty; a rectangle without cells is free.
    bool IsAreaFree(Vector2Int position, Vector2Int size) const
    {
        for (int x = position.x; x < position.x + size.x; ++x)
            for (int y = position.y; y < position.y + size.y; ++y)
                if (!IsInBounds(x, y) || static_cast<bool>(cells[Index(x, y)]))
                    return false;
        return true;
    }
    /// The cells of the rectangle that lie inside become empty.
    void ClearArea(Vector2Int position, Vector2Int size) { FillArea(position, size, T{}); }
    /// The cells of the rectangle that lie inside take the value.
    void FillArea(Vector2Int position, Vector2Int size, const T& value)
    {
        for (int x = position.x; x < position.x + size.x; ++x)
            for (int y = position.y; y < position.y + size.y; ++y)
                SetTile(x, y, value);
    }

    /// x in the outer loop.
    void ForEach(const std::function<void(int x, int y, const T&)>& visitor) const
    {
        if (!visitor)
            return;
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                visitor(x, y, cells[Index(x, y)]);
    }

private:
    Vector3 OriginPosition() const { return origin ? origin->Position() : Vector3(0); }
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(y);
    }

    int width;
    int height;
    Vector2 cellSize;
    Ref<Node> origin;
    std::vector<T> cells;
};

} // namespace ringpath::game
