/*
 * Runs queued actions in order through a single coroutine. EnqueueTask appends an action and
 * starts Process only when none is running; Process takes actions from the front, waits after
 * each, and ends once the queue is empty. The isRunning flag links the two and keeps a second
 * routine from starting beside the first.
 */
#include "framework/tasks/CoroutineTaskWorker.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace ringpath::framework {

RINGPATH_REGISTER(CoroutineTaskWorker)

Ref<CoroutineTaskWorker> CoroutineTaskWorker::Initialize(float postTaskWaitTime, bool dontDestroyOnLoad)
{
    const Ref<Node> node = Node::Create("CoroutineTaskWorker");
    if (dontDestroyOnLoad)
        node->KeepAcrossScenes();
    const Ref<CoroutineTaskWorker> worker = node->Add<CoroutineTaskWorker>();
    worker->postTaskWaitTime = postTaskWaitTime;
    return worker;
}

void CoroutineTaskWorker::EnqueueTask(Action task)
{
    Require(static_cast<bool>(task), "task: an empty action cannot be queued");
    {
        const std::scoped_lock lock(queueLock);
        taskQueue.push_back(std::move(task));
    }
    // Set before the routine starts, because the first task runs inside StartRoutine and may
    // itself enqueue; it then only appends.
    if (!isRunning) {
        isRunning = true;
        StartRoutine(Process());
    }
}

void CoroutineTaskWorker::StopAllTasks()
{
    {
        const std::scoped_lock lock(queueLock);
        taskQueue.clear();
    }
    StopAllRoutines();
    isRunning = false;
}

Routine CoroutineTaskWorker::Process()
{
    while (true) {
        Action task;
        {
            const std::scoped_lock lock(queueLock);
            if (taskQueue.empty()) {
                isRunning = false;
                co_return;
            }
            // Taken out under the lock but run after its release, since a task that calls
            // EnqueueTask locks the same non-recursive mutex.
            task = std::move(taskQueue.front());
            taskQueue.pop_front();
        }
        try {
            task();
        } catch (...) {
            Log::Error("任务执行失败: " + MessageOf(std::current_exception()));
        }
        co_await WaitSeconds(postTaskWaitTime);
    }
}

} // namespace ringpath::framework
