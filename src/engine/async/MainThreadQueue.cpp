/*
 * Passes actions to the main thread through a queue under a mutex: `Post` appends, and `Drain`
 * takes them out one by one. `Close`, called when the launch's stored owner is destroyed, drops
 * what is left and makes later posts do nothing.
 */
#include "engine/async/MainThreadQueue.h"

#include "engine/core/Event.h"
#include "engine/core/Store.h"

namespace ringpath::engine {
namespace {

struct QueueOfThisLaunch {
    ~QueueOfThisLaunch() { queue->Close(); }

    std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
};

} // namespace

std::shared_ptr<MainThreadQueue> MainThreadQueue::Get()
{
    return Store::Get<QueueOfThisLaunch>().queue;
}

void MainThreadQueue::Post(std::function<void()> action)
{
    const std::scoped_lock lock(mutex);
    if (!isClosed)
        actions.push_back(std::move(action));
}

void MainThreadQueue::Drain()
{
    while (true) {
        std::unique_lock lock(mutex);
        if (actions.empty())
            return;
        const std::function<void()> action = std::move(actions.front());
        actions.pop_front();
        // The action runs without the lock, so it may itself call `Post` without a deadlock.
        lock.unlock();
        Guarded(nullptr, action);
    }
}

void MainThreadQueue::Close()
{
    // Declared before the lock and so destroyed after it: closures that are dropped run their
    // destructors with the mutex free.
    std::deque<std::function<void()>> dropped;
    const std::scoped_lock lock(mutex);
    isClosed = true;
    dropped.swap(actions);
}

} // namespace ringpath::engine
