#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <deque>
#include <mutex>

namespace ringpath::framework {

/// Works off a queue of actions one at a time, with a pause of game time after each. Actions may be queued from any
/// code on the main thread, also while one is running.
class CoroutineTaskWorker : public Component {
public:
    /// A new node named "CoroutineTaskWorker" with a worker on it.
    static Ref<CoroutineTaskWorker> Initialize(float postTaskWaitTime, bool dontDestroyOnLoad);

    /// On an idle worker the action runs within this call. An empty action is refused.
    void EnqueueTask(Action task);
    /// Drops what is waiting; a later action starts the work again.
    void StopAllTasks();

    bool IsRunning() const { return isRunning; }

private:
    Routine Process();

    std::deque<Action> taskQueue;
    std::mutex queueLock;
    bool isRunning = false;
    /// Seconds of game time.
    float postTaskWaitTime = 0;

    RINGPATH_FIELDS(CoroutineTaskWorker, Component)
};

} // namespace ringpath::framework
