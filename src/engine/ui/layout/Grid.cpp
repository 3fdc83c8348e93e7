/*
 * Measures and places children in equal cells, filling rows from the top left. The column count is
 * either fixed or the number that fits the width, and the row count follows from it, so a height
 * may depend on the width it is measured for. Measuring and arranging share the same column, row
 * and span arithmetic, which keeps the two in agreement.
 */
#include "engine/ui/layout/Grid.h"

#include "engine/core/Math.h"
#include "engine/ui/layout/Layouts.h"

namespace ringpath::engine {

RINGPATH_REGISTER(Grid)

int Grid::MemberCount() const
{
    int count = 0;
    ForEachMember([&](const RectTransform&) { ++count; });
    return count;
}

int Grid::ColumnsIn(float width) const
{
    // Cells that were worked out to fill the width exactly must fit it after rounding.
    constexpr float tolerance = 0.01f;
    // A row has one gap fewer than cells, so one gap is added before dividing: cells of 100 with
    // gaps of 10 in a width of 320 give 330 / 110 = 3. The result is at least 1, because callers
    // divide by it.
    return columns > 0 ? columns : std::max(FloorToInt((width + spacing.x + tolerance) / (cell.x + spacing.x)), 1);
}

int Grid::RowsIn(float width) const
{
    const int count = MemberCount();
    return count == 0 ? 0 : (count - 1) / ColumnsIn(width) + 1;
}

float Grid::Span(Axis axis, int cells, float cellLength) const
{
    return cells == 0 ? 0 : static_cast<float>(cells) * (cellLength + spacing[axis]) - spacing[axis];
}

Extent Grid::MeasureChildren(Axis axis, float innerWidth) const
{
    // With no fixed count one cell is the least, and a single row of them is preferred.
    if (axis == AxisX && columns <= 0)
        return {cell.x, std::max(cell.x, Span(AxisX, MemberCount(), cell.x))};
    const float length = Span(axis, axis == AxisX ? columns : RowsIn(innerWidth), cell[axis]);
    return {length, length};
}

void Grid::ArrangeChildren(const Rect& inner, const Rect& area) const
{
    const int perRow = ColumnsIn(inner.width);
    Vector2 size = cell;
    if (size.x <= 0)
        size.x = std::max((inner.width + spacing.x) / static_cast<float>(perRow) - spacing.x, 0.0f);

    const Vector2 used{Span(AxisX, perRow, size.x), Span(AxisY, RowsIn(inner.width), size.y)};
    const Vector2 spare = glm::max(inner.Size() - used, 0.0f);
    // The lower left corner of the top left cell, since y grows upwards.
    const Vector2 first{inner.x + spare.x * Alignment().x, inner.Max().y - spare.y * (1 - Alignment().y) - size.y};

    int index = 0;
    ForEachMember([&](RectTransform& child) {
        const Vector2 corner = first + Vector2(index % perRow, -(index / perRow)) * (size + spacing);
        Layouts::Place(child, {corner.x, corner.y, size.x, size.y}, area);
        ++index;
    });
}

} // namespace ringpath::engine
