#pragma once

#include "engine/core/Namespace.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace ringpath::engine {

/// The one way in from another thread. Actions run at the start of a frame in the order posted, including those that
/// are posted meanwhile.
class MainThreadQueue {
public:
    /// Call this on the main thread and hand the pointer over; it stays valid after shutdown.
    static std::shared_ptr<MainThreadQueue> Get();

    /// From any thread. After shutdown the action is dropped.
    void Post(std::function<void()> action);

    void Drain();
    void Close();

private:
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
    bool isClosed = false;
};

} // namespace ringpath::engine
