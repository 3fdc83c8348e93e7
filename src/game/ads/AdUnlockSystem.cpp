/*
 * Tracks how many ads were watched for each unlock and derives from that what is unlocked, visible
 * and how fast the game may run. The values live in `CrossSavePrefs`; the fields are copies,
 * filled by `LoadFromPlayerPrefs` when the single instance is created. `WatchAdToUnlock` leads to
 * `AddWatchedCount`, which saves and then raises `OnUnlockChanged`. The total is counted by
 * `AdManager` and only read back here, so the copies must be refreshed before they are saved. Two
 * migrations, each with its own done flag, bring in older counts.
 */
#include "game/ads/AdUnlockSystem.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/storage/Preferences.h"
#include "game/ads/AdManager.h"
#include "game/save/CrossSavePrefs.h"
#include "game/save/SaveManager.h"

#include <algorithm>

namespace ringpath::game {
namespace {

struct Process {
    Ref<AdUnlockSystem> singleton;
};

std::string Today()
{
    return WallClock::Now().ToString("yyyyMMdd");
}

// The key contains the enumerator's name, so renaming an enumerator would orphan the counts stored
// under it.
std::string KeyOf(AdUnlockType type)
{
    return AdUnlockSystem::PREFS_PREFIX + EnumName(type);
}

// Kept for the call in its initialiser, not for its value.
const bool knowsOldRecord = SavedRecord::Know<AdUnlockSaveData>();

} // namespace

RINGPATH_REGISTER(AdUnlockSystem)

const std::vector<AdUnlockConfig>& AdUnlockSystem::GetAllConfigs()
{
    using enum AdUnlockType;
    // A type without an entry can be neither unlocked nor visible. The 3x entries require their 2x
    // and `Explore4x` requires `Explore3x`, so the speeds open one after another. The table is
    // static and constant, so the pointers that `GetConfig` returns into it stay valid.
    static const std::vector<AdUnlockConfig> configs{
        {AutoPickup, "自动拾取", 1, std::nullopt, 0}, {AutoSell, "自动售卖", 1, std::nullopt, 0},
        {Battle2x, "战斗2倍速", 2, std::nullopt, 2},  {Explore2x, "探索2倍速", 2, std::nullopt, 2},
        {Manor2x, "庄园2倍速", 2, std::nullopt, 2},   {Manor3x, "庄园3倍速", 3, Manor2x, 3},
        {Battle3x, "战斗3倍速", 3, Battle2x, 3},      {Explore3x, "探索3倍速", 3, Explore2x, 3},
        {Explore4x, "探索4倍速", 4, Explore3x, 4},
    };
    return configs;
}

void AdUnlockSystem::AutoCreate()
{
    if (Instance())
        return;
    Node::CreateKept<AdUnlockSystem>("AdUnlockSystem");
}

AdUnlockSystem* AdUnlockSystem::Instance()
{
    const Process* state = Store::Find<Process>();
    return state && state->singleton ? state->singleton.Get() : nullptr;
}

void AdUnlockSystem::OnCreate()
{
    static_cast<void>(knowsOldRecord);
    Process& state = Store::Get<Process>();
    // A second instance removes itself before loading, so it neither replaces the first nor
    // touches the stored values.
    if (state.singleton && state.singleton != this) {
        GetNode()->Destroy();
        return;
    }
    state.singleton = this;
    LoadFromPlayerPrefs();
}

void AdUnlockSystem::OnStart()
{
    // A duplicate on its way out must not be kept across scenes.
    if (Instance() == this)
        GetNode()->KeepAcrossScenes();
}

void AdUnlockSystem::OnDestroy()
{
    // Only the registered instance clears the entry; the end of a duplicate leaves the real one in
    // place.
    if (Process* state = Store::Find<Process>(); state && state->singleton == this)
        state->singleton = nullptr;
}

bool AdUnlockSystem::IsDailyAdFreeActivated() const
{
    if (!_hasAdFreeCard)
        return false;
    const std::string today = Today();
    // The day on which the card was gained is free outright; on other days enough ads must be
    // watched that day. Comparing the date makes yesterday's count worthless after midnight, even
    // before a reset has run.
    return _adFreeUnlockDate == today || (_dailyAdDate == today && _dailyAdCount >= DAILY_AD_FREE_REQUIRED);
}

const AdUnlockConfig* AdUnlockSystem::GetConfig(AdUnlockType type)
{
    const std::vector<AdUnlockConfig>& configs = GetAllConfigs();
    const auto found = std::ranges::find(configs, type, &AdUnlockConfig::type);
    return found != configs.end() ? &*found : nullptr;
}

int AdUnlockSystem::GetWatchedCount(AdUnlockType type) const
{
    const auto found = _watchedCounts.find(type);
    return found != _watchedCounts.end() ? found->second : 0;
}

bool AdUnlockSystem::IsUnlocked(AdUnlockType type) const
{
    const AdUnlockConfig* config = GetConfig(type);
    return config && GetWatchedCount(type) >= config->requiredAds;
}

bool AdUnlockSystem::IsVisible(AdUnlockType type) const
{
    const AdUnlockConfig* config = GetConfig(type);
    return config && (!config->prerequisite || IsUnlocked(*config->prerequisite));
}

// The first unlocked type wins, so the order of the arguments matters: with `Explore4x` locked and
// `Explore3x` unlocked the result is 3. The config needs no null check, because `IsUnlocked` is
// true only for a type that has one.
float AdUnlockSystem::MaxSpeedOf(std::initializer_list<AdUnlockType> fastestFirst) const
{
    for (const AdUnlockType type : fastestFirst)
        if (IsUnlocked(type))
            return GetConfig(type)->speedMultiplier;
    return 1;
}

float AdUnlockSystem::GetBattleMaxSpeed() const
{
    return MaxSpeedOf({AdUnlockType::Battle3x, AdUnlockType::Battle2x});
}

float AdUnlockSystem::GetExploreMaxSpeed() const
{
    return MaxSpeedOf({AdUnlockType::Explore4x, AdUnlockType::Explore3x, AdUnlockType::Explore2x});
}

float AdUnlockSystem::GetManorMaxSpeed() const
{
    return MaxSpeedOf({AdUnlockType::Manor3x, AdUnlockType::Manor2x});
}

void AdUnlockSystem::LoadFromPlayerPrefs()
{
    // Comes first, so that the readings below already see the merged values.
    TryMigrateFromPlayerPrefs();
    _watchedCounts.clear();
    for (const AdUnlockType type : EnumValues<AdUnlockType>())
        if (const int count = CrossSavePrefs::GetInt(KeyOf(type), 0); count > 0)
            _watchedCounts[type] = count;

    _totalAdsWatched = CrossSavePrefs::GetInt(PREFS_TOTAL_ADS, 0);
    _hasAdFreeCard = CrossSavePrefs::GetInt(PREFS_AD_FREE, 0) == 1;
    _adFreeUnlockDate = CrossSavePrefs::GetString(PREFS_AD_FREE_UNLOCK_DATE);

    // Makes up for a total that reached the limit without the card being recorded. `GainCard` also
    // sets the date, so the next branch is then passed over.
    if (!_hasAdFreeCard && _totalAdsWatched >= AD_FREE_REQUIRED) {
        GainCard();
        CrossSavePrefs::Save();
        Log::Info("[AdUnlock] 解锁免广卡！解锁日期: " + _adFreeUnlockDate);
    }
    if (_hasAdFreeCard && _adFreeUnlockDate.empty()) {
        // Owners of the card from before it had a date get that day's ad-free.
        _adFreeUnlockDate = Today();
        CrossSavePrefs::SetString(PREFS_AD_FREE_UNLOCK_DATE, _adFreeUnlockDate);
        CrossSavePrefs::Save();
        Log::Info("[AdUnlock] 老玩家迁移：设置解锁日期为今天 " + _adFreeUnlockDate + "，当日免费激活");
    }

    // Must precede the two daily readings, or a count from an earlier day would be loaded as
    // today's.
    CheckDailyReset();
    _dailyAdCount = CrossSavePrefs::GetInt(PREFS_DAILY_AD_COUNT, 0);
    _dailyAdDate = CrossSavePrefs::GetString(PREFS_DAILY_AD_DATE);
    Log::Info("[AdUnlock] 加载数据: 总广告{}, 免广卡={}, 当日广告={}, 当日激活={}", _totalAdsWatched, _hasAdFreeCard,
              _dailyAdCount, IsDailyAdFreeActivated());
}

// Writes the values but does not call `Save`; that is left to the caller, directly or through
// `SaveToPlayerPrefs`.
void AdUnlockSystem::GainCard()
{
    _hasAdFreeCard = true;
    _adFreeUnlockDate = Today();
    CrossSavePrefs::SetInt(PREFS_AD_FREE, 1);
    CrossSavePrefs::SetString(PREFS_AD_FREE_UNLOCK_DATE, _adFreeUnlockDate);
}

void AdUnlockSystem::SaveToPlayerPrefs() const
{
    for (const auto& [type, count] : _watchedCounts)
        CrossSavePrefs::SetInt(KeyOf(type), count);
    CrossSavePrefs::SetInt(PREFS_TOTAL_ADS, _totalAdsWatched);
    CrossSavePrefs::SetInt(PREFS_AD_FREE, _hasAdFreeCard ? 1 : 0);
    // An empty copy is not written, so it cannot wipe a date already stored.
    if (!_adFreeUnlockDate.empty())
        CrossSavePrefs::SetString(PREFS_AD_FREE_UNLOCK_DATE, _adFreeUnlockDate);
    CrossSavePrefs::SetInt(PREFS_DAILY_AD_COUNT, _dailyAdCount);
    CrossSavePrefs::SetString(PREFS_DAILY_AD_DATE, _dailyAdDate);
    CrossSavePrefs::Save();
}

void AdUnlockSystem::CheckDailyReset()
{
    const std::string today = Today();
    // Compares the stored date, not the copy in memory. Any other date resets the count, including
    // a later one after the device clock was set back.
    if (CrossSavePrefs::GetString(PREFS_DAILY_AD_DATE) == today)
        return;
    _dailyAdDate = today;
    _dailyAdCount = 0;
    CrossSavePrefs::SetString(PREFS_DAILY_AD_DATE, _dailyAdDate);
    CrossSavePrefs::SetInt(PREFS_DAILY_AD_COUNT, 0);
    CrossSavePrefs::Save();
    Log::Info("[AdUnlock] 新的一天，重置当日广告计数");
}

void AdUnlockSystem::AddDailyAdCount()
{
    // Run before the increment, so the first ad after midnight gives 1 and not yesterday's count
    // plus one.
    CheckDailyReset();
    ++_dailyAdCount;
    CrossSavePrefs::SetInt(PREFS_DAILY_AD_COUNT, _dailyAdCount);
    CrossSavePrefs::Save();
    Log::Info("[AdUnlock] 当日广告计数: {}/{}", _dailyAdCount, DAILY_AD_FREE_REQUIRED);
    OnUnlockChanged.RaiseGuarded();
}

void AdUnlockSystem::SyncFromPlayerPrefs()
{
    const int oldTotal = _totalAdsWatched;
    const bool oldCard = _hasAdFreeCard;
    const int oldDaily = _dailyAdCount;
    _totalAdsWatched = CrossSavePrefs::GetInt(PREFS_TOTAL_ADS, 0);
    _hasAdFreeCard = CrossSavePrefs::GetInt(PREFS_AD_FREE, 0) == 1;
    // The ad manager dates the card at the 30th ad, and the gift code dates today's count: both must count today.
    _adFreeUnlockDate = CrossSavePrefs::GetString(PREFS_AD_FREE_UNLOCK_DATE);
    CheckDailyReset();
    _dailyAdCount = CrossSavePrefs::GetInt(PREFS_DAILY_AD_COUNT, 0);
    _dailyAdDate = CrossSavePrefs::GetString(PREFS_DAILY_AD_DATE);
    // Listeners are told only when the total, the card or the daily count differs; a new unlock
    // date alone raises nothing.
    if (oldTotal == _totalAdsWatched && oldCard == _hasAdFreeCard && oldDaily == _dailyAdCount)
        return;
    Log::Info("[AdUnlock] 同步数据: 总广告 {}->{}, 免广卡 {}->{}, 当日 {}->{}", oldTotal, _totalAdsWatched, oldCard,
              _hasAdFreeCard, oldDaily, _dailyAdCount);
    OnUnlockChanged.RaiseGuarded();
}

void AdUnlockSystem::AddWatchedCount(AdUnlockType type)
{
    // A type not yet in the map starts from 0, so its first view gives 1.
    const int count = ++_watchedCounts[type];
    // The ad manager counts the total; this only takes it.
    _totalAdsWatched = CrossSavePrefs::GetInt(PREFS_TOTAL_ADS, 0);
    if (_totalAdsWatched >= AD_FREE_REQUIRED && !_hasAdFreeCard) {
        GainCard();
        Log::Info("[AdUnlock] 恭喜！已获得免广卡！解锁日期: " + _adFreeUnlockDate);
    }
    // Writes back all the copies, which is why the total was read again above: a stale one would
    // undo views counted since.
    SaveToPlayerPrefs();
    OnUnlockChanged.RaiseGuarded();
    Log::Info("[AdUnlock] {} 观看次数: {}, 总计: {}/{}", type, count, _totalAdsWatched, AD_FREE_REQUIRED);
}

void AdUnlockSystem::WatchAdToUnlock(AdUnlockType type, std::function<void()> onSuccess, std::function<void()> onFailed)
{
    // Captures by reference, which suits only the immediate returns below. The ad's callback may
    // run after this method has ended, so it takes `onSuccess` by move instead.
    const auto succeed = [&onSuccess] {
        if (onSuccess)
            onSuccess();
    };
    if (IsUnlocked(type)) {
        Log::Info("[AdUnlock] {} 已解锁", type);
        succeed();
        return;
    }
    if (!IsVisible(type)) {
        Log::Info("[AdUnlock] {} 前置条件未满足", type);
        if (onFailed)
            onFailed();
        return;
    }
    // Each call still adds only one view, without an ad, so an unlock that needs several takes
    // several calls. The total is not raised.
    if (HasAdFreeCard() && IsDailyAdFreeActivated()) {
        Log::Info("[AdUnlock] 当日免广已激活，直接解锁 {}", type);
        AddWatchedCount(type);
        succeed();
        return;
    }
    AdManager::ShowRewardAd(
        [type, onSuccess = std::move(onSuccess)] {
            // Looked up when the ad ends, since this instance may be gone by then; the caller's
            // success is reported either way.
            if (AdUnlockSystem* system = Instance())
                system->AddWatchedCount(type);
            if (onSuccess)
                onSuccess();
        },
        [onFailed = std::move(onFailed)](const std::string& message) {
            Log::Warning("[AdUnlock] 广告播放失败: " + message);
            if (onFailed)
                onFailed();
        });
}

void AdUnlockSystem::TryMigrateFromPlayerPrefs() const
{
    if (CrossSavePrefs::GetInt(PREFS_PLAYERPREFS_MIGRATED, 0) == 1)
        return;
    const int oldTotal = Preferences::GetInt(PREFS_TOTAL_ADS, 0);
    // The old total alone decides. At 0 or less the other old values are not looked at, and the
    // migration counts as done.
    if (oldTotal <= 0) {
        CrossSavePrefs::SetInt(PREFS_PLAYERPREFS_MIGRATED, 1);
        CrossSavePrefs::Save();
        return;
    }
    Log::Info("[AdUnlock] 发现偏好设置中的旧广告数据，开始迁移");
    const int crossTotal = CrossSavePrefs::GetInt(PREFS_TOTAL_ADS, 0);
    // The larger value, not the sum, so views present in both stores are not counted twice: 12 and
    // 20 give 20. It also makes a repeated run give the same result.
    const int total = std::max(oldTotal, crossTotal);
    CrossSavePrefs::SetInt(PREFS_TOTAL_ADS, total);
    Log::Info("[AdUnlock] 总广告数: 偏好设置 {}, 跨存档 {} -> {}", oldTotal, crossTotal, total);
    // Sets the card without a date; `LoadFromPlayerPrefs` fills in today's if none is stored.
    if (total >= AD_FREE_REQUIRED || Preferences::GetInt(PREFS_AD_FREE, 0) == 1 ||
        CrossSavePrefs::GetInt(PREFS_AD_FREE, 0) == 1)
        CrossSavePrefs::SetInt(PREFS_AD_FREE, 1);
    for (const AdUnlockType type : EnumValues<AdUnlockType>()) {
        const std::string key = KeyOf(type);
        const int old = Preferences::GetInt(key, 0);
        if (const int count = std::max(old, CrossSavePrefs::GetInt(key, 0)); count > 0)
            CrossSavePrefs::SetInt(key, count);
        if (old > 0)
            Log::Info("[AdUnlock] 迁移 {}: 偏好设置 {}", type, old);
    }
    // Marked only after the values are set, so a run cut short before this is repeated.
    CrossSavePrefs::SetInt(PREFS_PLAYERPREFS_MIGRATED, 1);
    CrossSavePrefs::Save();
    Log::Info("[AdUnlock] 偏好设置数据迁移完成");
}

void AdUnlockSystem::TryMigrateFromOldSave()
{
    if (CrossSavePrefs::GetInt(PREFS_MIGRATED, 0) == 1 || !SaveManager::HasInstance())
        return;
    AdUnlockSaveData old;
    // Leaves without setting the done flag, so a later call can try again.
    if (!SaveManager::Instance()->TryGetPendingData("AdUnlock", old))
        return;
    if (!old.watchedCounts.empty())
        MigrateFromSaveData(old.watchedCounts);
}

void AdUnlockSystem::MigrateFromSaveData(const OrderedMap<std::string, int>& old)
{
    if (CrossSavePrefs::GetInt(PREFS_MIGRATED, 0) == 1) {
        Log::Info("[AdUnlock] 已经迁移过，跳过");
        return;
    }
    if (old.empty()) {
        Log::Info("[AdUnlock] 没有旧数据需要迁移");
        return;
    }
    Log::Info("[AdUnlock] 开始从存档迁移数据，共{}条记录", old.size());
    int added = 0;
    for (const auto& [name, count] : old) {
        // Names that match no type, and types without a config, are skipped, so records of dropped
        // unlocks do no more than sit in the old data.
        const std::optional<AdUnlockType> type = ParseEnum<AdUnlockType>(name);
        if (!type || !GetConfig(*type))
            continue;
        const int current = GetWatchedCount(*type);
        if (count <= current)
            continue;
        _watchedCounts[*type] = count;
        // Only the increase goes into the total: an old count of 3 over a current 1 adds 2. Lower
        // or equal old counts were skipped above, so migrating cannot take views away.
        added += count - current;
        Log::Info("[AdUnlock] 迁移 {}: {} -> {}", *type, current, count);
    }
    _totalAdsWatched += added;
    if (!_hasAdFreeCard && _totalAdsWatched >= AD_FREE_REQUIRED)
        GainCard();
    // Set before `SaveToPlayerPrefs`, whose closing `Save` then covers the flag and the counts
    // together.
    CrossSavePrefs::SetInt(PREFS_MIGRATED, 1);
    SaveToPlayerPrefs();
    Log::Info("[AdUnlock] 迁移完成，总广告数: {}", _totalAdsWatched);
}

} // namespace ringpath::game
