#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace ringpath::framework {

/// One timed action of `AnimationTools`: after `delay` seconds it is active for `timeLength` seconds, with a
/// progress from 0 to 1, and then ends.
class UpdateAnimation {
public:
    /// The clock when it was added.
    float startTime = 0;
    float delay = 0;
    float timeLength = 0;
    /// Given the progress, 0 to 1.
    Callback<void(float)> action;
    /// Once, when it first becomes active or when it ends, whichever comes first.
    Action firstCall;
    Action endCallback;

    float activeTime() const { return startTime + delay; }
    float endTime() const { return startTime + delay + timeLength; }
};

/// The older scheduler of timed actions, on game time or unscaled time; `UpdateEx` does the same and more. Its one
/// instance belongs to the scene, so what is pending ends with it. Errors in the actions are not caught: they end
/// that frame's pass, and an entry that was ending does not run again.
class AnimationTools : public Component {
public:
    using Entry = std::shared_ptr<UpdateAnimation>;

    /// Made on demand.
    static Ref<AnimationTools> singleton();

    // Each makes an entry and adds it: on game time, after all per-frame work, and on unscaled time.
    Entry AddUA(float delay, float timeLength, Callback<void(float)> action, Action endCallback, Action firstCall);
    Entry AddLateUA(float delay, float timeLength, Callback<void(float)> action, Action endCallback, Action firstCall);
    Entry AddUnscaledUA(float delay, float timeLength, Callback<void(float)> action, Action endCallback,
                        Action firstCall);

    // Stamp the entry with the clock and append it; an entry without delay gets its progress 0 at once.
    void AddUpdateAnimation(Entry anim);
    void AddLateUpdateAnimation(Entry anim);
    void AddFixedUpdateAnimation(Entry anim);

    bool ContainsLateUA(const Entry& ua) const;

    /// In the first pass whose game time is later than now: never while the game is paused.
    void NextFrameRun(Action action);
    void DelayRun(float delay, Action action);
    void UnscaledDelayRun(float delay, Action action);

private:
    using List = std::vector<Entry>;

    void OnUpdate() override;
    void OnLateUpdate() override;

    Entry Added(void (AnimationTools::*add)(Entry), Entry anim);
    static void Append(List& list, Entry anim, float now);
    /// Entries appended during the pass are visited in it too.
    static void Pass(List& list, float now);

    List animDArray;
    /// On unscaled time; passed right after `animDArray`.
    List fixedAnimDArray;
    List lateAnimDArray;

    RINGPATH_FIELDS(AnimationTools, Component)
};

} // namespace ringpath::framework
