/*
 * Runs single transfers to the end on the calling thread, without the engine, and checks what the
 * response holds. Status, body and error are compared for answers, failures and refusals, while
 * the server's request count shows whether anything arrived.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/net/LoopbackServer.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

struct HttpTransferTest : testing::Test {
    static HttpResponse Post(const HttpRequest& request) { return RunHttpTransfer(request, {}); }

    LoopbackServer server;
};

TEST_F(HttpTransferTest, SendsHeadersAndBody)
{
    // The suffix s keeps the zero byte inside the body, which a plain C string would cut off
    // there. The server answers with X-Sign followed by the body, so one comparison covers both.
    const HttpResponse response = Post({.url = server.Url("/echo"),
                                        .headers = {{"Content-Type", "application/json"}, {"X-Sign", "a1"}},
                                        .body = "狼\0人"s});
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.body, "a1狼\0人"s);
}

TEST_F(HttpTransferTest, AnErrorStatusFailsButKeepsItsBody)
{
    EXPECT_THAT(Post({.url = server.Url("/refuse")}), testing::FieldsAre(403, "已过期", "HTTP 403"));
}

TEST_F(HttpTransferTest, FollowsNoRedirect)
{
    EXPECT_EQ(Post({.url = server.Url("/move")}).error, "HTTP 307");
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(HttpTransferTest, GivesUpOnASilentOrEndlessServer)
{
    EXPECT_THAT(Post({.url = server.Url("/stall"), .timeoutSeconds = 0.05f}).error, HasSubstr("timed out"));
    // A body that is too large leaves neither a status nor a partial body behind, just an error.
    EXPECT_THAT(Post({.url = server.Url("/flood")}), testing::FieldsAre(0, "", testing::Ne("")));
}

TEST_F(HttpTransferTest, RefusesASelfSignedCertificate)
{
    const LoopbackServer impostor(LoopbackServer::Security::SelfSigned);
    // The dot matches a hyphen as well as a space, as the wording varies between TLS libraries.
    EXPECT_THAT(Post({.url = impostor.Url("/echo")}).error, testing::ContainsRegex("self.signed certificate"));
    EXPECT_EQ(impostor.RequestCount(), 0);
}

TEST_F(HttpTransferTest, RefusesUnsafeRequestsBeforeSendingAnything)
{
    for (const char* url : {"http://example.invalid/", "http://127.0.0.1@example.invalid/", "http://localhost.invalid/",
                            "ftp://127.0.0.1/"})
        EXPECT_THAT(Post({.url = url}).error, HasSubstr("Protocol")) << url;
    EXPECT_THAT(Post({.url = "no address"}).error, HasSubstr("malformed"));
    EXPECT_THAT(Post({.url = server.Url("/echo"), .headers = {{"X-Sign", "a\r\nX-Admin: 1"}}}).error,
                HasSubstr("line break"));
    EXPECT_EQ(server.RequestCount(), 0);
}

} // namespace
} // namespace ringpath
