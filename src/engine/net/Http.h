#pragma once

#include "engine/async/Task.h"
#include "engine/net/HttpTransfer.h"

namespace ringpath::engine {

/// Talks to web services without holding up a frame.
class Http {
public:
    /// The answer arrives on the main thread. A request that fails gives a response that says why, not an exception.
    /// Cancelling the task, as unloading its scene or quitting does, stops the transfer at once.
    static TaskOf<HttpResponse> Post(HttpRequest request);
};

} // namespace ringpath::engine
