#include "engine/net/LoopbackServer.h"
#include "fuzz/FuzzOne.h"
#include "fuzz/FuzzedGame.h"
#include "game/cdk/CDKRedeemSystem.h"
#include "game/save/CrossSavePrefs.h"
#include "game/startup/TapTapSDKManager.h"
#include "sdk/ServiceSettings.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <thread>

// The gift-code service's answer to a redemption, as it arrives over HTTP. The first byte chooses the status; the rest
// is the body. A loopback server stands in for the service and answers every request with the current input. Each
// redemption ends in exactly one of its two callbacks, with a text for the player.
namespace ringpath::fuzz {

using namespace game;
using namespace std::chrono_literals;

namespace {

constexpr int statuses[] = {200, 200, 200, 200, 201, 400, 401, 404, 500, 503};

} // namespace

int FuzzOne(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static LoopbackServer service;
    static int redeemed = 0;
    setenv(sdk::ServiceSettings::VariableFor("cdk.base_url").c_str(), service.Url("").c_str(), 1);
    service.SetAnswer(statuses[data[0] % std::size(statuses)], std::string(AsText(data + 1, size - 1)));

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
