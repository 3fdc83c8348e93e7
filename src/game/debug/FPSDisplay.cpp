/*
 * Counts frames and unscaled time until a polling period is full, then shows their quotient.
 */
#include "FPSDisplay.h"

#include "engine/core/Math.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace ringpath::game {

RINGPATH_REGISTER(FPSDisplay)

void FPSDisplay::OnUpdate()
{
    time += Time::UnscaledDelta();
    ++frameCount;
    if (time < pollingTime)
        return;
    if (text)
        text->SetText(fmt::format("{} FPS", RoundToInt(static_cast<float>(frameCount) / time)));
    frameCount = 0;
    // The overshoot is carried over: 1.02 s with a period of 1 leaves 0.02.
    time -= pollingTime;
}

} // namespace ringpath::game
