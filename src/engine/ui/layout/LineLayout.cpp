/*
 * Shares out the length of a row or column among its children and places them one after another.
 * Measuring first sums what the children ask for along the line; each child's length then follows
 * from its own extent, those totals and the room. Widths are settled before heights, since a
 * child's height may depend on its width. Arranging repeats the same sums with the actual room.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/core/Math.h"
#include "engine/ui/layout/Layouts.h"

namespace ringpath::engine {
namespace {

float Claim(const Extent& extent)
{
    // A flexible child starts from its minimum and grows out of the room left over.
    return extent.flexible > 0 ? extent.min : extent.preferred;
}

float LengthAcross(const Extent& extent, float room)
{
    // In a room of 100, a child stating 50 with no flexible share stays at 50, while an unstated
    // one is stretched to 100.
    return extent.isStated && extent.flexible <= 0 ? Clamp(room, extent.min, extent.preferred) : std::max(room, 0.0f);
}

} // namespace

RINGPATH_REGISTER(LineLayout)
RINGPATH_REGISTER(Row)
RINGPATH_REGISTER(Column)

Extent LineLayout::MeasureAlong(RectTransform& child, float innerWidth) const
{
    Extent extent = Layouts::Measure(child, AxisX);
    // In a column the child's width across the line must be known before its height can be
    // measured.
    if (along == AxisY)
        extent = Layouts::Measure(child, AxisY, LengthAcross(extent, innerWidth));
    // Equal children have a minimum of 0 and the same share, so their claims are 0 and the room
    // without gaps is split evenly.
    return equal ? Extent{.preferred = extent.preferred, .flexible = 1} : extent;
}

LineLayout::Totals LineLayout::Sum(float innerWidth) const
{
    Totals totals;
    float gap = 0;
    ForEachMember([&](RectTransform& child) {
        const Extent extent = MeasureAlong(child, innerWidth);
        totals.min += gap + extent.min;
        totals.preferred += gap + extent.preferred;
        totals.claimed += gap + Claim(extent);
        totals.flexible += extent.flexible;
        // The gap is 0 for the first child, so n children count n - 1 gaps.
        gap = spacing;
    });
    return totals;
}

float LineLayout::LengthAlong(const Extent& extent, const Totals& totals, float room)
{
    // Minimums 20 and 40, claims 100 and 60 and a gap of 10 total 70 and 170. A room of 120 lies
    // halfway, giving 60 and 50.
    if (room < totals.claimed)
        return Lerp(extent.min, Claim(extent), InverseLerp(totals.min, totals.claimed, room));
    // With 200 left over, flexible shares of 1 and 3 add 50 and 150.
    return Claim(extent) + (extent.flexible > 0 ? (room - totals.claimed) * extent.flexible / totals.flexible : 0);
}

Extent LineLayout::MeasureChildren(Axis axis, float innerWidth) const
{
    // A row's height depends on how its width is shared out, but a column's width on nothing.
    const Totals totals = axis == AxisX && along == AxisY ? Totals() : Sum(innerWidth);
    if (axis == along)
        return {totals.min, totals.preferred};

    Extent largest;
    ForEachMember([&](RectTransform& child) {
        // A child's height in a row is measured at the width the row would give it.
        const float width = axis == AxisY ? LengthAlong(MeasureAlong(child, innerWidth), totals, innerWidth) : 0;
        const Extent& extent = Layouts::Measure(child, axis, width);
        largest.min = std::max(largest.min, extent.min);
        largest.preferred = std::max(largest.preferred, extent.preferred);
    });
    return largest;
}

void LineLayout::ArrangeChildren(const Rect& inner, const Rect& area) const
{
    const Axis across = along == AxisX ? AxisY : AxisX;
    const Vector2 room = inner.Size();
    const Totals totals = Sum(room.x);
    // Offsets count from the top left corner.
    const Vector2 shareBefore{Alignment().x, 1 - Alignment().y};
    // Flexible children take up the spare room themselves, which leaves nothing to align.
    const float spare = totals.flexible > 0 ? 0 : std::max(room[along] - totals.claimed, 0.0f);

    Vector2 offset;
    offset[along] = spare * shareBefore[along];
    ForEachMember([&](RectTransform& child) {
        Vector2 size;
        size[along] = LengthAlong(MeasureAlong(child, room.x), totals, room[along]);
        // In a row size.x is already set here, as the height needs it. In a column this measures
        // the width, for which size.x does not count.
        size[across] = LengthAcross(Layouts::Measure(child, across, size.x), room[across]);
        offset[across] = (room[across] - size[across]) * shareBefore[across];
        // Offsets run down from the top, while the rectangle is given by its lower left corner.
        Layouts::Place(child, {inner.x + offset.x, inner.Max().y - offset.y - size.y, size.x, size.y}, area);
        offset[along] += size[along] + spacing;
    });
}

} // namespace ringpath::engine
