/*
 * Measures the clip on the screen, padding applied first, as an upright box even around a turned
 * node.
 */
#include "engine/ui/ClipRect.h"

namespace ringpath::engine {

RINGPATH_REGISTER(ClipRect)

Rect ClipRect::ScreenRect() const
{
    const RectTransform& rect = *GetRectTransform();
    return rect.ToScreen().Bounds(padding.Inside(rect.LocalRect()));
}

} // namespace ringpath::engine
