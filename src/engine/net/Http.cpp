#include "engine/net/Http.h"

#include "engine/async/MainThreadQueue.h"

#include <thread>

namespace ringpath::engine {

TaskOf<HttpResponse> Http::Post(HttpRequest request)
{
    // The worker holds the source weakly, so that only the main thread ever touches or frees it.
    const auto answer = std::make_shared<CompletionSource<HttpResponse>>();
    const std::jthread worker(
        [&request, queue = MainThreadQueue::Get(), awaited = std::weak_ptr(answer)](const std::stop_token& stop) {
            queue->Post([awaited, response = RunHttpTransfer(request, stop)] {
                if (const auto source = awaited.lock())
                    source->SetResult(response);
            });
        });
    co_return co_await answer->GetTask();
}

} // namespace ringpath::engine
