#pragma once

#include "engine/async/Task.h"

#include <deque>

namespace ringpath::engine {

/// Admits a limited number of holders at a time; the others wait, and are admitted in the order in which they asked.
class AsyncSemaphore {
public:
    AsyncSemaphore(int free, int most);
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

    /// Done at once when a slot is free. Cancelling the task gives up the place in the queue.
    Task Acquire();
    /// Hands the slot to the first that still waits, within this call. Releasing more than `most` is an `Error`.
    void Release();

    int Free() const { return free; }
    int Waiting() const;

private:
    int free;
    int most;
    std::deque<CompletionSource<>> waiting;
};

} // namespace ringpath::engine
