/*
 * Moves the value only when it is read, by the time since the previous step times the speed, but
 * no further than the distance left.
 */
#include "framework/values/Ratio.h"

#include "engine/core/Math.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace ringpath::framework {

Ratio::Ratio(float currentValue, float targetValue, float speed)
    : target(targetValue), current(currentValue), speed(speed)
{}

float Ratio::currentValue()
{
    const float now = Time::Now();
    if (isFirstRead) {
        timer = now;
        last = current;
        isFirstRead = false;
    }
    // The timer is left alone here, so very short intervals add up until a later reading.
    if (now - timer <= 0.001f)
        return current;
    last = current;
    const float step = std::min(std::abs(target - current), (now - timer) * speed);
    current += step * Sign(target - current);
    timer = now;
    return current;
}

bool Ratio::isGetTarget()
{
    const float goal = target;
    return std::abs(goal - currentValue()) < 0.001f;
}

} // namespace ringpath::framework
