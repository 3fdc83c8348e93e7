/*
 * Drives `AdUnlockSystem` through its three sources of change: views counted directly, ads watched
 * through `AdManager`, and keys written to the stores behind its back. The system keeps its own
 * copy of the stored values, so keys written by a test take effect when the system is created or
 * when `SyncFromPlayerPrefs` is called. Days matter as well, since the ad-free state depends on
 * the card's date and on the day's ad count; tests that check it fix the clock first. `Relaunch`
 * followed by `System()` stands for the next start of the game.
 */
#include "game/ads/AdUnlockSystem.h"

#include "engine/core/DateTime.h"
#include "engine/storage/Preferences.h"
#include "game/ads/AdManager.h"
#include "game/ads/TakuAdManager.h"
#include "game/save/CrossSavePrefs.h"
#include "game/save/SaveManager.h"
#include "sdk/ads/DesktopAdOverlay.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

using enum AdUnlockType;

class AdUnlockSystemTest : public EngineTest {
protected:
    // The day ends up in the stored date keys: `SetDay(14)` gives 20260314.
    static void SetDay(int day, int hour = 12)
    {
        WallClock::Fix(DateTime::FromLocal(2026, 3, day, hour).UnixSeconds());
    }

    // Creates the system on demand, so the first call in a test, or the first after `Relaunch`, is
    // the one that loads the stored values. Keys meant to be seen by that load must be written
    // before it.
    static AdUnlockSystem& System()
    {
        AdUnlockSystem::AutoCreate();
        return *AdUnlockSystem::Instance();
    }

    /// One rewarded ad through the ad manager, watched to the end of the stand-in's countdown.
    void WatchAd()
    {
        AdManager::ShowRewardAd({}, {});
        StepSeconds(sdk::DesktopAdOverlay::SECONDS + 0.2f);
        Step();
    }

    void StartAds()
    {
        TakuAdManager::AutoCreate();
        AdManager::Initialize();
        Step();
    }

    /// Taps the unlock of a type once and reports what came back.
    std::string Tap(AdUnlockType type)
    {
        // Stays "nothing" if neither callback has run on return. The callbacks hold a reference to
        // this local, so `Tap` suits only unlocks that answer at once, not ones that show an ad.
        std::string heard = "nothing";
        System().WatchAdToUnlock(type, [&heard] { heard = "success"; }, [&heard] { heard = "failed"; });
        return heard;
    }
};

TEST_F(AdUnlockSystemTest, EachUnlockCountsItsOwnViewsAndTheSpeedsReadOnlyTheirTypes)
{
    // Three views unlock `Battle3x`, while the single view of `Battle2x` is not enough. The speed
    // is 3 all the same: it does not ask for the prerequisite, though visibility does.
    for (int view = 0; view < 3; ++view)
        System().AddWatchedCount(Battle3x);
    System().AddWatchedCount(Battle2x);
    EXPECT_TRUE(System().IsUnlocked(Battle3x));
    EXPECT_FALSE(System().IsUnlocked(Battle2x));
    EXPECT_FALSE(System().IsVisible(Battle3x)) << "its prerequisite is not unlocked";
    EXPECT_FLOAT_EQ(System().GetBattleMaxSpeed(), 3);

    struct Case {
        AdUnlockType type;
        int views;
        float explore;
    };
    // The counts build up from case to case. The last one stops at 3 views, one short of what
    // `Explore4x` needs, so the speed stays at the 3 that `Explore3x` gave.
    for (const auto [type, views, explore] : {Case{Explore2x, 2, 2}, {Explore3x, 3, 3}, {Explore4x, 3, 3}}) {
        for (int view = 0; view < views; ++view)
            System().AddWatchedCount(type);
        EXPECT_FLOAT_EQ(System().GetExploreMaxSpeed(), explore) << EnumName(type);
    }
    EXPECT_FLOAT_EQ(System().GetManorMaxSpeed(), 1);
    EXPECT_TRUE(System().IsVisible(Explore4x));
    EXPECT_FALSE(System().IsUnlocked(Explore4x)) << "4 views are needed";

    // All of it is account-wide and read again on the next launch.
    Relaunch();
    EXPECT_EQ(System().GetWatchedCount(Battle3x), 3);
    EXPECT_EQ(System().GetWatchedCount(Explore4x), 3);
    EXPECT_EQ(System().GetWatchedCount(AutoSell), 0);
}

