#pragma once

#include "engine/core/Event.h"
#include "engine/core/Store.h"

namespace ringpath::engine {

/// What the game may ask of whoever runs its frames.
class Application {
public:
#ifdef RINGPATH_SANITIZE
    static constexpr bool isDebugBuild = true;
#else
    static constexpr bool isDebugBuild = false;
#endif

    /// The current frame is the last.
    static void Quit() { Get().isQuitRequested = true; }
    /// True from a call of `Quit`, or from the start of the shutdown, whichever comes first.
    static bool IsQuitRequested() { return Get().isQuitRequested; }
    /// Raised at shutdown, while everything still exists.
    static Event<>& OnQuit() { return Get().onQuit; }

    static int TargetFrameRate() { return Get().targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { Get().targetFrameRate = framesPerSecond; }

private:
    static Application& Get() { return Store::Get<Application>(); }

    bool isQuitRequested = false;
    int targetFrameRate = 60;
    Event<> onQuit;
};

} // namespace ringpath::engine
