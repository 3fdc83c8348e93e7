#pragma once

#include "engine/async/Task.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <string>

namespace ringpath::game {

/// Keeps a picture of the whole screen in the data folder, at the end of the frame in which it was asked for.
class ScreenshotManager : public Component {
public:
    using Done = Callback<void(bool, const std::string&)>;

    /// Made in the scene on first use.
    static Ref<ScreenshotManager> Instance();

    /// Tells whether it was kept and where; a failure is also logged as an error.
    void Capture(Done callback);

private:
    Task CaptureAtEndOfFrame(Done callback);

    RINGPATH_FIELDS(ScreenshotManager, Component)
};

} // namespace ringpath::game