TEST_F(AdUnlockSystemTest, TheThirtiethAdGainsTheCardThatSkipsAdsThatDayAndAgainAfterTwoAdsADay)
{
    SetDay(14);
    StartAds();
    // One short of the card, so the next watched ad brings the total to 30.
    CrossSavePrefs::SetInt("AdUnlock_TotalAds", 29);
    CrossSavePrefs::Save();
    System().SyncFromPlayerPrefs();
    EXPECT_FALSE(System().IsAdFree());

    WatchAd();
    EXPECT_EQ(System().TotalAdsWatched(), 30);
    EXPECT_TRUE(System().HasAdFreeCard());
    EXPECT_TRUE(System().IsDailyAdFreeActivated()) << "the card is active on the day it is gained";
    EXPECT_TRUE(AdManager::IsAdFree());
    WatchAd();
    EXPECT_EQ(CrossSavePrefs::GetInt("AdUnlock_TotalAds"), 30) << "a skipped ad counts nothing";

    // The next day: two watched ads make the day ad-free again.
    SetDay(15);
    // The card outlasts the day but its ad-free state does not. The daily count starts again from
    // 0, one ad leaves the day as it is and the second frees it, taking the total from 30 to 32.
    Relaunch();
    StartAds();
    EXPECT_TRUE(System().HasAdFreeCard());
    EXPECT_FALSE(System().IsAdFree());
    WatchAd();
    EXPECT_EQ(System().DailyAdCount(), 1);
    EXPECT_FALSE(System().IsAdFree());
    WatchAd();
    EXPECT_EQ(System().DailyAdCount(), 2);
    EXPECT_TRUE(System().IsAdFree());
    EXPECT_EQ(CrossSavePrefs::GetInt("AdUnlock_TotalAds"), 32);
}

TEST_F(AdUnlockSystemTest, WithTheDailyAdFreeActiveEachTapCountsOneViewAndShowsNoAd)
{
    SetDay(14);
    StartAds();
    // Marks the card as owned and the day's two ads as watched. Wrapping the name in `std::string`
    // compares the text; two plain literals would compare addresses.
    for (const char* key : {"AdUnlock_AdFree", "AdUnlock_DailyAdCount"})
        CrossSavePrefs::SetInt(key, key == std::string("AdUnlock_AdFree") ? 1 : 2);
    // The daily count of 2 belongs to this date, which must be the day fixed above for the day to
    // be ad-free.
    CrossSavePrefs::SetString("AdUnlock_DailyAdDate", "20260314");
    CrossSavePrefs::SetInt("AdUnlock_TotalAds", 31);
    System().SyncFromPlayerPrefs();
    ASSERT_TRUE(System().IsAdFree());

    // Success here means that a view was counted, not that the type is unlocked: `Explore2x` needs
    // two, so it is still locked after the first tap. The total stays at 31 because no ad is
    // shown.
    EXPECT_EQ(Tap(Explore2x), "success");
    EXPECT_FALSE(System().IsUnlocked(Explore2x));
    EXPECT_EQ(Tap(Explore2x), "success");
    EXPECT_TRUE(System().IsUnlocked(Explore2x));
    EXPECT_EQ(System().GetWatchedCount(Explore2x), 2);
    EXPECT_EQ(CrossSavePrefs::GetInt("AdUnlock_TotalAds"), 31);

    // A tap on an unlocked type still reports success but adds no view.
    EXPECT_EQ(Tap(Explore2x), "success") << "already unlocked";
    EXPECT_EQ(System().GetWatchedCount(Explore2x), 2);
    EXPECT_EQ(Tap(Explore4x), "failed") << "Explore3x is not unlocked";
}

TEST_F(AdUnlockSystemTest, WithoutTheCardAnAdMustBeWatchedToTheEndToCount)
{
    StartAds();
    std::string heard = "nothing";
    // The callbacks refer to `heard`, which lives until the end of the test and so outlasts the
    // ad.
    System().WatchAdToUnlock(AutoPickup, [&heard] { heard = "success"; }, [&heard] { heard = "failed"; });
    Step();
    EXPECT_EQ(heard, "nothing") << "the ad is showing";
    StepSeconds(sdk::DesktopAdOverlay::SECONDS + 0.2f);
    Step();
    EXPECT_EQ(heard, "success");
    EXPECT_TRUE(System().IsUnlocked(AutoPickup));
    EXPECT_EQ(System().TotalAdsWatched(), 1);
}

TEST_F(AdUnlockSystemTest, TheGiftCodesKeysMakeTodayAdFreeAtOnceAfterASync)
{
    SetDay(20);
    // Created before the keys are written, so that it holds zeros and the sync has something to
    // change.
    System();
    int changes = 0;
    const Object listener;
    System().OnUnlockChanged.Add(&listener, [&changes] { ++changes; });
    // What the gift-code reward writes, an earlier card date included.
    CrossSavePrefs::SetInt("AdUnlock_TotalAds", 30);
    CrossSavePrefs::SetInt("AdUnlock_AdFree", 1);
    // This date is not today's, so the ad-free day asserted below rests on the daily count of 2
    // dated 20260320.
    CrossSavePrefs::SetString("AdUnlock_AdFreeUnlockDate", "20250101");
    CrossSavePrefs::SetString("AdUnlock_DailyAdDate", "20260320");
    CrossSavePrefs::SetInt("AdUnlock_DailyAdCount", 2);
    System().SyncFromPlayerPrefs();
    EXPECT_TRUE(System().IsDailyAdFreeActivated());
    EXPECT_TRUE(System().IsAdFree());
    // Total, card and daily count all changed, yet the listener is called once for the whole sync.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(WasLogged("[AdUnlock] 同步数据: 总广告 0->30, 免广卡 false->true, 当日 0->2"));
    System().SyncFromPlayerPrefs();
    EXPECT_EQ(changes, 1) << "nothing changed";
}

