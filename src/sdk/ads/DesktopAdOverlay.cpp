/*
 * Counts an ad down and reports its end through the callback given at the start: true when the
 * time runs out, false when it is closed early.
 */
#include "sdk/ads/DesktopAdOverlay.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

#include <cmath>

namespace ringpath::sdk {

RINGPATH_REGISTER(DesktopAdOverlay)

void DesktopAdOverlay::Begin(std::function<void(bool rewarded)> ended)
{
    onEnded = std::move(ended);
    remaining = SECONDS;
    ShowRemaining();
}

void DesktopAdOverlay::OnCloseClick()
{
    End(false);
}

void DesktopAdOverlay::OnUpdate()
{
    if (!onEnded)
        return;
    // A paused or slowed game does not stretch the ad.
    remaining -= Time::UnscaledDelta();
    if (remaining <= 0)
        End(true);
    else
        ShowRemaining();
}

void DesktopAdOverlay::End(bool rewarded)
{
    // Emptied before the call, so a second end reports nothing; the local copy does not depend on
    // the destroyed node.
    const std::function<void(bool)> ended = std::exchange(onEnded, nullptr);
    GetNode()->Destroy();
    if (ended)
        ended(rewarded);
}

void DesktopAdOverlay::ShowRemaining()
{
    // Rounds up: 0.2 seconds left shows as 1.
    if (countdownText)
        countdownText->SetText(fmt::format("{} 秒后获得奖励", static_cast<int>(std::ceil(remaining))));
}

} // namespace ringpath::sdk
