/*
 * Answers POST requests from a background thread so that tests can talk to a real server. The
 * constructor adds the routes, binds a free port and returns once the listener runs; the
 * destructor releases stalled requests before it stops and joins. Handlers run on server threads,
 * so the answer shared with SetAnswer is guarded by a mutex.
 */
#include "engine/net/LoopbackServer.h"

#include <fmt/format.h>

namespace ringpath {
namespace {

constexpr const char* host = "127.0.0.1";

/// Its certificate is sound in every way but that nobody vouches for it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer()
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    // Naming the subject as issuer and signing with its own key is what makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

LoopbackServer::LoopbackServer(Security security)
    : server(security == Security::None ? std::make_unique<httplib::Server>() : MakeSelfSignedServer())
{
    AddRoutes();
    const char* scheme = security == Security::None ? "http" : "https";
    // Binding before the thread starts makes the port known here, so Url works as soon as the
    // constructor returns.
    origin = fmt::format("{}://{}:{}", scheme, host, server->bind_to_any_port(host));
    listener = std::thread([this] { server->listen_after_bind(); });
    // Without this wait, a server destroyed right away could be stopped before it had begun to
    // listen.
    while (!server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    // A handler in "/stall" blocks until this is set; if it came after the join, the listener
    // would never finish.
    ending.set_value();
    server->stop();
    listener.join();
}

void LoopbackServer::SetAnswer(int status, std::string body)
{
    const std::lock_guard lock(answerMutex);
    answerStatus = status;
    answerBody = std::move(body);
}

void LoopbackServer::AddRoutes()
{
    // A promise gives out its future once, so this may run once per server. The shared form can be
    // copied along with the handler.
    server->Post(".*", [this, ended = ending.get_future().share()](const auto& request, httplib::Response& response) {
        ++requestCount;
        if (request.path == "/echo") {
            response.body = request.get_header_value("X-Sign") + request.body;
        } else if (request.path == "/refuse") {
            response.status = 403;
            response.body = "已过期";
        } else if (request.path == "/move") {
            response.set_redirect("/echo", 307);
        } else if (request.path == "/flood") {
            response.body.assign(8 << 20, 'x');
        } else if (request.path == "/stall") {
            ended.wait();
        } else {
            const std::lock_guard lock(answerMutex);
            response.status = answerStatus;
            response.set_content(answerBody, "application/json");
        }
    });
}

} // namespace ringpath
