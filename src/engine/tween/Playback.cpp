/*
 * Turns a time into a stage, a loop and the progress within that loop, and hands the eased
 * progress to the subclass. `Seek` is called by the runner once a frame, or by a sequence with
 * times that may also go back. What it calls can kill the tween or its target, so `IsOver` is
 * asked again before showing, updating and finishing.
 */
#include "engine/tween/Playback.h"

#include "engine/core/Event.h"

#include <algorithm>
#include <limits>

namespace ringpath::engine {
namespace {

/// So that rounding does not cost a tween another frame.
constexpr double slack = 1e-5;

} // namespace

Playback::Playback(Owner target, float duration) : target(target), duration(duration > 0 ? duration : 0) {}

double Playback::Length() const
{
    // Has to come first, as `endless` is -1 and would make the length negative.
    if (loops == endless)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(duration) * loops;
}

void Playback::Seek(double time)
{
    elapsed = time;
    const Stage now = time >= Length() - slack                    ? Stage::After
                      : time < static_cast<double>(delay) - slack ? Stage::Before
                                                                  : Stage::Within;
    // Either end is shown once, on arriving there.
    if (IsOver() || (std::exchange(stage, now) == now && now != Stage::Within))
        return;
    // A tween still in its delay has returned above, so `Begin` sees the values as they are when
    // the delay is over.
    if (!std::exchange(hasBegun, true))
        Begin();
    const bool isAtEnd = now == Stage::After;

    const double passes =
        duration > 0 ? std::max(time - static_cast<double>(delay), 0.0) / static_cast<double>(duration) : 0;
    // The end belongs to the last loop, not to one after it. With a delay of 1, a duration of 2
    // and 3 loops, time 4 is loop 1 at 0.5, and time 7 is loop 2 at 1. The cap keeps the cast
    // within an int.
    const int loop = isAtEnd ? loops - 1 : static_cast<int>(std::min(passes, 1e9));
    if (loop > currentLoop && loopType == LoopType::Restart)
        Restart();
    currentLoop = loop;

    // Odd yoyo loops run backwards, so two of them end at progress 0.
    const float t = isAtEnd ? 1 : static_cast<float>(passes - loop);
    if (!IsOver())
        Show(Eased(loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - t : t));
    if (extras && !IsOver())
        extras->onUpdate();
    if (isAtEnd && !IsOver())
        Finish();
}

float Playback::Eased(float t) const
{
    if (extras && !extras->curve.IsEmpty())
        return extras->curve.Evaluate(t * extras->curve.Keys().back().x);
    return Evaluate(ease, t, easeStrength);
}

void Playback::Finish()
{
    // A step stays, for its sequence may run through it again.
    if (!isInSequence)
        MarkDestroyed();
    if (!extras)
        return;
    Guarded(extras->onComplete.GetOwner(), extras->onComplete);
    if (extras->ended)
        extras->ended->SetResult();
}

void Playback::Complete()
{
    if (loops != endless)
        Seek(Length());
}

void Playback::Kill()
{
    // Only marks it; the runner drops it, and releases whoever awaits it, in its next pass.
    MarkDestroyed();
}

Playback::Extras& Playback::GetExtras()
{
    if (!extras)
        extras = std::make_unique<Extras>();
    return *extras;
}

std::string Playback::DebugName() const
{
    const Object* object = target.GetHandle().Readable();
    return object ? "a tween of " + object->DebugName() : "a tween";
}

} // namespace ringpath::engine
