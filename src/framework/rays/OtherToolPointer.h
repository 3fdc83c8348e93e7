#pragma once

#include "engine/input/Input.h"

#include <optional>
#include <span>

namespace ringpath::engine {
class Canvas;
class RectTransform;
} // namespace ringpath::engine

// The framework's small tools for fingers, the pointer and positions on a canvas.
namespace ringpath::framework::OtherTool {

/// The finger's touch in this frame, or none.
std::optional<Touch> GetTouchWithFingerId(int fingerId);

/// Takes the parent's origin for the centre of the screen.
Vector2 UIPositionToScreenPoint(const RectTransform& rectTransform, const Canvas& canvas);
/// Only undoes the canvas's scale, so it is not the inverse of `UIPositionToScreenPoint`.
Vector2 ScreenPointToUIPosition(const Canvas& canvas, Vector2 screenPoint);

/// A pull along the pointer's own direction, as strong as the nearest-angled point within `radius` and `angle`
/// degrees of it is near: `maxForce` at the pointer, nothing at the radius. Zero when no point qualifies or the
/// pointer barely moves. The radius is above 0.
Vector2 PointerDragForce(std::span<const Vector2> selectablePoints, Vector2 pointerPositin, Vector2 pointerDirection,
                         float radius, float angle, float maxForce);

} // namespace ringpath::framework::OtherTool
