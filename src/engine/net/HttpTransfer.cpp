/*
 * Makes one blocking POST with libcurl. The constructor of `Transfer` sets every option, `Run`
 * drives the exchange to its end, and `RunHttpTransfer` turns an exception from either into a
 * response with status 0 and the reason. The multi interface serves a single transfer here because
 * its wait can be woken from another thread, which is how a stop request gets through.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/core/Error.h"
#include "engine/core/Math.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <array>
#include <memory>

namespace ringpath::engine {
namespace {

// 4 shifted left by 20 bits is 4,194,304 bytes, or 4 MiB.
constexpr std::size_t maxBodySize = 4 << 20;
constexpr int longestPollMilliseconds = 1000;

template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* resource) { release(resource); })>;

// The address is split by libcurl itself, so the host tested here is the one it will connect to. A
// "localhost" in the user name or the path does not count.
bool IsLoopback(const std::string& url)
{
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* found = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK)
        throw Error("the address is malformed");

    const Owned<char, curl_free> owned(found);
    const std::string_view host = found;
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

/// Taking fewer bytes than were offered ends the transfer with an error.
std::size_t Receive(const char* bytes, std::size_t, std::size_t count, void* destination)
{
    // The unnamed size argument is always 1 in libcurl, so `count` is in bytes. A body of exactly
    // the limit still fits.
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + count > maxBodySize)
        return 0;
    body.append(bytes, count);
    return count;
}

// libcurl holds pointers to `body`, `complaint` and the header list, so the object must stay in
// place while the transfer runs.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request)
    {
        Require(easy && multi, "the network library cannot start");
        const bool isLoopback = IsLoopback(request.url);
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, isLoopback ? "http,https" : "https");
        // Keeps a request to this machine from going through a proxy that the environment names.
        if (isLoopback)
            Set(CURLOPT_NOPROXY, "*");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_FOLLOWLOCATION, 0L);

        // To the library, a timeout of 0 is none at all.
        Set(CURLOPT_TIMEOUT_MS, long{std::max(CeilToInt(request.timeoutSeconds * 1000), 1)});
        // Without this libcurl may use signals for timeouts, which does not work with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // A name lookup cannot be interrupted: leave it to end by itself rather than hold up the game's exit.
        Set(CURLOPT_QUICK_EXIT, 1L);

        for (const auto& [name, value] : request.headers)
            AddHeader(fmt::format("{}: {}", name, value));
        Set(CURLOPT_HTTPHEADER, headers.get());
        // The size must be set before the body: `CURLOPT_COPYPOSTFIELDS` then copies that many
        // bytes, where it would otherwise stop at the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.data());

        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &body);
        Set(CURLOPT_ERRORBUFFER, complaint.data());
        // This stays last: if an option above throws, the destructor does not run, and there is
        // nothing to remove.
        curl_multi_add_handle(multi.get(), easy.get());
    }

    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    HttpResponse Run(const std::stop_token& stop)
    {
        // The error buffer says more than the code's general text, but it stays empty for some
        // errors.
        if (const CURLcode result = WaitForEnd(stop); result != CURLE_OK)
            throw Error(complaint.front() != '\0' ? complaint.data() : curl_easy_strerror(result));

        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // 204 / 100 is 2, so the error is empty; 404 gives "HTTP 404" and keeps the body. A
        // redirect also counts as an error, since it is not followed.
        return {static_cast<int>(status), std::move(body), status / 100 == 2 ? "" : fmt::format("HTTP {}", status)};
    }

private:
    // `curl_easy_setopt` is variadic and converts nothing, so each caller must pass the exact
    // type, such as `1L` and not `1`.
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        Require(curl_easy_setopt(easy.get(), option, value) == CURLE_OK, "the network library refuses the request");
    }

    void AddHeader(const std::string& line)
    {
        // A line break would end this header and start another.
        Require(line.find_first_of("\r\n") == line.npos, "a header holds a line break");
        // Appending returns the first node of the list. Only the first call changes it, and
        // resetting to the same pointer later would free the list in use.
        curl_slist* first = curl_slist_append(headers.get(), line.c_str());
        if (!headers)
            headers.reset(first);
    }

    CURLcode WaitForEnd(const std::stop_token& stop)
    {
        // Cuts the poll below short when a stop is requested. If that has already happened, the
        // callback runs right here and the loop is never entered.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
        while (!stop.stop_requested()) {
            int count = 0;
            Require(curl_multi_perform(multi.get(), &count) == CURLM_OK, "the network library failed");
            // There is only one transfer, so the first message is its end.
            if (const CURLMsg* end = curl_multi_info_read(multi.get(), &count))
                return end->data.result;
            curl_multi_poll(multi.get(), nullptr, 0, longestPollMilliseconds, nullptr);
        }
        throw Error("the request was stopped");
    }

    // The handles come last, because they point into the rest.
    std::string body;
    std::array<char, CURL_ERROR_SIZE> complaint{};
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
};

} // namespace

HttpResponse RunHttpTransfer(const HttpRequest& request, std::stop_token stop)
{
    try {
        return Transfer(request).Run(stop);
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }
}

} // namespace ringpath::engine
