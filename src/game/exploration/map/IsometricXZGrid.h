#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/scene/Node.h"

#include <functional>
#include <vector>

namespace ringpath::game {

/// A field of width by depth cells laid out as diamonds on the horizontal plane (world X and Z), in the local space
/// of an origin node or, without one, in world space. Each cell holds one object, or none (a default value). It owns
/// its cells but not what they show.
template <class TGridObject>
class IsometricXZGrid {
public:
    struct OnGridObjectChangedEventArgs {
        int x = 0;
        int z = 0;
    };
    using Factory = std::function<TGridObject(IsometricXZGrid&, int x, int z)>;

    /// Fills every cell from the factory, x-major: (0, 0), (0, 1), ..., (1, 0), ... The factory may already ask the
    /// grid for sizes and positions. No size is refused.
    IsometricXZGrid(int width, int depth, Vector2 cellSize, Ref<Node> originTransform, const Factory& createGridObject)
        : originTransform(originTransform), width(width), depth(depth), cellSize(cellSize)
    {
        cells.resize(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(depth, 0)));
        for (int x = 0; x < width; ++x)
            for (int z = 0; z < depth; ++z)
                cells[Index(x, z)] = createGridObject ? createGridObject(*this, x, z) : TGridObject{};
    }

    int Width() const { return width; }
    int Depth() const { return depth; }
    /// The full extent of one cell's diamond along world X (x) and world Z (y).
    Vector2 CellSize() const { return cellSize; }
    Ref<Node> OriginTransform() const { return originTransform; }

    /// Any cell, also outside the grid.
    Vector3 GetWorldPosition(int x, int z) const
    {
        const Vector3 local(static_cast<float>(x - z) * cellSize.x * 0.5f, 0.f,
                            static_cast<float>(x + z) * cellSize.y * 0.5f);
        return originTransform ? originTransform->PointToWorld(local) : local;
    }
    Vector3 GetWorldPosition(Vector2Int index) const { return GetWorldPosition(index.x, index.y); }

    /// The cell whose diamond holds the point; its height is ignored, and nothing checks the bounds.
    void GetXZ(Vector3 worldPosition, int& x, int& z) const
    {
        const Vector3 local = originTransform ? originTransform->PointToLocal(worldPosition) : worldPosition;
        const float u = local.x / (cellSize.x * 0.5f);
        const float v = local.z / (cellSize.y * 0.5f);
        x = RoundToInt((u + v) * 0.5f);
        z = RoundToInt((v - u) * 0.5f);
    }

    /// Outside the grid it does nothing.
    void SetGridObject(int x, int z, TGridObject value)
    {
        if (!InBounds(x, z))
            return;
        cells[Index(x, z)] = std::move(value);
        TriggerGridObjectChanged(x, z);
    }
    void SetGridObject(Vector3 worldPosition, TGridObject value)
    {
        int x = 0, z = 0;
        GetXZ(worldPosition, x, z);
        SetGridObject(x, z, std::move(value));
    }

    /// None outside the grid, quietly.
    TGridObject GetGridObject(int x, int z) const { return InBounds(x, z) ? cells[Index(x, z)] : TGridObject{}; }
    TGridObject GetGridObject(Vector2Int index) const { return GetGridObject(index.x, index.y); }
    TGridObject GetGridObject(Vector3 worldPosition) const
    {
        int x = 0, z = 0;
        GetXZ(worldPosition, x, z);
        return GetGridObject(x, z);
    }

    /// In the grid and holding an object.
    bool Contains(Vector2Int index) const
    {
        return InBounds(index.x, index.y) && static_cast<bool>(cells[Index(index.x, index.y)]);
    }

    /// Like `GetGridObject`, but a cell outside the grid is an error in the log.
    TGridObject operator[](Vector2Int index) const
    {
        if (!InBounds(index.x, index.y)) {
            Log::Error("索引 ({}, {}) 超出网格范围", index.x, index.y);
            return TGridObject{};
        }
        return cells[Index(index.x, index.y)];
    }

    /// Every cell, also the empty ones.
    void Foreach(const std::function<void(const TGridObject&, int x, int z)>& action) const
    {
        if (!action)
            return;
        for (int x = 0; x < width; ++x)
            for (int z = 0; z < depth; ++z)
                action(cells[Index(x, z)], x, z);
    }

    /// Raised only with a listener; no bounds are checked.
    void TriggerGridObjectChanged(int x, int z) { OnGridObjectChanged(*this, OnGridObjectChangedEventArgs{x, z}); }

    /// The bottom, top, left and right points of the diamond on screen.
    Vector3 BoundsDown() const { return GetWorldPosition(0, 0); }
    Vector3 BoundsUp() const { return GetWorldPosition(width - 1, depth - 1); }
    Vector3 BoundsLeft() const { return GetWorldPosition(0, depth - 1); }
    Vector3 BoundsRight() const { return GetWorldPosition(width - 1, 0); }

    /// With the grid and the changed cell.
    Event<IsometricXZGrid&, OnGridObjectChangedEventArgs> OnGridObjectChanged;

private:
    bool InBounds(int x, int z) const { return x >= 0 && x < width && z >= 0 && z < depth; }
    std::size_t Index(int x, int z) const
    {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(depth) + static_cast<std::size_t>(z);
    }

    Ref<Node> originTransform;
    int width;
    int depth;
    Vector2 cellSize;
    std::vector<TGridObject> cells;
};

} // namespace ringpath::game
