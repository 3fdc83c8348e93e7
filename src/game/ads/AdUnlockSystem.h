#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Ordered.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ringpath::game {

enum class AdUnlockType {
    Battle2x = 0,
    Explore2x = 1,
    Manor2x = 2,
    Battle3x = 3,
    Explore3x = 4,
    Explore4x = 5,
    Manor3x = 6,
    AutoPickup = 7,
    AutoSell = 8
};
RINGPATH_ENUM(AdUnlockType, Battle2x, Explore2x, Manor2x, Battle3x, Explore3x, Explore4x, Manor3x, AutoPickup, AutoSell)

/// One feature that watched ads unlock, and how many views of its own it needs.
struct AdUnlockConfig {
    AdUnlockType type = AdUnlockType::Battle2x;
    std::string displayName;
    int requiredAds = 0;
    std::optional<AdUnlockType> prerequisite;
    float speedMultiplier = 0;
};

/// The record of the per-slot module "AdUnlock" of older versions, read only to migrate its counts.
struct AdUnlockSaveData {
    OrderedMap<std::string, int> watchedCounts;
    bool migratedV2 = false;
    RINGPATH_RECORD(AdUnlockSaveData, watchedCounts, migratedV2)
};

/// What watching rewarded ads has unlocked (higher speeds, automatic pickup and selling), and the ad-free card, gained
/// once for good at 30 ads and active on a day when it was gained or when two ads were counted. All of it is
/// account-wide, in the cross-slot store under "AdUnlock_" keys. One instance a process, on a node of its own.
class AdUnlockSystem : public Component {
public:
    static constexpr const char* PREFS_PREFIX = "AdUnlock_";
    static constexpr const char* PREFS_TOTAL_ADS = "AdUnlock_TotalAds";
    static constexpr const char* PREFS_AD_FREE = "AdUnlock_AdFree";
    static constexpr const char* PREFS_MIGRATED = "AdUnlock_Migrated";
    static constexpr const char* PREFS_PLAYERPREFS_MIGRATED = "AdUnlock_PlayerPrefsMigrated";
    static constexpr const char* PREFS_DAILY_AD_COUNT = "AdUnlock_DailyAdCount";
    static constexpr const char* PREFS_DAILY_AD_DATE = "AdUnlock_DailyAdDate";
    static constexpr const char* PREFS_AD_FREE_UNLOCK_DATE = "AdUnlock_AdFreeUnlockDate";
    static constexpr int AD_FREE_REQUIRED = 30;
    static constexpr int DAILY_AD_FREE_REQUIRED = 2;

    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate();
    /// None until one is created.
    static AdUnlockSystem* Instance();

    int TotalAdsWatched() const { return _totalAdsWatched; }
    bool HasAdFreeCard() const { return _hasAdFreeCard; }
    int DailyAdCount() const { return _dailyAdCount; }
    /// The card is owned, and it was gained today or two ads have been counted today.
    bool IsDailyAdFreeActivated() const;
    bool IsAdFree() const { return HasAdFreeCard() && IsDailyAdFreeActivated(); }

    static const std::vector<AdUnlockConfig>& GetAllConfigs();
    static const AdUnlockConfig* GetConfig(AdUnlockType type);
    int GetWatchedCount(AdUnlockType type) const;
    bool IsUnlocked(AdUnlockType type) const;
    /// Its prerequisite, if it has one, is unlocked.
    bool IsVisible(AdUnlockType type) const;
    float GetBattleMaxSpeed() const;
    float GetExploreMaxSpeed() const;
    float GetManorMaxSpeed() const;

    /// Either callback may be empty. While the daily ad-free is active, no ad is shown and the view counts at once.
    void WatchAdToUnlock(AdUnlockType type, std::function<void()> onSuccess, std::function<void()> onFailed);
    void AddWatchedCount(AdUnlockType type);
    /// One more rewarded view today.
    void AddDailyAdCount();
    /// Takes the total, the card with its date and today's count from the cross-slot store, which the ad manager and
    /// the gift-code reward write themselves, and tells the listeners when one of them changed.
    void SyncFromPlayerPrefs();
    /// Takes over the counts of an old slot save from the pending data, once an account.
    void TryMigrateFromOldSave();
    /// Entries name a type (or give its number); other entries are ignored. No change event is raised.
    void MigrateFromSaveData(const OrderedMap<std::string, int>& old);

    Event<> OnUnlockChanged;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void LoadFromPlayerPrefs();
    void SaveToPlayerPrefs() const;
    void TryMigrateFromPlayerPrefs() const;
    void CheckDailyReset();
    /// Owns the card from today on.
    void GainCard();
    float MaxSpeedOf(std::initializer_list<AdUnlockType> fastestFirst) const;

    OrderedMap<AdUnlockType, int> _watchedCounts;
    int _totalAdsWatched = 0;
    bool _hasAdFreeCard = false;
    int _dailyAdCount = 0;
    std::string _dailyAdDate;
    std::string _adFreeUnlockDate;

    RINGPATH_FIELDS(AdUnlockSystem, Component)
};

} // namespace ringpath::game
