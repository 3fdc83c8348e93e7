/*
 * Implements the handle: each setter writes straight into the playback and returns the handle
 * again, so that calls chain. The playback belongs to the runner from construction on, so no call
 * is needed to start it.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Store.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace ringpath::engine {

Tween::Tween(std::unique_ptr<Playback> playback) : playback(&Store::Get<TweenRunner>().Add(std::move(playback))) {}

Tween Tween::SetEase(Ease ease, float strength) const
{
    if (playback) {
        playback->ease = ease;
        playback->easeStrength = strength;
    }
    return *this;
}

Tween Tween::SetEase(Curve curve) const
{
    if (playback)
        playback->GetExtras().curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (playback)
        playback->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    if (playback) {
        // A count of 0 becomes 1 and -5 becomes `endless`, the only negative value that `Playback`
        // knows.
        playback->loops = count < 0 ? endless : std::max(count, 1);
        playback->loopType = type;
    }
    return *this;
}

Tween Tween::Unscaled() const
{
    if (playback)
        playback->isUnscaled = true;
    return *this;
}

Tween Tween::SetId(std::string id) const
{
    if (playback)
        playback->GetExtras().id = std::move(id);
    return *this;
}

// `slot` chooses which callback is set; setting one again replaces it.
Tween Tween::Set(Action Playback::Extras::* slot, Action action) const
{
    if (playback)
        playback->GetExtras().*slot = std::move(action);
    return *this;
}

void Tween::Kill() const
{
    if (playback)
        playback->Kill();
}

void Tween::Complete() const
{
    if (playback)
        playback->Complete();
}

detail::Awaiter<void> Tween::operator co_await() const
{
    // Nothing would signal the end of a tween that is already over, so the wait is finished at
    // once.
    if (!IsPlaying())
        return Task::Completed().operator co_await();
    // The runner no longer holds a step, so a wait on one would not be released if its sequence
    // were killed.
    Require(!playback->isInSequence, "await the sequence, not one of its steps");
    auto& ended = playback->GetExtras().ended;
    return (ended ? *ended : ended.emplace()).GetTask().operator co_await();
}

} // namespace ringpath::engine
