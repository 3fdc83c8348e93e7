/*
 * Sends a request for a rewarded ad down one of three ways: immediate success while ad-free,
 * failure when there is no wrapper, or the wrapper's video. A rewarded view is counted in the
 * cross-slot store, through the main-thread queue when `Initialize` has found one and directly
 * otherwise. After storing the new total, the counting tells `AdUnlockSystem` to add to its daily
 * count and read its copies again.
 */
#include "game/ads/AdManager.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "game/ads/AdUnlockSystem.h"
#include "game/ads/TakuAdManager.h"
#include "game/save/CrossSavePrefs.h"

namespace ringpath::game {
namespace {

/// What `Initialize` took, for this launch.
struct Dispatcher {
    // Held weakly, so this does not prolong the queue's life; once the queue is gone, counting
    // runs directly.
    std::weak_ptr<MainThreadQueue> queue;
};

} // namespace

void AdManager::Initialize()
{
    Store::Get<Dispatcher>().queue = MainThreadQueue::Get();
}

bool AdManager::IsAdFree()
{
    const AdUnlockSystem* system = AdUnlockSystem::Instance();
    return system && system->IsAdFree();
}

bool AdManager::IsAdReady()
{
    const TakuAdManager* wrapper = TakuAdManager::Instance();
    return wrapper && wrapper->IsRewardedVideoReady();
}

void AdManager::ShowRewardAd(std::function<void()> onSuccess, std::function<void(const std::string&)> onFailed)
{
    // Success given on this path adds nothing to the view count.
    if (IsAdFree()) {
        Log::Info("[AdManager] 当日免广已激活，直接返回成功");
        if (onSuccess)
            onSuccess();
        return;
    }
    TakuAdManager* wrapper = TakuAdManager::Instance();
    if (!wrapper) {
        Log::Error("[AdManager] TakuAdManager未初始化");
        if (onFailed)
            onFailed("广告SDK未初始化");
        return;
    }
    wrapper->ShowRewardedVideo(
        [onSuccess = std::move(onSuccess)] {
            AddGlobalAdWatchCount();
            if (onSuccess)
                onSuccess();
        },
        std::move(onFailed));
}

void AdManager::AddGlobalAdWatchCount()
{
    const Dispatcher* dispatcher = Store::Find<Dispatcher>();
    if (const std::shared_ptr<MainThreadQueue> queue = dispatcher ? dispatcher->queue.lock() : nullptr) {
        // Queued, so that it runs after the caller's own success within the same pass.
        queue->Post(&AddGlobalAdWatchCountInternal);
        return;
    }
    // On this path the count is stored before the caller's success runs, not after it.
    Log::Warning("[AdManager] 调度器未初始化，直接执行广告计数");
    AddGlobalAdWatchCountInternal();
}

void AdManager::AddGlobalAdWatchCountInternal()
{
    const int total = CrossSavePrefs::GetInt("AdUnlock_TotalAds", 0) + 1;
    CrossSavePrefs::SetInt("AdUnlock_TotalAds", total);
    Log::Info("[AdManager] 全局广告观看计数: {}/{}", total, AD_FREE_VIEWS);
    // The card is written once, at 30 views or the first count after that. Testing the flag keeps
    // view 31 from moving the unlock date to a later day.
    if (total >= AD_FREE_VIEWS && CrossSavePrefs::GetInt("AdUnlock_AdFree", 0) != 1) {
        const std::string today = WallClock::Now().ToString("yyyyMMdd");
        CrossSavePrefs::SetInt("AdUnlock_AdFree", 1);
        CrossSavePrefs::SetString("AdUnlock_AdFreeUnlockDate", today);
        Log::Info("[AdManager] 恭喜！已获得免广卡！解锁日期: " + today);
    }
    CrossSavePrefs::Save();
    if (AdUnlockSystem* system = AdUnlockSystem::Instance()) {
        system->AddDailyAdCount();
        system->SyncFromPlayerPrefs();
    }
}

} // namespace ringpath::game
