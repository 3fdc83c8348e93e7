#pragma once

#include "engine/core/Namespace.h"

#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace ringpath::engine {

struct HttpRequest {
    /// "https://...". Plain HTTP is refused unless it goes to this machine.
    std::string url;
    /// Names and values.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// For the whole exchange, in real time.
    float timeoutSeconds = 15;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int status = 0;
    /// Also what the server sent along with an error status.
    std::string body;
    /// Why the request failed; empty exactly when the status is 2xx. It never holds a header or a body.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

/// Makes one POST and blocks until it ends or is stopped; safe on any thread. It checks the server's certificate and
/// follows no redirect. Game code calls `Http::Post` instead.
HttpResponse RunHttpTransfer(const HttpRequest& request, std::stop_token stop);

} // namespace ringpath::engine
