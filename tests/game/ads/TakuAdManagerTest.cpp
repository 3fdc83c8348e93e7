/*
 * Checks how `TakuAdManager` turns a network's events into one outcome for each show.
 * `ScriptedAds` takes the network's place and shares a `Seen` with the fixture, through which a
 * test sets how the network behaves, reads which ads were asked for and reaches the handlers the
 * manager registered. `Raise` calls those handlers from another thread, and the outcomes are
 * expected only after the following `Step()`, on the main thread. A show that is refused answers
 * at once, without a frame in between.
 */
#include "game/ads/TakuAdManager.h"

#include "support/EngineTest.h"

#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace ringpath::game {
namespace {

/// An ad network whose events the test raises, from a thread of its own as a real network does.
class ScriptedAds final : public sdk::AdService {
public:
    // Held by shared pointer because the service itself is handed over to the manager; the record
    // stays readable after a relaunch. `ready` and `failsInit` are read when the manager calls,
    // and `failsInit` has to be set before the manager is created.
    struct Seen {
        std::vector<std::string> shows;
        sdk::AdEvents events;
        bool ready = true;
        bool failsInit = false;
    };

    explicit ScriptedAds(std::shared_ptr<Seen> seen) : seen(std::move(seen)) {}

    void SetLogDebug(bool) override {}
    void InitSdk(const std::string&, const std::string&) override
    {
        // The text of the exception is expected again in the manager's error log.
        if (seen->failsInit)
            throw std::runtime_error("no network");
    }
    void SetEvents(sdk::AdEvents events) override { seen->events = std::move(events); }
    void AddAutoLoadPlacements(const std::vector<std::string>&) override {}
    bool IsAutoAdReady(const std::string&) override { return seen->ready; }
    // Writes the request down and raises nothing, so the show stays open until the test raises its
    // end.
    void ShowAutoAd(const std::string& placement) override { seen->shows.push_back(placement); }

private:
    std::shared_ptr<Seen> seen;
};

class TakuAdManagerTest : public EngineTest {
protected:
    // Each call offers a new service over the same `Seen`, so the fixture sees the shows whichever
    // one the manager holds.
    TakuAdManager& Made()
    {
        TakuAdManager::AutoCreate(std::make_unique<ScriptedAds>(seen));
        return *TakuAdManager::Instance();
    }

    /// Shows, writing down each outcome with whether it came on the main thread.
    void Show(const std::string& who)
    {
        Made().ShowRewardedVideo(
            [this, who] { outcomes.push_back(who + " success" + Where()); },
            [this, who](const std::string& message) { outcomes.push_back(who + " failed " + message + Where()); });
    }
    // Adds nothing on the main thread, so an outcome that arrives on another thread fails the
    // plain comparisons below.
    std::string Where() const { return std::this_thread::get_id() == mainThread ? "" : " (off the main thread)"; }

    /// Raises the events one after another on another thread, as the network would.
    void Raise(const std::vector<std::function<void(const sdk::AdEvents&)>>& events)
    {
        std::thread network([&] {
            for (const auto& event : events)
                event(seen->events);
        });
        // Waits for the last event, so the captured references stay valid and the test reads the
        // results without racing the thread.
        network.join();
    }

