/*
 * Turns a track's running time into loop counts and fractions, and fires the bound callbacks as
 * the playing passes them.
 */
#include "game/combat/animation/AnimEventData.h"

#include "engine/animation/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace ringpath::game {

void AnimEventData::ReSet()
{
    start();
    rateUpdateIndex = 0;
    std::ranges::stable_sort(rateUpdateActions, {}, &UpdateEventAction::right);
}

bool AnimEventData::DoUpdate(const engine::TrackEntry& entry)
{
    const float duration = entry.Duration();
    const float trackTime = entry.TrackTime();
    // With a duration of 2 and a track time of 5, two loops are done and the fraction is 0.5. A
    // zero duration counts as one finished loop.
    const int loops = duration > 0 ? static_cast<int>(trackTime / duration) : 1;
    const float withinLoop = duration > 0 ? trackTime - duration * static_cast<float>(loops) : 0;
    float fraction = duration > 0 ? withinLoop / duration : 1;
    fraction -= std::floor(fraction);
    update(duration > 0 ? std::fmod(withinLoop, duration) : 0, fraction);
    if (rateUpdateIndex < static_cast<int>(rateUpdateActions.size()) &&
        fraction > rateUpdateActions[static_cast<std::size_t>(rateUpdateIndex)].right) {
        // Copied and counted before it runs, so the action may change the list or call `ReSet`.
        const Action fire = rateUpdateActions[static_cast<std::size_t>(rateUpdateIndex)].update;
        ++rateUpdateIndex;
        fire();
    }
    if (loopCount >= loops)
        return false;
    loopCount = loops;
    complete(loops);
    return true;
}

} // namespace ringpath::game
