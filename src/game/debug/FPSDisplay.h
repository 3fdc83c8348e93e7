#pragma once

#include "engine/scene/Component.h"

namespace ringpath::engine {
class Label;
}

namespace ringpath::game {

/// Shows the frame rate, averaged over each polling period of real time.
class FPSDisplay : public Component {
public:
    OptionalRef<Label> text;
    /// In seconds.
    float pollingTime = 1;

private:
    void OnUpdate() override;

    float time = 0;
    int frameCount = 0;

    RINGPATH_FIELDS(FPSDisplay, Component, text, pollingTime)
};

} // namespace ringpath::game
