#include "engine/ui/CanvasScaler.h"

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace ringpath::engine {

RINGPATH_REGISTER(CanvasScaler)

void CanvasScaler::SetReferenceSize(Vector2 size)
{
    reference = size;
    RefitCanvas();
}

void CanvasScaler::SetMatch(float share)
{
    match = share;
    RefitCanvas();
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const
{
    const Vector2 ratio = screenSize / glm::max(reference, 1.0f);
    // Geometric, so that twice as wide and half as high cancel out.
    return ratio.x * std::pow(ratio.y / ratio.x, Clamp01(match));
}

void CanvasScaler::RefitCanvas() const
{
    if (const Ref<Canvas> canvas = GetNode()->Get<Canvas>())
        canvas->FitScreen();
}

} // namespace ringpath::engine
