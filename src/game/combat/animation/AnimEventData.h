#pragma once

#include "engine/core/Callback.h"

#include <vector>

namespace ringpath::engine {
class TrackEntry;
}

namespace ringpath::game {

/// A callback fired once the playing passes a fraction of its loop.
struct UpdateEventAction {
    UpdateEventAction(float right, Action update) : right(right), update(std::move(update)) {}
    /// 0 to 1.
    float right;
    Action update;
};

/// The callbacks bound to one playing of an animation: its start, fractions of the way through, each completed loop
/// and an interruption before the first loop ends.
class AnimEventData {
public:
    /// Runs `start` and puts the fraction actions back in order, to fire again.
    void ReSet();
    /// True when a loop has just completed. At most one fraction action fires a call.
    bool DoUpdate(const engine::TrackEntry& entry);
    void End() { complete(loopCount); }
    void Interrupt() { interrupt(); }

    Action start;
    Callback<void(int)> complete;
    Action interrupt;
    /// Time within the loop and the loop's fraction.
    Callback<void(float, float)> update;
    std::vector<UpdateEventAction> rateUpdateActions;
    int rateUpdateIndex = 0;
    int loopCount = 0;
};

} // namespace ringpath::game
