/*
 * Runs the redemption of gift codes against a small HTTP server inside the test process. The
 * fixture points the system at that server through environment variables; `Redeem` sends a code,
 * steps the engine until a callback reports, and returns what was reported. The server answers on
 * its own thread, so what it shares with the test sits behind a mutex or in an atomic. The tests
 * then compare the reported text, the stored preferences, the log and the requests that arrived.
 */
#include "game/cdk/CDKRedeemSystem.h"

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "game/save/CrossSavePrefs.h"
#include "game/startup/TapTapSDKManager.h"
#include "support/EngineTest.h"

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/sha.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

namespace ringpath::game {
namespace {

using namespace std::chrono_literals;

// The names of the settings that the fixture fills before each test. Some tests change one between
// two redemptions, and the new value counts from the next request on.
constexpr const char* addressVariable = "RINGPATH_CDK_BASE_URL";
constexpr const char* nonceVariable = "RINGPATH_CDK_NONCE";
constexpr const char* clientVariable = "RINGPATH_STORE_CLIENT_ID";
// A fixed nonce lets the server work out the expected signature by itself.
constexpr const char* nonce = "N0X5Q";
constexpr const char* clientId = "测试客户端";

// Gives the digest as 40 lower-case hexadecimal digits. Each byte is padded to two, so 10 becomes
// `0a`; without the padding the text would be shorter and match no proper signature.
std::string Sha1Hex(const std::string& text)
{
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    std::string hex;
    for (const unsigned char byte : digest)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

/// Stands in for the gift service: it refuses a request whose signature or shape is wrong, and otherwise answers each
/// code as the test has set it.
class GiftService {
public:
    // What the server sends back for one code: the HTTP status and the raw body, which need not be
    // valid JSON.
    struct Answer {
        int status = 200;
        std::string body;
    };

    // Binds before starting the thread so that `origin` holds the real port by the time the
    // constructor ends, then waits until the server runs. Without the wait a test could send its
    // request or stop the server too early.
    GiftService()
    {
        server.Post(std::string(CDKRedeemSystem::API_PATH), [this](const auto& request, httplib::Response& response) {
            // Held through `Judge` as well, which reads `answers` and must not lock again, because
            // a `std::mutex` cannot be taken twice by one thread.
            const std::lock_guard lock(mutex);
            // Recorded before it is judged, so refused requests are counted by the tests too.
            requests.push_back(request.body);
            const Answer answer = Judge(request);
            response.status = answer.status;
            response.set_content(answer.body, "application/json");
        });
        origin = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~GiftService()
    {
        // Stopping makes the listening call return, and only then can the join finish. The thread
        // has to be joined before its member is destroyed, or the program would terminate.
        server.stop();
        listener.join();
    }

    // Replaces an earlier answer for the same code, which lets a test reuse one code for many
    // cases.
    void Set(const std::string& code, Answer answer)
    {
        const std::lock_guard lock(mutex);
        answers[code] = std::move(answer);
    }
    // Returns a copy taken under the lock, as the server's thread may still add to the list.
    std::vector<std::string> Requests()
    {
        const std::lock_guard lock(mutex);
        return requests;
    }

    std::string origin;
    /// The game's wall clock when the request was made. The engine's clock is read on the game's thread only, so the
    /// test hands it over here.
    std::atomic<std::int32_t> expectedTimestamp = 0;

private:
    // Expects the caller to hold `mutex`. The shape is checked before the content: media type,
    // member names, timestamp, signature, and last the code itself.
    Answer Judge(const httplib::Request& request) const
    {
        if (request.get_header_value("Content-Type") != "application/json")
            return {400, "wrong content type"};
        const Data body = ParseJson(request.body);
        std::vector<std::string> names;
        for (const Data& item : body.items)
            names.push_back(item.key);
        const std::vector<std::string> order{"client_id", "gift_code", "character_id",
                                             "nonce_str", "timestamp", "sign"};
        // Names and order must match exactly. This also guarantees that the `Find` calls below
        // meet members that exist.
        if (names != order)
            return {400, "wrong members"};
        const std::string timestamp = body.Find("timestamp")->text;
        // The text alone would not tell a number from a quoted string, so the kind is checked as
        // well.
        if (body.Find("timestamp")->kind != Data::Kind::Bare || timestamp != std::to_string(expectedTimestamp.load()))
            return {400, "wrong timestamp"};
        // The signature covers timestamp, nonce and client id, joined in this order without
        // separators. The gift code and the account are not part of it.
        if (body.Find("nonce_str")->text != nonce || body.Find("client_id")->text != clientId ||
            body.Find("sign")->text != Sha1Hex(timestamp + nonce + clientId))
            return {401, R"({"error":100005,"success":false})"};
        // A code that no test has set is answered as invalid with HTTP 200, so the failure lies in
        // the body and not in the status.
        const auto found = answers.find(body.Find("gift_code")->text);
        return found == answers.end() ? Answer{200, R"({"error":100016,"success":false})"} : found->second;
    }

    httplib::Server server;
    std::thread listener;
    mutable std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
};

/// What one call of `Redeem` reported.
struct Outcome {
    // Counts both callbacks together, so a correct run gives exactly 1. At 0 the two fields below
    // still hold their defaults and mean nothing.
    int calls = 0;
    bool succeeded = false;
    std::string text;
    // Texts sent through the two events, in order, with `+` for success and `-` for failure. They
    // are kept apart from the callback's text because the two can differ.
    std::vector<std::string> events;
};

class CDKRedeemSystemTest : public EngineTest {
protected:
    // The `service` member is built before this body runs, so its address is already known here.
    CDKRedeemSystemTest()
    {
        setenv(addressVariable, service.origin.c_str(), 1);
        setenv(nonceVariable, nonce, 1);
        setenv(clientVariable, clientId, 1);
    }
    ~CDKRedeemSystemTest() override
    {
        // Unset again so that a later test in the same process does not inherit the address of a
        // stopped server.
        for (const char* name : {addressVariable, nonceVariable, clientVariable})
            unsetenv(name);
    }

    static CDKRedeemSystem& System()
    {
        CDKRedeemSystem::AutoCreate();
        return *CDKRedeemSystem::Instance().Get();
    }
    // Returns the account's id, which a request must later carry as `character_id`.
    static std::string LogIn()
    {
        TapTapSDKManager::AutoCreate();
        return TapTapSDKManager::Instance()->Login().Result()->openId;
    }

    // Performs one redemption from start to finish and gathers both the callbacks and the events
    // it causes.
    Outcome Redeem(const std::string& code)
    {
        // Shared with every callback, because a late answer could still arrive after the wait
        // below has given up and this function has returned.
        auto outcome = std::make_shared<Outcome>();
        CDKRedeemSystem& system = System();
        Object listener;
        system.OnRedeemSuccess.Add(&listener,
                                   [outcome](const std::string& text) { outcome->events.push_back("+" + text); });
        system.OnRedeemFailed.Add(&listener,
                                  [outcome](const std::string& text) { outcome->events.push_back("-" + text); });
        // Builds both callbacks from one body; the flag records which of them was called.
        const auto report = [outcome](bool succeeded) {
            return [outcome, succeeded](const std::string& text) {
                ++outcome->calls;
                outcome->succeeded = succeeded;
                outcome->text = text;
            };
        };
        // Set before the request goes out, since the server compares it as soon as the request
        // arrives.
        service.expectedTimestamp = static_cast<std::int32_t>(WallClock::UnixSeconds());
        system.Redeem(code, report(true), report(false));
        // The engine has to be stepped for the answer to be reported. The limit uses the steady
        // clock, so it is real time; when it runs out `calls` stays 0 and the test's expectations
        // fail.
        for (const auto deadline = std::chrono::steady_clock::now() + 20s;
             outcome->calls == 0 && std::chrono::steady_clock::now() < deadline;) {
            std::this_thread::sleep_for(1ms);
            Step();
        }
        // A few more steps give a wrongly repeated report the chance to show up in `calls`.
        Step(3);
        return *outcome;
    }

    GiftService service;
};

TEST_F(CDKRedeemSystemTest, OneInstanceLivesAcrossScenesAndAnotherRemovesItsOwnNode)
{
    EXPECT_FALSE(CDKRedeemSystem::Instance());
    CDKRedeemSystem& first = System();
    CDKRedeemSystem::AutoCreate();
    EXPECT_EQ(CDKRedeemSystem::Instance().Get(), &first);
    EXPECT_EQ(first.GetNode()->Name(), "CDKRedeemSystem");

    // A second component on another node removes that node, not the first instance. The steps let
    // the removal happen, after which the reference `twin` reads as empty.
    const Ref<Node> twin = Node::Create("twin");
    twin->Add<CDKRedeemSystem>();
    Step(2);
    EXPECT_FALSE(twin);
    EXPECT_EQ(CDKRedeemSystem::Instance().Get(), &first);

    // Destroying the first node clears the instance, so the pointer does not outlive its
    // component.
    first.GetNode()->Destroy();
    Step(2);
    EXPECT_FALSE(CDKRedeemSystem::Instance());
}

TEST_F(CDKRedeemSystemTest, ARedemptionIsSignedGrantsTheCardOnceAndIsNeverSentAgain)
{
    const std::string openId = LogIn();
    // Values the player already has: a threshold above the card's own and an earlier unlock date.
    // Both must survive the card.
    CrossSavePrefs::SetInt("AdUnlock_TotalAds", 45);
    CrossSavePrefs::SetString("AdUnlock_AdFreeUnlockDate", "20240101");
    // The answer carries extra members, which are ignored, and two rewards: the card under another
    // spelling and a type the system does not know.
    service.Set("WOLF-2025", {200, R"({"success":true,"error":0,"activity_id":"a","extra":1,
        "content_obj":[{"name":"每日广告卡","number":3},{"name":"金币","number":100}]})"});

    // The spaces and the tab around the code are cut off before it is sent and recorded, as the
    // request and the stored record show.
    const Outcome outcome = Redeem("  WOLF-2025\t");
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.text, "每日免广卡、金币");
    EXPECT_EQ(outcome.events, std::vector<std::string>{"+每日免广卡、金币"});
    // The unknown reward grants nothing that is checked here, but it is logged and still named to
    // the player.
    EXPECT_TRUE(WasLogged("[CDKRedeemSystem] 未知奖励类型: 金币"));

    const std::vector<std::string> requests = service.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const Data body = ParseJson(requests[0]);
    EXPECT_EQ(body.Find("gift_code")->text, "WOLF-2025");
    EXPECT_EQ(body.Find("character_id")->text, openId);

    // The card: the threshold and an earlier unlock date are kept, today is ad-free; all of it on disk already.
    Relaunch();
    const std::string today = WallClock::Now().ToString("yyyyMMdd");
    EXPECT_EQ(CrossSavePrefs::GetInt("AdUnlock_TotalAds"), 45);
    EXPECT_EQ(CrossSavePrefs::GetInt("AdUnlock_AdFree"), 1);
    EXPECT_EQ(CrossSavePrefs::GetString("AdUnlock_AdFreeUnlockDate"), "20240101");
    EXPECT_EQ(CrossSavePrefs::GetString("AdUnlock_DailyAdDate"), today);
    EXPECT_EQ(CrossSavePrefs::GetInt("AdUnlock_DailyAdCount"), 2);
    EXPECT_EQ(CrossSavePrefs::GetString(CDKRedeemSystem::PREFS_REDEEMED_CODES), "[WOLF-2025]");

    LogIn();
    // The trailing space is trimmed before the lookup, so this counts as the same code. The number
    // of requests stays at one: the refusal comes from the stored record and not from the server.
    const Outcome again = Redeem("WOLF-2025 ");
    EXPECT_FALSE(again.succeeded);
    EXPECT_EQ(again.text, "该兑换码已使用过");
    EXPECT_EQ(service.Requests().size(), 1u);

    // Another code adds to the record; no rewards at all is still a success.
    service.Set("EMPTY", {200, R"({"success":true,"error":0})"});
    EXPECT_EQ(Redeem("EMPTY").text, "奖励已发放");
    EXPECT_EQ(CrossSavePrefs::GetString(CDKRedeemSystem::PREFS_REDEEMED_CODES), "[WOLF-2025][EMPTY]");
    EXPECT_TRUE(CDKRedeemSystem::IsCodeRedeemed("EMPTY"));
    // The brackets mark where a code begins and ends: `[WOLF]` does not occur in `[WOLF-2025]`, so
    // a code that is the beginning of a used one remains free.
    EXPECT_FALSE(CDKRedeemSystem::IsCodeRedeemed("WOLF"));
}

TEST_F(CDKRedeemSystemTest, ARewardWithoutANameIsLeftOutOfTheTextThatThePlayerIsShown)
{
    LogIn();
    service.Set("MIXED",
                {200, R"({"success":true,"error":0,"content_obj":[{"number":1},{"name":"金币"},{"name":""}]})"});
    service.Set("NAMELESS", {200, R"({"success":true,"error":0,"content_obj":[{"name":" "}]})"});
    // The reward with no name and the one with an empty name leave no stray separator behind.
    EXPECT_EQ(Redeem("MIXED").text, "金币");
    const Outcome nameless = Redeem("NAMELESS");
    EXPECT_TRUE(nameless.succeeded);
    // A name of blanks counts as empty. With no name left the text falls back to the general one,
    // and the redemption is still a success.
    EXPECT_EQ(nameless.text, "奖励已发放");
}

TEST_F(CDKRedeemSystemTest, TheCardRaisesTheThresholdAndSetsAnUnsetUnlockDate)
{
    LogIn();
    // This card comes without a number and is granted all the same.
    service.Set("CARD", {200, R"({"success":true,"error":0,"content_obj":[{"name":"每日免广卡"}]})"});
    EXPECT_EQ(Redeem("CARD").text, "每日免广卡");
    const std::string today = WallClock::Now().ToString("yyyyMMdd");
    // With nothing stored beforehand the card sets the threshold to 30 and the unlock date to
    // today, whereas the 45 and the older date of the earlier test were kept.
    EXPECT_EQ(CrossSavePrefs::GetInt("AdUnlock_TotalAds"), 30);
    EXPECT_EQ(CrossSavePrefs::GetString("AdUnlock_AdFreeUnlockDate"), today);
}

TEST_F(CDKRedeemSystemTest, EachResultCodeFailsWithItsTextAndRecordsNothing)
{
    LogIn();
    struct Case {
        std::string answer;
        std::string text;
    };
    // Success needs both members: `success` true with an error code fails, and so does `success`
    // false with error 0. A code without a text of its own is shown as a number.
    const std::vector<Case> cases{
        {R"({"success":false,"error":100001})", "兑换码格式错误"},
        {R"({"success":false,"error":100005})", "参数错误"},
        {R"({"success":false,"error":100006})", "兑换码次数已达上限"},
        {R"({"success":false,"error":100008})", "兑换码已过期"},
        {R"({"success":false,"error":100009})", "活动暂未开放"},
        {R"({"success":false,"error":100016})", "无效的兑换码"},
        {R"({"success":false,"error":100017})", "您的兑换次数已达上限"},
        {R"({"success":false,"error":100018})", "该兑换码无法使用"},
        {R"({"success":true,"error":100025})", "兑换码已被使用"},
        {R"({"success":false,"error":500001})", "服务器故障，请稍后再试"},
        {R"({"success":false,"error":424242})", "兑换失败 (错误码: 424242)"},
        {R"({"success":false,"error":0})", "兑换失败 (错误码: 0)"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.answer);
        // The same code is sent for each case, which works because a failure is not recorded; a
        // recorded code would be stopped before the request.
        service.Set("CODE", {200, entry.answer});
        const Outcome outcome = Redeem("CODE");
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.text, entry.text);
        EXPECT_EQ(outcome.events, std::vector<std::string>{"-" + entry.text});
    }
    EXPECT_FALSE(CrossSavePrefs::HasKey(CDKRedeemSystem::PREFS_REDEEMED_CODES));
    EXPECT_FALSE(CrossSavePrefs::HasKey("AdUnlock_AdFree"));
}

TEST_F(CDKRedeemSystemTest, BrokenAnswersAndMissingServicesFailWithoutRecording)
{
    LogIn();
    struct Case {
        GiftService::Answer answer;
        std::string text;
        std::vector<std::string> events;
    };
    // An HTTP 200 that cannot be read as a result reports through the callback alone and raises no
    // event. With another status a readable body is still used, so 500 gives the text of its code
    // and `{}` gives code 0. An unreadable body then counts as a network failure, whose event text
    // is shorter than the callback's.
    const std::vector<Case> cases{
        {{200, "{not json"}, "服务器响应异常", {}},
        {{200, "[1,2]"}, "服务器响应异常", {}},
        {{200, R"({"success":"maybe"})"}, "服务器响应异常", {}},
        {{500, R"({"error":500001})"}, "服务器故障，请稍后再试", {"-服务器故障，请稍后再试"}},
        {{403, "{}"}, "兑换失败 (错误码: 0)", {"-兑换失败 (错误码: 0)"}},
        {{502, "<html>bad gateway</html>"}, "网络连接失败，请检查网络后重试", {"-网络错误"}},
        {{503, ""}, "网络连接失败，请检查网络后重试", {"-网络错误"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.answer.body);
        service.Set("CODE", entry.answer);
        const Outcome outcome = Redeem("CODE");
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.text, entry.text);
        EXPECT_EQ(outcome.events, entry.events);
        if (entry.text == "服务器响应异常")
            ExpectError("[CDKRedeemSystem] 解析响应失败: ");
    }

    // A wrong signature is refused by the service.
    setenv(nonceVariable, "OTHER", 1);
    // The request does reach the server this time. Its 401 carries a readable body, so the player
    // sees the text of that error code and not a network failure.
    EXPECT_EQ(Redeem("CODE").text, "参数错误");
    setenv(nonceVariable, nonce, 1);

    // Nobody answers at the address: a port that was free a moment ago.
    std::string closed;
    {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // No port is named, so it is zero and the system picks a free one, which `getsockname`
        // then reads back. Closing the socket leaves the port with no listener.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
        ::close(socket);
        closed = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    }
    // An empty address fails in the same way as one where nobody listens, with both callback and
    // event.
    for (const std::string& address : {closed, std::string()}) {
        SCOPED_TRACE(address);
        setenv(addressVariable, address.c_str(), 1);
        const Outcome outcome = Redeem("CODE");
        EXPECT_EQ(outcome.text, "网络连接失败，请检查网络后重试");
        EXPECT_EQ(outcome.events, std::vector<std::string>{"-网络错误"});
    }
    // Plain HTTP to another machine is refused before anything is sent.
    setenv(addressVariable, "http://example.invalid", 1);
    EXPECT_EQ(Redeem("CODE").text, "网络连接失败，请检查网络后重试");

    // The seven cases and the one with the wrong nonce make eight requests; the attempts at the
    // other addresses added none.
    EXPECT_EQ(service.Requests().size(), cases.size() + 1);
    EXPECT_FALSE(CrossSavePrefs::HasKey(CDKRedeemSystem::PREFS_REDEEMED_CODES));
}

TEST_F(CDKRedeemSystemTest, NothingIsSentWithoutACodeOrAnAccount)
{
    // Nobody is logged in during this test, yet the empty code is what gets reported, so the code
    // is checked before the account.
    EXPECT_EQ(Redeem("").text, "请输入兑换码");
    const Outcome outcome = Redeem(" CODE ");
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.text, "请先登录TapTap账号");
    // The missing account is reported through the callback alone; the failure event is not raised.
    EXPECT_TRUE(outcome.events.empty());
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(CDKRedeemSystemTest, TheLogKeepsTheCodeTheNonceAndTheAnswerOut)
{
    LogIn();
    service.Set("SECRET-CODE", {200, R"({"success":true,"error":0,"c_sign":"SIGNATURE-XYZ"})"});
    EXPECT_TRUE(Redeem("SECRET-CODE").succeeded);
    // The body breaks off after a signature, to see that the parse error does not put the raw
    // answer into the log.
    service.Set("SECRET-CODE-2", {200, R"({"c_sign":"SIGNATURE-XYZ", broken)"});
    Redeem("SECRET-CODE-2");
    ExpectError("解析响应失败");
    EXPECT_TRUE(WasLogged("[CDKRedeemSystem] 发起兑换请求"));
    EXPECT_TRUE(WasLogged("[CDKRedeemSystem] 响应: HTTP 200, code=0"));
    // When the answer cannot be parsed there is no result code, and the log says `none` in its
    // place.
    EXPECT_TRUE(WasLogged("[CDKRedeemSystem] 响应: HTTP 200, code=none"));
    // The first code is the beginning of the second, so searching for it covers both redemptions.
    for (const char* secret : {"SECRET-CODE", "SIGNATURE-XYZ", nonce, clientId})
        EXPECT_FALSE(WasLogged(secret)) << secret;
}

TEST_F(CDKRedeemSystemTest, NoncesAreDrawnFromCapitalsAndDigits)
{
    // With 200 characters drawn, one from outside the 36 allowed has a fair chance to appear. A
    // length of zero gives an empty text.
    const std::string nonceText = CDKRedeemSystem::GenerateNonceStr(200);
    EXPECT_EQ(nonceText.size(), 200u);
    EXPECT_EQ(nonceText.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
    EXPECT_TRUE(CDKRedeemSystem::GenerateNonceStr(0).empty());
}

} // namespace
} // namespace ringpath::game