    const std::shared_ptr<ScriptedAds::Seen> seen = std::make_shared<ScriptedAds::Seen>();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> outcomes;
};

using Event = std::function<void(const sdk::AdEvents&)>;
const std::string placement = "b41c7e09ad25f6";
const Event reward = [](const sdk::AdEvents& events) { events.onReward(placement); };
const Event closed = [](const sdk::AdEvents& events) { events.onAdVideoClose(placement); };
const Event failed = [](const sdk::AdEvents& events) { events.onAdVideoFailure(placement, "4001", "网络中断"); };

TEST_F(TakuAdManagerTest, EachShowEndsInExactlyOneCallbackOnTheMainThread)
{
    struct Case {
        const char* name;
        std::vector<Event> events;
        std::string outcome;
    };
    // A reward decides for success once the ad closes, and a close without one is a failure. In
    // the last two cases a further close follows, which must not add a second outcome.
    const Case cases[] = {
        {"reward, then closed", {reward, closed}, "show success"},
        {"closed early, twice", {closed, closed}, "show failed 用户提前关闭广告"},
        {"playback failed, then closed", {failed, closed}, "show failed 广告播放失败: 网络中断"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        outcomes.clear();
        Show("show");
        EXPECT_EQ(seen->shows.back(), placement);
        Raise(each.events);
        // The handlers have already returned on the other thread, but the caller hears nothing
        // before the main thread runs a frame.
        EXPECT_TRUE(outcomes.empty());
        Step();
        EXPECT_EQ(outcomes, std::vector<std::string>{each.outcome});
        // A late event of the ended show reaches nobody.
        Raise({reward, failed, closed});
        // This frame would deliver anything the late events had queued.
        Step();
        EXPECT_EQ(outcomes.size(), 1u);
        TakeErrors();
    }
    EXPECT_TRUE(WasLogged("[TakuAdManager] ★★★ 获得奖励回调 ★★★: " + placement));
    EXPECT_TRUE(WasLogged("[TakuAdManager] 广告关闭: " + placement + ", hasReceivedReward=True"));
    EXPECT_TRUE(WasLogged("[TakuAdManager] 广告关闭: " + placement + ", hasReceivedReward=False"));
}

TEST_F(TakuAdManagerTest, ASecondShowWhileOneIsOpenIsRefusedAndTheFirstKeepsItsCallbacks)
{
    Show("first");
    // Refused while the first is open, though the network still says it is ready. The refusal
    // comes first in `outcomes`, and the network is asked for one ad only.
    Show("second");
    EXPECT_EQ(outcomes, std::vector<std::string>{"second failed 广告未准备就绪"});
    EXPECT_EQ(seen->shows.size(), 1u);
    Raise({reward, closed});
    Step();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"second failed 广告未准备就绪", "first success"}));

    // Once the first has ended, the next show goes ahead.
    Show("third");
    EXPECT_EQ(seen->shows.size(), 2u);
}

TEST_F(TakuAdManagerTest, AnUnreadyOrUnsetNetworkFailsAtOnce)
{
    seen->ready = false;
    Show("unready");
    EXPECT_EQ(outcomes, std::vector<std::string>{"unready failed 广告未准备就绪"});
    EXPECT_TRUE(WasLogged("[TakuAdManager] 广告未准备就绪"));
    EXPECT_FALSE(Made().IsRewardedVideoReady());
    Made().ShowRewardedVideo(nullptr, nullptr);

    // Drops the manager so that the next `Made()` initialises again, this time with a failure.
    // `ready` is set back to true so that the refusal can only come from the failed
    // initialisation.
    Relaunch();
    seen->failsInit = true;
    seen->ready = true;
    Made();
    ExpectError("[TakuAdManager] SDK初始化失败: no network");
    EXPECT_FALSE(Made().IsInitialized());
    EXPECT_FALSE(Made().IsRewardedVideoReady());
    outcomes.clear();
    Show("uninitialised");
    EXPECT_EQ(outcomes, std::vector<std::string>{"uninitialised failed SDK未初始化"});
    ExpectError("[TakuAdManager] SDK未初始化");
    // The list is not cleared between the two halves, so this covers the unready network too.
    EXPECT_TRUE(seen->shows.empty());
}

TEST_F(TakuAdManagerTest, TheCredentialsComeFromTheSettingsAndTheKeyIsNeverLogged)
{
    // Must be set before `Made()`, which creates the manager. It is removed straight after so that
    // later tests in the process do not see it, and the manager keeps the value it read.
    setenv("RINGPATH_ADS_APP_ID", "a0123456789abc", 1);
    TakuAdManager& manager = Made();
    unsetenv("RINGPATH_ADS_APP_ID");
    EXPECT_EQ(manager.APP_ID, "a0123456789abc");
    EXPECT_EQ(manager.APP_KEY, "c3fb5990dd6fd13b0c8de752cbddc03d");
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_TRUE(WasLogged("[TakuAdManager] SDK初始化成功 AppID=a0123456789abc"));
    EXPECT_TRUE(WasLogged("[TakuAdManager] 已添加自动加载广告位: b41c7e09ad25f6"));
    EXPECT_FALSE(WasLogged(manager.APP_KEY));
}

} // namespace
} // namespace ringpath::game
