#pragma once

#include "engine/core/Store.h"

namespace ringpath::engine {

/// The frame's clocks, in seconds since the launch. They stand still within a frame and never run backwards.
/// Game time follows the time scale; unscaled time does not.
class Time {
public:
    /// However long the window slept, a frame is no longer than this.
    static constexpr float longestStep = 1.0f / 3;
    /// Game time between two physics steps.
    static constexpr float fixedStep = 0.02f;

    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow() { return Get().now; }
    static float Delta() { return Get().delta; }

    static float UnscaledNow() { return static_cast<float>(PreciseUnscaledNow()); }
    static double PreciseUnscaledNow() { return Get().unscaledNow; }
    static float UnscaledDelta() { return Get().unscaledDelta; }

    /// As of the last physics step.
    static float FixedNow() { return static_cast<float>(PreciseFixedNow()); }
    static double PreciseFixedNow() { return Get().fixedNow; }
    static float FixedUnscaledNow() { return static_cast<float>(PreciseFixedUnscaledNow()); }
    static double PreciseFixedUnscaledNow() { return Get().fixedUnscaledNow; }
    static float FixedUnscaledDelta() { return Get().fixedUnscaledDelta; }

    static float Scale() { return Get().scale; }
    /// From 0 (paused) to 100, as of the next frame.
    static void SetScale(float scale);

    /// 0 before the first frame.
    static int FrameCount() { return Get().frameCount; }
    /// Frames that have been carried through to their end.
    static int RenderedFrameCount() { return Get().renderedFrameCount; }

    /// When a delay is over, with a little slack so that rounding does not cost it a frame.
    static double DueAfter(double start, float seconds) { return start + static_cast<double>(seconds) - 1e-6; }

private:
    friend class FrameLoop;

    struct Clocks {
        double now = 0;
        double unscaledNow = 0;
        double fixedNow = 0;
        double fixedUnscaledNow = 0;
        float delta = 0;
        float unscaledDelta = 0;
        float fixedUnscaledDelta = fixedStep;
        float scale = 1;
        int frameCount = 0;
        int renderedFrameCount = 0;
    };

    static Clocks& Get() { return Store::Get<Clocks>(); }
    static void BeginFrame(float seconds);
    /// False when physics has caught up with game time.
    static bool TakeFixedStep();
    static void EndFrame() { ++Get().renderedFrameCount; }
};

} // namespace ringpath::engine