TEST_F(AdUnlockSystemTest, ALoadDatesAnUndatedCardAndOwnsOneReachedByTheTotal)
{
    SetDay(9);
    // A card without a date. The first load gives it the current day, which also makes that day
    // ad-free.
    CrossSavePrefs::SetInt("AdUnlock_AdFree", 1);
    CrossSavePrefs::Save();
    EXPECT_TRUE(System().IsAdFree()) << "an old owner gets the day of the first load";
    EXPECT_EQ(CrossSavePrefs::GetString("AdUnlock_AdFreeUnlockDate"), "20260309");

    SetDay(10);
    CrossSavePrefs::DeleteAll();
    // The total is past 30 with no card key stored. The load after the relaunch grants the card
    // and dates it to the new day.
    CrossSavePrefs::SetInt("AdUnlock_TotalAds", 33);
    CrossSavePrefs::Save();
    Relaunch();
    EXPECT_TRUE(System().HasAdFreeCard());
    EXPECT_EQ(CrossSavePrefs::GetString("AdUnlock_AdFreeUnlockDate"), "20260310");
}

TEST_F(AdUnlockSystemTest, AnOldSlotSaveMigratesItsKnownTypesOnce)
{
    CrossSavePrefs::SetInt("AdUnlock_TotalAds", 27);
    CrossSavePrefs::Save();
    // This also creates the system, which `loadSlot` relies on, as it uses `Instance()` without
    // creating it.
    System().AddWatchedCount(Battle2x);
    const auto loadSlot = [](OrderedMap<std::string, int> counts) {
        SaveManager::Instance()->UpdatePendingData("AdUnlock", SavedRecord::Of(AdUnlockSaveData{counts, true}));
        AdUnlockSystem::Instance()->TryMigrateFromOldSave();
    };
    // `Battle2x` rises from 1 to 2 and "7" gives `AutoPickup` its first view, so the total goes
    // from 27 to 29. The unknown name and the number 42 add nothing.
    loadSlot({{"Battle2x", 2}, {"Flying9x", 5}, {"7", 1}, {"42", 3}});
    EXPECT_EQ(System().GetWatchedCount(Battle2x), 2);
    EXPECT_EQ(System().GetWatchedCount(AutoPickup), 1) << "a type's number names it too";
    EXPECT_EQ(System().TotalAdsWatched(), 29);
    EXPECT_EQ(CrossSavePrefs::GetInt("AdUnlock_Migrated"), 1);
    EXPECT_TRUE(WasLogged("[AdUnlock] 迁移 Battle2x: 1 -> 2"));

    // The migrated flag is set by now, so this slot's counts are ignored.
    loadSlot({{"AutoSell", 4}});
    EXPECT_EQ(System().GetWatchedCount(AutoSell), 0) << "a second slot does not migrate again";
    Relaunch();
    EXPECT_EQ(System().GetWatchedCount(Battle2x), 2);
    EXPECT_EQ(System().TotalAdsWatched(), 29);
}

TEST_F(AdUnlockSystemTest, ThePreferenceStoreIsMigratedOnceIntoTheCrossSlotStore)
{
    // Both stores are filled before the system first loads. For keys found in both, the values
    // from `Preferences`, larger here, come out: 31 over 4 and 2 over 1. `AutoSell`, found only in
    // the cross-slot store, keeps its 1.
    Preferences::SetInt("AdUnlock_TotalAds", 31);
    Preferences::SetInt("AdUnlock_Manor2x", 2);
    CrossSavePrefs::SetInt("AdUnlock_TotalAds", 4);
    CrossSavePrefs::SetInt("AdUnlock_Manor2x", 1);
    CrossSavePrefs::SetInt("AdUnlock_AutoSell", 1);
    CrossSavePrefs::Save();
    EXPECT_EQ(System().TotalAdsWatched(), 31);
    EXPECT_TRUE(System().HasAdFreeCard());
    EXPECT_EQ(System().GetWatchedCount(Manor2x), 2);
    EXPECT_EQ(System().GetWatchedCount(AutoSell), 1);
    EXPECT_EQ(CrossSavePrefs::GetInt("AdUnlock_PlayerPrefsMigrated"), 1);

    // Would raise the total if the migration ran again; the flag stored above prevents it.
    Preferences::SetInt("AdUnlock_TotalAds", 90);
    Relaunch();
    EXPECT_EQ(System().TotalAdsWatched(), 31) << "only once";
}

} // namespace
} // namespace ringpath::game
