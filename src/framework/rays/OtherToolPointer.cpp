/*
 * Looks up a finger's touch, converts between canvas and screen positions, and computes a pull
 * towards a selectable point. The pull first finds the point at the smallest angle to the
 * pointer's direction, then derives its strength from that point's distance. The functions keep no
 * state between calls.
 */
#include "framework/rays/OtherToolPointer.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/geometry/VectorTool.h"

#include <cmath>

namespace ringpath::framework::OtherTool {

std::optional<Touch> GetTouchWithFingerId(int fingerId)
{
    for (const Touch& touch : Input::Touches())
        if (touch.fingerId == fingerId)
            return touch;
    return std::nullopt;
}

Vector2 UIPositionToScreenPoint(const RectTransform& rectTransform, const Canvas& canvas)
{
    const Vector2 local(rectTransform.GetNode()->LocalPosition());
    return local * canvas.ScaleFactor() + Vector2(Screen::Size()) * 0.5f;
}

Vector2 ScreenPointToUIPosition(const Canvas& canvas, Vector2 screenPoint)
{
    return screenPoint / canvas.ScaleFactor();
}

Vector2 PointerDragForce(std::span<const Vector2> selectablePoints, Vector2 pointerPositin, Vector2 pointerDirection,
                         float radius, float angle, float maxForce)
{
    Require(radius > 0, "a pointer's pull needs a radius above 0");
    if (glm::length(pointerDirection) < 0.1f)
        return {};
    float best = 720;
    std::optional<Vector2> target;
    for (const Vector2& point : selectablePoints) {
        const Vector2 offset = point - pointerPositin;
        if (glm::length(offset) > radius)
            continue;
        const float offAngle = VectorTool::AngleBetweenVectors(pointerDirection, offset);
        // An equal angle passes, so of two points at the same angle the later one wins.
        if (offAngle > std::min(angle, best))
            continue;
        best = offAngle;
        target = point;
    }
    // A point exactly at `angle` gets through the loop but is refused here, so the limit itself is
    // outside.
    if (!target || best >= angle)
        return {};
    // The power below 1 keeps the pull strong until near the edge: at half the radius it is
    // 0.5^0.3, about 0.81 of `maxForce`.
    const float strength = std::pow((radius - glm::length(*target - pointerPositin)) / radius, 0.3f);
    return Normalized(pointerDirection) * strength * maxForce;
}

} // namespace ringpath::framework::OtherTool
