#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "framework/timing/AnimationTools.h"

#include <memory>
#include <vector>

namespace ringpath::game {

/// One timed debug drawing, timed as the older scheduler's actions are: after `delay` seconds of game time it runs
/// `firstCall` once and then `action` every frame with its progress, for `timeLength` seconds; at the end `action`
/// gets 1 and `endCallback` runs.
struct OnDrawGizmosAction : framework::UpdateAnimation {
    bool hasCalledFirst = false;
};

/// Runs timed debug drawings, once a frame after the updates, so that what they draw with the debug lines lasts a
/// frame and follows their progress. Nothing in the game uses it; a developer calls it from where he looks.
class BGizmos : public Component {
public:
    using Progress = Callback<void(float)>;

    /// Made in the scene on first use.
    static Ref<BGizmos> singleton();

    std::shared_ptr<OnDrawGizmosAction> AddUA(float delay, float timeLength, Progress action, Action endCallback = {},
                                              Action firstCall = {});
    std::shared_ptr<OnDrawGizmosAction> NextFrameRun(Action action) { return AddUA(0, 0, {}, std::move(action)); }
    std::shared_ptr<OnDrawGizmosAction> DelayRun(float delay, Action action)
    {
        return AddUA(delay, 0, {}, std::move(action));
    }
    /// Calls `action` `count` times, `interval` seconds apart, the first at once.
    std::shared_ptr<OnDrawGizmosAction> AddInvoke(float delay, int count, float interval, Action action,
                                                  Action endCallback = {}, Action firstCall = {});

    std::vector<std::shared_ptr<OnDrawGizmosAction>> animDArray;

private:
    void OnLateUpdate() override;
    static void Step(OnDrawGizmosAction& entry, float now, bool isOver);

    RINGPATH_FIELDS(BGizmos, Component)
};

} // namespace ringpath::game
