#pragma once

#include "engine/core/Callback.h"
#include "framework/component/QorBehaviour.h"
#include "framework/timing/Countdown.h"

namespace ringpath::game {

/// One pooled visual effect, such as a hit spark: shown for a life time of game time, then switched off and returned
/// under the manager's root to wait for its next showing.
class GraphicEffect : public framework::QorBehaviour {
public:
    /// Starts showing it for that many seconds, cutting short a showing that runs.
    virtual void Leap(float timeLength);
    virtual void Down();

    bool isLeap = false;
    framework::Countdown timeCountdown{1};
    /// Called on every frame while it is shown; cleared by every showing.
    Callback<void(Ref<GraphicEffect>)> updateAction;
    /// How many of this kind the manager keeps in its ring.
    int poolMaxSize = 4;

protected:
    void OnUpdate() override;

private:
    void ReturnToRoot();

    RINGPATH_FIELDS(GraphicEffect, framework::QorBehaviour, poolMaxSize)
};

} // namespace ringpath::game
