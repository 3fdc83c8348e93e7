#pragma once

#include "engine/ui/layout/Layout.h"

namespace ringpath::engine {

/// A row or a column. Along the line each child gets what it prefers, or less when room is short, and flexible ones
/// share what is left. Across it a child is stretched, unless it states its size.
class LineLayout : public Layout {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float newSpacing) { SetLayoutField(spacing, newSpacing); }

protected:
    LineLayout(Axis along, Vector2 alignment) : Layout(alignment), along(along) {}

private:
    /// What the children ask for along the line, spacing included.
    struct Totals {
        float min = 0;
        float preferred = 0;
        /// As `preferred`, but with flexible children at their least.
        float claimed = 0;
        float flexible = 0;
    };

    Extent MeasureChildren(Axis axis, float innerWidth) const override;
    void ArrangeChildren(const Rect& inner, const Rect& area) const override;

    Extent MeasureAlong(RectTransform& child, float innerWidth) const;
    Totals Sum(float innerWidth) const;
    static float LengthAlong(const Extent& extent, const Totals& totals, float room);

    Axis along;
    float spacing = 0;
    /// Gives all children the same length, whatever they ask for.
    bool equal = false;

    RINGPATH_FIELDS(LineLayout, Layout, spacing, equal)
};

/// From left to right.
class Row final : public LineLayout {
public:
    Row() : LineLayout(AxisX, {0, 0.5f}) {}

private:
    RINGPATH_FIELDS(Row, LineLayout)
};

/// From the top down.
class Column final : public LineLayout {
public:
    Column() : LineLayout(AxisY, {0.5f, 1}) {}

private:
    RINGPATH_FIELDS(Column, LineLayout)
};

} // namespace ringpath::engine
