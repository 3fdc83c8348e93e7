/*
 * Counts free slots and queues those who find none. A release passes its slot straight to the
 * first that still waits, and `free` rises only when there is nobody.
 */
#include "engine/async/AsyncSemaphore.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace ringpath::engine {

AsyncSemaphore::AsyncSemaphore(int free, int most) : free(free), most(most)
{
    Require(most > 0 && free >= 0 && free <= most, "a semaphore needs 0 <= free <= most and most > 0");
}

Task AsyncSemaphore::Acquire()
{
    if (free > 0 && Waiting() == 0) {
        --free;
        return Task::Completed();
    }
    return waiting.emplace_back().GetTask();
}

void AsyncSemaphore::Release()
{
    while (!waiting.empty()) {
        // Copied and removed before the result is set, since the resumed waiter may acquire or
        // release in the same call.
        const CompletionSource<> next = waiting.front();
        waiting.pop_front();
        if (!next.IsDone()) {
            next.SetResult();
            return;
        }
    }
    Require(free < most, "a semaphore was released more often than it was acquired");
    ++free;
}

int AsyncSemaphore::Waiting() const
{
    // Cancelled entries stay queued until a release removes them, so the queue's size would count
    // too many.
    return static_cast<int>(std::ranges::count_if(waiting, [](const auto& each) { return !each.IsDone(); }));
}

} // namespace ringpath::engine
