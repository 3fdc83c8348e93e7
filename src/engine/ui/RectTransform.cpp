/*
 * Works out a node's rectangle from its anchors, pivot, anchored position and size delta, and
 * writes the pivot's place into the node's local position. Authored fields are turned into
 * `placement` on loading, and the setters change it and place the node again within its parent's
 * area. A fit moves the node first and resizes it second, and a new size runs down through the
 * children and on to the node's UI components. Other code may move the node directly, which
 * `AnchoredPosition` picks up as drift from `placedAt`.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/UiComponent.h"
#include "engine/ui/layout/Layouts.h"

namespace ringpath::engine {

// Copies carry a placement along by value, but content cannot state one: reading it is an error,
// and writing it gives empty data.
template <>
struct ValueCodec<RectTransform::Placement> : CopiedByValue<RectTransform::Placement> {
    static void Read(RectTransform::Placement&, const Data& data, Reader& reader)
    {
        reader.Fail(data, "is worked out from the other fields");
    }
    static Data Write(const RectTransform::Placement&) { return {}; }
};

RINGPATH_REGISTER(RectTransform)

void RectTransform::OnLoaded()
{
    // With neither an anchor nor a size given, the rectangle fills its parent.
    const Anchors anchors = anchor.value_or(size ? Anchors() : Anchors::Fill());
    placement.anchors = anchors;
    placement.pivot = pivot.value_or(anchors.Center());
    placement.statedSize = size.value_or(Vector2());
    for (const Axis axis : {AxisX, AxisY}) {
        // The share splits the margins by where the pivot hangs. Stretched with pivot 0.5 and
        // margins of 10 and 30, the position is 10 * 0.5 - 30 * 0.5 = -10 and the size delta -40,
        // so in a parent 200 wide it runs from 10 to 170.
        const float share = anchors.Stretches(axis) ? Pivot()[axis] : anchors.min[axis];
        placement.anchoredPosition[axis] +=
            pos[axis] + margin.AtMin()[axis] * (1 - share) - margin.AtMax()[axis] * share;
        placement.sizeDelta[axis] = anchors.Stretches(axis) ? -margin.Total()[axis] : placement.statedSize[axis];
    }
    Refit();
    // Its children were placed around another pivot.
    SpreadChange();
}

void RectTransform::OnPlaced(Keep keep)
{
    if (GetNode()->IsTemplate()) {
        // Until its own fields are read, if it has any.
        OnLoaded();
        return;
    }
    const Rect area = ParentArea();
    // Keeps the local position and size as they are and derives the anchored values from them, the
    // reverse of `FitInto`. An outermost canvas is fitted to its screen size instead.
    if (keep == Keep::World && !screenSize) {
        placement.placedAt = GetNode()->LocalPosition();
        placement.anchoredPosition = placement.placedAt - AnchorPoint(area);
        placement.sizeDelta = Size() - AnchorSpan(area);
        SpreadChange();
    } else {
        FitInto(area);
    }
}

Vector2 RectTransform::AnchoredPosition() const
{
    // If 10 was stored for a local position of 60 and the node has since been moved to 65, this
    // gives 15.
    return placement.anchoredPosition + (Vector2(GetNode()->LocalPosition()) - placement.placedAt);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    placement.anchors = {min, max};
    Refit();
}

void RectTransform::SetPivot(Vector2 share)
{
    if (std::exchange(placement.pivot, share) == share)
        return;
    Refit();
    // A new pivot shifts `LocalRect` without changing the size, so `Resize` alone would tell
    // nobody.
    SpreadChange();
    Layouts::MarkChanged(*this);
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    MoveTo(position, ParentArea());
}

void RectTransform::SetSizeDelta(Vector2 delta)
{
    placement.sizeDelta = delta;
    Refit();
    // On a stretched axis the delta is no length of its own, so 0 is stated there.
    for (const Axis axis : {AxisX, AxisY})
        StateLength(axis, placement.anchors.Stretches(axis) ? 0 : delta[axis]);
}

void RectTransform::SetSize(Vector2 newSize)
{
    SetWidth(newSize.x);
    SetHeight(newSize.y);
}

void RectTransform::SetLength(Axis axis, float length)
{
    // In a parent 200 wide with anchors at 0 and 1, a length of 150 gives a delta of -50.
    placement.sizeDelta[axis] = length - AnchorSpan(ParentArea())[axis];
    Refit();
    StateLength(axis, length);
}

void RectTransform::StateLength(Axis axis, float length)
{
    placement.statedSize[axis] = length;
    Layouts::MarkChanged(*this);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max)
{
    // The size goes first, because the position is worked out from the new size delta.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + SizeDelta() * Pivot());
}

void RectTransform::FillParent(Insets inset)
{
    placement.anchors = Anchors::Fill();
    SetOffsets(inset.AtMin(), -inset.AtMax());
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    const Vector2 min = LocalRect().Min();
    const Vector2 max = LocalRect().Max();
    const auto corner = [&](float x, float y) { return GetNode()->PointToWorld({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const
{
    const Affine toScreen = ToScreen();
    const glm::mat2 axes(toScreen.xAxis, toScreen.yAxis);
    // Axes with a determinant of 0 have no inverse, so that test has to come first.
    return glm::determinant(axes) != 0 && LocalRect().Contains(glm::inverse(axes) * (point - toScreen.origin));
}

Rect RectTransform::ParentArea() const
{
    // Centred on the origin: 800 by 600 runs from (-400, -300) to (400, 300).
    if (screenSize)
        return Rect::FromCorners(-*screenSize / 2.0f, *screenSize / 2.0f);
    const Node* parent = GetNode()->ParentPointer();
    const RectTransform* parentRect = parent ? Of(*parent) : nullptr;
    return parentRect ? parentRect->LocalRect() : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& area) const
{
    // The pivot's share of the way between the anchors. From -100 to 100, with anchors at 0.25 and
    // 0.75 and pivot 0.5, this is -100 + 50 + 50 = 0.
    return area.Min() + area.Size() * AnchorMin() + AnchorSpan(area) * Pivot();
}

void RectTransform::MoveTo(Vector2 anchored, const Rect& area)
{
    placement.anchoredPosition = anchored;
    // Recorded together with the anchored position, so that the drift is 0 once the node has been
    // moved. The depth is left alone.
    placement.placedAt = AnchorPoint(area) + anchored;
    const Vector3 position = GetNode()->LocalPosition();
    if (Vector2(position) != placement.placedAt)
        GetNode()->SetLocalPosition({placement.placedAt, position.z});
}

void RectTransform::FitInto(const Rect& area)
{
    // Reading through `AnchoredPosition` takes in any drift before `placedAt` is overwritten.
    MoveTo(AnchoredPosition(), area);
    Resize(AnchorSpan(area) + SizeDelta());
}

void RectTransform::Occupy(const Rect& place, const Rect& area)
{
    // Must be set before `AnchorPoint` reads it. Anchors that meet in the top left corner span
    // nothing, so the size delta is the whole size. `statedSize` stays as it was, for the next
    // layout to ask for.
    placement.anchors = Anchors::At({0, 1});
    placement.sizeDelta = place.Size();
    MoveTo(place.Min() + place.Size() * Pivot() - AnchorPoint(area), area);
    Resize(place.Size());
}

void RectTransform::Resize(Vector2 newSize)
{
    // Ends the descent at a rectangle whose size stays the same, since its children depend only on
    // its local rectangle.
    if (std::exchange(placement.size, newSize) != newSize)
        SpreadChange();
}

void RectTransform::SpreadChange()
{
    const Rect area = LocalRect();
    // Children are fitted before this node's own components hear of the change. Both loops walk
    // live spans, which is why `OnRectChanged` must not change the tree.
    for (const auto& child : GetNode()->ChildSpan())
        if (RectTransform* rect = Of(*child); rect && !rect->screenSize)
            rect->FitInto(area);
    for (const auto& component : GetNode()->ComponentSpan())
        if (component->Is<UiComponent>())
            static_cast<UiComponent&>(*component).OnRectChanged();
}

} // namespace ringpath::engine
