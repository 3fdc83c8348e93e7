/*
 * Gives each step a start on the sequence's own clock and seeks it to the time since that start.
 * The steps are taken from the runner, so nothing else moves them. Going forwards they are sought
 * in the order added, going back in reverse. The ease is linear, so that progress times duration
 * is plain time.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Store.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <ranges>

namespace ringpath::engine {

class SequencePlayback : public Playback {
public:
    explicit SequencePlayback(Owner target) : Playback(target, 0) { ease = Ease::Linear; }

    void Add(const Playback& step, bool isJoined)
    {
        Require(!hasBegun, "a sequence cannot grow once it has begun");
        Require(step.loops != endless, "a step of a sequence must end");
        Require(&step != this, "a sequence cannot hold itself");
        // Appending 1 s, joining 2 s and appending 0.5 s gives the starts 0, 0 and 2, and a
        // duration of 2.5.
        const double start = isJoined && !steps.empty() ? steps.back().start : static_cast<double>(duration);
        steps.push_back({Store::Get<TweenRunner>().Take(step), start});
        steps.back().playback->isInSequence = true;
        // The step's length is read only here, so its delay and loops must be set before it is
        // added.
        duration = std::max(duration, static_cast<float>(start + step.Length()));
    }

private:
    struct Step {
        std::unique_ptr<Playback> playback;
        double start;
    };

    void Show(float progress) override
    {
        const auto time = static_cast<double>(progress * duration);
        if (time < std::exchange(shown, time))
            return Rewind(time);
        // At the end each step gets its own full length, so that rounding in `time` cannot leave
        // one unfinished.
        for (const Step& step : steps)
            if (!IsOver())
                step.playback->Seek(progress >= 1 ? step.playback->Length() : time - step.start);
    }

    void Restart() override
    {
        // Finishes whatever the last frame of the old loop did not reach. Then -1 puts each step
        // before its start; 0 would leave a step of no length at its end, and it would not run
        // again.
        Show(1);
        shown = 0;
        Rewind(-1);
    }

    /// Later steps first, so that the earliest has the last word on a value that they share.
    void Rewind(double time)
    {
        for (const Step& step : steps | std::views::reverse)
            if (!IsOver())
                step.playback->Seek(time - step.start);
    }

    std::vector<Step> steps;
    double shown = 0;
};

Sequence::Sequence(Owner target) : Tween(std::make_unique<SequencePlayback>(target)) {}

Sequence Sequence::Append(const Tween& step) const
{
    return Add(step, false);
}

Sequence Sequence::Join(const Tween& step) const
{
    return Add(step, true);
}

Sequence Sequence::AppendInterval(float seconds) const
{
    return Append(Pause(seconds));
}

Tween Sequence::Pause(float seconds) const
{
    return playback ? Tweens::Pause(playback->target, seconds) : Tween();
}

Sequence Sequence::Add(const Tween& step, bool isJoined) const
{
    // Without a sequence to hold it, the step would otherwise run by itself.
    if (!playback)
        step.Kill();
    else if (step.playback)
        static_cast<SequencePlayback&>(*playback).Add(*step.playback, isJoined);
    return *this;
}

} // namespace ringpath::engine
