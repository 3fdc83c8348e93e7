#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiComponent.h"

namespace ringpath::engine {

/// Moves its content about inside the viewport, by drags and the wheel, and lets it coast after a fling. The content
/// is a child of the viewport; the viewport is its own rectangle unless another is set, and should clip.
///
/// Positions are normalised over the room that the content has to move: vertically 1 shows its top and 0 its bottom,
/// horizontally 0 shows its left edge and 1 its right. Content that fits stands at the top left.
class ScrollView : public UiComponent,
                   public PointerDownHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    /// Raised with the normalised position whenever the content moves.
    AuthoredEvent<Vector2> onValueChanged;

    Ref<RectTransform> Content() const { return content; }
    Ref<RectTransform> Viewport() const;

    // These are true to the layouts as they stand, so also just after rows were added.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalPosition() const { return NormalizedPosition().x; }
    void SetHorizontalPosition(float position) { SetNormalizedPosition({position, NormalizedPosition().y}); }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetVerticalPosition(float position) { SetNormalizedPosition({NormalizedPosition().x, position}); }

    /// In the viewport's units a second, while it coasts.
    Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }

protected:
    void OnLateUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    /// The content's rectangle and the viewport's, in the viewport's units.
    struct Placement {
        Rect content;
        Rect view;
        Vector2 Room() const { return glm::max(content.Size() - view.Size(), Vector2()); }
    };

    Placement Measure() const;
    /// Moves the content by as much of `offset` as keeps it in bounds, and gives the part that it could not.
    Vector2 MoveBy(Vector2 offset);
    Vector2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }

    Ref<RectTransform> content;
    OptionalRef<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// The share of its speed that coasting content keeps after a second.
    float decelerationRate = 0.135f;
    /// Units a notch of the wheel.
    float wheelStep = 120;

    bool isDragging = false;
    Vector2 draggedThisFrame;
    Vector2 velocity;

    RINGPATH_FIELDS(ScrollView, UiComponent, content, viewport, horizontal, vertical, inertia, decelerationRate,
                    wheelStep, onValueChanged)
};

} // namespace ringpath::engine
