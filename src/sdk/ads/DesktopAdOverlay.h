#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <functional>

namespace ringpath::sdk {

/// The desktop stand-in's ad: it says that no ad network is connected and counts down. It reports once how it ended,
/// rewarded when the countdown ran out, and then removes itself.
class DesktopAdOverlay : public engine::Component {
public:
    static constexpr float SECONDS = 3;

    void Begin(std::function<void(bool rewarded)> onEnded);
    void OnCloseClick();

    OptionalRef<engine::Label> countdownText;

protected:
    void OnUpdate() override;

private:
    void End(bool rewarded);
    void ShowRemaining();

    float remaining = SECONDS;
    std::function<void(bool rewarded)> onEnded;

    RINGPATH_FIELDS(DesktopAdOverlay, engine::Component, countdownText, OnCloseClick)
};

} // namespace ringpath::sdk
