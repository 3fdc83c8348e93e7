/*
 * Plays rewarded ads through `AdManager` over the desktop overlay and checks what reaches the
 * caller and what reaches `CrossSavePrefs`. The success callback writes down the stored total at
 * the moment it runs, so the text in `heard` shows whether the count came before or after it.
 * `SetUpAds` has to run before an ad can show, and its flag decides which of the two orders
 * applies.
 */
#include "game/ads/AdManager.h"

#include "engine/core/DateTime.h"
#include "engine/scene/World.h"
#include "game/ads/TakuAdManager.h"
#include "game/save/CrossSavePrefs.h"
#include "sdk/ads/DesktopAdOverlay.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

using sdk::DesktopAdOverlay;

class AdManagerTest : public EngineTest {
protected:
    /// The wrapper over the desktop stand-in, with its placement loaded.
    static void SetUpAds(bool withDispatcher)
    {
        TakuAdManager::AutoCreate();
        if (withDispatcher)
            AdManager::Initialize();
    }

    /// Shows an ad and watches the stand-in's countdown to the end.
    void Watch()
    {
        AdManager::ShowRewardAd(
            [this] { heard.push_back(fmt::format("success at {}", CrossSavePrefs::GetInt("AdUnlock_TotalAds"))); },
            [this](const std::string& message) { heard.push_back("failed " + message); });
        // The 0.2 seconds carry the run past the end of the countdown, and the extra frame leaves
        // room for work put off to the next one.
        StepSeconds(DesktopAdOverlay::SECONDS + 0.2f);
        Step();
    }

    std::vector<std::string> heard;
};

TEST_F(AdManagerTest, TheThirtiethViewGainsTheCardOnThatDayAndTheNextChangesNothing)
{
    WallClock::Fix(DateTime::FromLocal(2026, 3, 14, 21, 30).UnixSeconds());
    SetUpAds(true);
    Step();
    EXPECT_TRUE(AdManager::IsAdReady());
    EXPECT_FALSE(AdManager::IsAdFree());
    // Two short of the card: the first view makes it 29 and gains nothing, the second makes it 30
    // and gains the card.
    CrossSavePrefs::SetInt("AdUnlock_TotalAds", 28);

    Watch();
    // The count runs after the caller's success, and is on disk at once.
    EXPECT_EQ(heard, std::vector<std::string>{"success at 28"});
    EXPECT_FALSE(CrossSavePrefs::HasKey("AdUnlock_AdFree"));
    Watch();
    EXPECT_EQ(CrossSavePrefs::GetInt("AdUnlock_TotalAds"), 30);
    EXPECT_EQ(CrossSavePrefs::GetInt("AdUnlock_AdFree"), 1);
    EXPECT_EQ(CrossSavePrefs::GetString("AdUnlock_AdFreeUnlockDate"), "20260314");
    EXPECT_TRUE(WasLogged("[AdManager] 全局广告观看计数: 30/30"));
    EXPECT_TRUE(WasLogged("[AdManager] 恭喜！已获得免广卡！解锁日期: 20260314"));

    // A view on a later day raises the total to 31 but must leave the card's date at the day it
    // was gained.
    WallClock::Fix(DateTime::FromLocal(2026, 3, 15, 9, 0).UnixSeconds());
    Watch();
    EXPECT_EQ(CrossSavePrefs::GetInt("AdUnlock_TotalAds"), 31);
    EXPECT_EQ(CrossSavePrefs::GetString("AdUnlock_AdFreeUnlockDate"), "20260314");

    // The test makes no `Save` call of its own, so what is read after this was written out by the
    // code under test.
    Relaunch();
    EXPECT_EQ(CrossSavePrefs::GetInt("AdUnlock_TotalAds"), 31);
    EXPECT_EQ(CrossSavePrefs::GetInt("AdUnlock_AdFree"), 1);
}

TEST_F(AdManagerTest, WithoutTheDispatcherTheCountRunsBeforeTheSuccess)
{
    // With no dispatcher to put the count off, it runs on the spot: the missing total becomes 1
    // before the caller's success reads it.
    SetUpAds(false);
    Step();
    Watch();
    EXPECT_EQ(heard, std::vector<std::string>{"success at 1"});
    EXPECT_TRUE(WasLogged("[AdManager] 调度器未初始化，直接执行广告计数"));
}

TEST_F(AdManagerTest, AnAdClosedEarlyOrNotShownCountsNothing)
{
    // No `TakuAdManager` exists yet. Both calls log the error, and the first also shows that the
    // callbacks may be null.
    AdManager::ShowRewardAd(nullptr, nullptr);
    ExpectError("[AdManager] TakuAdManager未初始化");
    AdManager::ShowRewardAd(nullptr, [this](const std::string& message) { heard.push_back("failed " + message); });
    ExpectError("[AdManager] TakuAdManager未初始化");
    EXPECT_FALSE(AdManager::IsAdReady());

    SetUpAds(true);
    Step();
    AdManager::ShowRewardAd(nullptr, [this](const std::string& message) { heard.push_back("failed " + message); });
    Step();
    ASSERT_TRUE(World::Find<DesktopAdOverlay>());
    // Closed before the countdown ends, so the caller hears a failure and the total's key is not
    // even created.
    World::Find<DesktopAdOverlay>()->OnCloseClick();
    Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"failed 广告SDK未初始化", "failed 用户提前关闭广告"}));
    EXPECT_FALSE(CrossSavePrefs::HasKey("AdUnlock_TotalAds"));
}

} // namespace
} // namespace ringpath::game
