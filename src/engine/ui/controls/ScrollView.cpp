/*
 * Slides a content rectangle about behind a viewport, by drag, wheel, coasting or a set position.
 * All of these go through `MoveBy`, which keeps the content within its limits and raises
 * `onValueChanged` when it has really moved. Drags add up during the frame, and `OnLateUpdate`
 * turns them into a velocity that carries the content on after the release.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Math.h"
#include "engine/scene/Time.h"
#include "engine/ui/layout/Layouts.h"

#include <cmath>

namespace ringpath::engine {
namespace {

/// Below this speed, in units a second, coasting stops.
constexpr float restingSpeed = 1;

/// Where a point of `node` lies in its ancestor `space`, through their local placements alone: a screen that opens
/// from a scale of 0 has no world to measure in.
Vector2 PointIn(const Node& space, const Node& node, Vector3 point)
{
    // Applies scale, rotation and position one parent at a time, and stops before the placement of
    // `space` itself, which leaves the point in its units.
    for (const Node* each = &node; each && each != &space; each = each->ParentPointer())
        point = each->LocalPosition() + each->LocalRotation() * (each->LocalScale() * point);
    return point;
}

} // namespace

RINGPATH_REGISTER(ScrollView)

Ref<RectTransform> ScrollView::Viewport() const
{
    return viewport.WasSet() ? Ref<RectTransform>(viewport) : GetRectTransform();
}

ScrollView::Placement ScrollView::Measure() const
{
    // The content's size may hang on layouts still waiting to be worked out, so they go first.
    Layouts::RebuildAll();
    const RectTransform& view = *Viewport();
    const Node& viewNode = *view.GetNode();
    const Node& contentNode = *content->GetNode();
    const Rect own = content->LocalRect();
    return {Rect::FromCorners(PointIn(viewNode, contentNode, Vector3(own.Min(), 0)),
                              PointIn(viewNode, contentNode, Vector3(own.Max(), 0))),
            view.LocalRect()};
}

Vector2 ScrollView::NormalizedPosition() const
{
    const Placement placed = Measure();
    const Vector2 room = placed.Room();
    // From 0 at the left to 1 at the right, and from 1 at the top to 0 at the bottom. With 200 of
    // room and the content's top 50 above the view's, y is 1 - 50 / 200 = 0.75. An axis without
    // room reads as its start.
    return {room.x > 0 ? (placed.view.Min().x - placed.content.Min().x) / room.x : 0,
            room.y > 0 ? 1 - (placed.content.Max().y - placed.view.Max().y) / room.y : 1};
}

void ScrollView::SetNormalizedPosition(Vector2 position)
{
    const Placement placed = Measure();
    const Vector2 room = placed.Room();
    const Vector2 wanted{placed.view.Min().x - position.x * room.x, placed.view.Max().y + (1 - position.y) * room.y};
    MoveBy(Vector2(wanted.x - placed.content.Min().x, wanted.y - placed.content.Max().y));
}

Vector2 ScrollView::MoveBy(Vector2 offset)
{
    const Placement placed = Measure();
    const Vector2 room = placed.Room();
    const Vector2 from{placed.content.Min().x, placed.content.Max().y};
    // With 200 of room the content's top may lie from 0 to 200 above the view's, and its left edge
    // as far to the left. With a room of 0 both limits meet, and the content goes back to the
    // start.
    const Vector2 least{placed.view.Min().x - room.x, placed.view.Max().y};
    const Vector2 to = glm::clamp(from + offset, least, least + Vector2(room.x, room.y));
    const Vector2 moved = to - from;
    if (moved != Vector2()) {
        content->SetAnchoredPosition(content->AnchoredPosition() + moved);
        onValueChanged(NormalizedPosition());
    }
    // The part that the limits held back: with 10 left to go, an offset of 30 returns 20.
    return offset - moved;
}

void ScrollView::OnLateUpdate()
{
    if (!content)
        return;
    const float seconds = Time::UnscaledDelta();
    if (isDragging) {
        // Blends in a tenth of the new speed for each hundredth of a second, so 0.02 seconds weigh
        // 0.2. Holding still before the release lets the velocity fade. A frame of no length would
        // divide by 0.
        if (seconds > 0)
            velocity = Lerp(velocity, draggedThisFrame / seconds, std::min(1.0f, seconds * 10));
        draggedThisFrame = {};
        return;
    }
    if (!inertia || velocity == Vector2()) {
        // The content may have shrunk.
        MoveBy({});
        return;
    }
    const Vector2 blocked = MoveBy(velocity * seconds);
    // The rate is the share of speed left after a second, whatever the frame rate: 0.25 over half
    // a second leaves half.
    velocity *= std::pow(decelerationRate, seconds);
    for (int axis = 0; axis < 2; ++axis)
        if (std::abs(blocked[axis]) > 1e-3f || std::abs(velocity[axis]) < restingSpeed)
            velocity[axis] = 0;
}

void ScrollView::OnPointerDown(const PointerEvent&)
{
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent&)
{
    isDragging = true;
    draggedThisFrame = velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const RectTransform& view = *Viewport();
    // Converting both ends of the movement gives it in the viewport's units, whatever its scale on
    // the screen.
    const Vector2 offset =
        (view.ScreenToLocal(event.position) - view.ScreenToLocal(event.position - event.delta)) * Axes();
    MoveBy(offset);
    draggedThisFrame += offset;
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    // With inertia the velocity is kept, and `OnLateUpdate` coasts on it from here.
    isDragging = false;
    if (!inertia)
        velocity = {};
}

void ScrollView::OnScroll(const PointerEvent& event)
{
    // The wheel turns a list that runs only sideways along its length.
    const Vector2 notches = vertical ? event.scroll : Vector2(event.scroll.x - event.scroll.y, 0);
    StopMovement();
    // Scrolling up moves the content down, hence the signs. On a sideways list one notch down
    // counts as 1 along x and moves the content left by a step.
    MoveBy(Vector2(-notches.x, -notches.y) * wheelStep * Axes());
}

} // namespace ringpath::engine
