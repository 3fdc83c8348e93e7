#include "engine/core/Log.h"
#include "fuzz/FuzzOne.h"
#include "fuzz/FuzzedGame.h"
#include "game/cdk/CDKRedeemSystem.h"
#include "game/save/CrossSavePrefs.h"
#include "game/startup/TapTapSDKManager.h"
#include "sdk/ServiceSettings.h"

#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

// The gift-code service's answer to a redemption, as it arrives over HTTP. The first byte chooses the status; the rest
// is the body. A loopback service stands in for the real one and answers every request with the current input. Each
// redemption ends in exactly one of its two callbacks, with a text for the player.
namespace ringpath::fuzz {

using namespace game;
using namespace std::chrono_literals;

namespace {

/// Answers every redemption with what it was last given.
class AnsweringService {
public:
    AnsweringService()
    {
        server.Post(std::string(CDKRedeemSystem::API_PATH), [this](const auto&, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            response.status = status;
            response.set_content(body, "application/json");
        });
        origin = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~AnsweringService()
    {
        server.stop();
        listener.join();
    }

    void Set(int newStatus, std::string_view newBody)
    {
        const std::lock_guard lock(mutex);
        status = newStatus;
        body = newBody;
    }

    std::string origin;

private:
    httplib::Server server;
    std::thread listener;
    std::mutex mutex;
    int status = 200;
    std::string body;
};

constexpr int statuses[] = {200, 200, 200, 200, 201, 400, 401, 404, 500, 503};

} // namespace

int FuzzOne(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static AnsweringService service;
    static int redeemed = 0;
    setenv(sdk::ServiceSettings::VariableFor("cdk.base_url").c_str(), service.origin.c_str(), 1);
    service.Set(statuses[data[0] % std::size(statuses)], AsText(data + 1, size - 1));

    FuzzedGame::Get();
    TapTapSDKManager::AutoCreate();
    if (!TapTapSDKManager::Instance()->IsLoggedIn())
        Require(TapTapSDKManager::Instance()->Login().Result().has_value(), "the stand-in store logs in");
    CDKRedeemSystem::AutoCreate();
    CrossSavePrefs::DeleteAll();

    auto calls = std::make_shared<int>(0);
    auto text = std::make_shared<std::string>();
    const auto report = [calls, text](const std::string& said) {
        ++*calls;
        *text = said;
    };
    CDKRedeemSystem::Instance()->Redeem(fmt::format("GIFT{}", ++redeemed), report, report);
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;
         *calls == 0 && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(100us);
        FuzzedGame::Step();
    }
    FuzzedGame::Step(2);
    Require(*calls == 1, "a redemption ends in exactly one callback", fmt::format("{} calls", *calls));
    Require(!text->empty(), "the player is told the outcome");
    return 0;
}

} // namespace ringpath::fuzz
