/*
 * Each reading chooses between the engine's scaled and unscaled clock by the stored mode; nothing
 * is cached here. The float times are narrowed from the double ones, and the frame counts are the
 * same in both modes.
 */
#include "framework/timing/TimeMode.h"

#include "engine/scene/Time.h"

namespace ringpath::framework {

float TimeMode::Time() const
{
    // Narrowing costs precision as the clock grows: from 131072 seconds on, neighbouring floats
    // are 1/64 second or more apart.
    return static_cast<float>(TimeAsDouble());
}

float TimeMode::DeltaTime() const
{
    return IsUnscaled() ? engine::Time::UnscaledDelta() : engine::Time::Delta();
}

float TimeMode::FixedTime() const
{
    return static_cast<float>(FixedTimeAsDouble());
}

float TimeMode::FixedDeltaTime() const
{
    return IsUnscaled() ? engine::Time::FixedUnscaledDelta() : engine::Time::fixedStep;
}

float TimeMode::TimeScale() const
{
    return IsUnscaled() ? 1 : engine::Time::Scale();
}

int TimeMode::Frame() const
{
    return engine::Time::FrameCount();
}

int TimeMode::RenderedFrame() const
{
    return engine::Time::RenderedFrameCount();
}

double TimeMode::TimeAsDouble() const
{
    return IsUnscaled() ? engine::Time::PreciseUnscaledNow() : engine::Time::PreciseNow();
}

double TimeMode::FixedTimeAsDouble() const
{
    return IsUnscaled() ? engine::Time::PreciseFixedUnscaledNow() : engine::Time::PreciseFixedNow();
}

float TimeMode::NotZeroDeltaTime()
{
    return engine::Time::Scale() != 0 ? engine::Time::Delta() : engine::Time::UnscaledDelta();
}

} // namespace ringpath::framework
