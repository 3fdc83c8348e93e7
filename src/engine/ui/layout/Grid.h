#pragma once

#include "engine/ui/layout/Layout.h"

namespace ringpath::engine {

/// Gives its children equal cells, row by row from the top left.
class Grid final : public Layout {
public:
    Grid() : Layout({0, 1}) {}

    /// With a fixed number of columns, a width of 0 shares the grid's width among them.
    Vector2 CellSize() const { return cell; }
    void SetCellSize(Vector2 size) { SetLayoutField(cell, size); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 newSpacing) { SetLayoutField(spacing, newSpacing); }
    /// 0 for as many as fit.
    int Columns() const { return columns; }
    void SetColumns(int count) { SetLayoutField(columns, count); }

private:
    Extent MeasureChildren(Axis axis, float innerWidth) const override;
    void ArrangeChildren(const Rect& inner, const Rect& area) const override;

    int MemberCount() const;
    int ColumnsIn(float width) const;
    int RowsIn(float width) const;
    float Span(Axis axis, int cells, float cellLength) const;

    Vector2 cell{100};
    Vector2 spacing;
    int columns = 0;

    RINGPATH_FIELDS(Grid, Layout, cell, spacing, columns)
};

} // namespace ringpath::engine
