#pragma once

namespace ringpath::framework {

/// A number that moves towards its target at a fixed speed of game time, advanced when it is read. It never
/// overshoots, and stands still while the game is paused.
class Ratio {
public:
    /// `speed` is in units per second.
    Ratio(float currentValue, float targetValue, float speed);

    float currentValue();
    void SetCurrentValue(float value) { current = value; }
    float targetValue() const { return target; }
    void SetTargetValue(float value) { target = value; }
    /// Before the latest step.
    float lastValue() const { return last; }
    /// Advances it.
    bool isGetTarget();

private:
    float last = 0;
    float target;
    float current;
    bool isFirstRead = true;
    float speed;
    float timer = 0;
};

} // namespace ringpath::framework
