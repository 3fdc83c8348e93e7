#pragma once

#include <httplib.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace ringpath {

/// A web server on this machine. "/echo" answers with the header "X-Sign" and the body, "/refuse" with 403 and a
/// reason, "/move" with a redirect to "/echo", "/flood" with 8 MB, "/stall" not until the server ends, and any other
/// path with what `SetAnswer` last gave, an empty 200 at first.
class LoopbackServer {
public:
    enum class Security { None, SelfSigned };

    explicit LoopbackServer(Security security = Security::None);
    ~LoopbackServer();

    std::string Url(const std::string& path) const { return origin + path; }
    int RequestCount() const { return requestCount; }
    void SetAnswer(int status, std::string body);

private:
    void AddRoutes();

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::atomic<int> requestCount = 0;
    std::mutex answerMutex;
    int answerStatus = 200;
    std::string answerBody;
    std::promise<void> ending;
    std::thread listener;
};

} // namespace ringpath
