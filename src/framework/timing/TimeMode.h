#pragma once

#include "engine/core/Enum.h"

namespace ringpath::framework {

/// Names the clock that a piece of code runs on: game time, which stops while the game is paused and follows its
/// speed, or real time. Each reading is the engine's clock as of now.
class TimeMode {
public:
    enum class UpdateMode { GameTime = 0, UnscaledTime = 1 };
    RINGPATH_NESTED_ENUM(UpdateMode, GameTime, UnscaledTime)

    constexpr TimeMode() = default;
    constexpr explicit TimeMode(UpdateMode mode) : m_UpdateTime(mode) {}

    UpdateMode UpdateTime() const { return m_UpdateTime; }
    float Time() const;
    float DeltaTime() const;
    float FixedTime() const;
    float FixedDeltaTime() const;
    /// 1 on real time.
    float TimeScale() const;
    int Frame() const;
    int RenderedFrame() const;
    double TimeAsDouble() const;
    double FixedTimeAsDouble() const;

    /// The frame's game-time step, or its real step while the game is paused: a step that is never 0.
    static float NotZeroDeltaTime();

private:
    bool IsUnscaled() const { return m_UpdateTime == UpdateMode::UnscaledTime; }

    UpdateMode m_UpdateTime = UpdateMode::GameTime;
};

} // namespace ringpath::framework
