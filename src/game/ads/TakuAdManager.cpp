/*
 * Runs one rewarded-video show at a time over the ad service and reports how it ended.
 * ShowRewardedVideo stores the caller's two callbacks under showMutex. The service's events then
 * move them out under the same lock and post them to the main-thread queue. Within one show,
 * whichever of reward, failure or unrewarded close comes first empties both callbacks, so a later
 * event of that show has nothing left to call.
 */
#include "game/ads/TakuAdManager.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "sdk/ServiceSettings.h"

#include <stdexcept>

namespace ringpath::game {
namespace {

// The pointer stays null until AutoCreate fills it, so a holder in the Store does not yet mean
// that a manager exists.
struct Singleton {
    std::unique_ptr<TakuAdManager> instance;
};

#ifdef NDEBUG
constexpr bool isDebugBuild = false;
#else
constexpr bool isDebugBuild = true;
#endif

} // namespace

// Only reads the settings and takes ownership of the service. Until Initialize has run, which
// AutoCreate sees to, every show is refused.
TakuAdManager::TakuAdManager(std::unique_ptr<sdk::AdService> adService)
    : APP_ID(sdk::ServiceSettings::Text("ads.app_id")),
      APP_KEY(sdk::ServiceSettings::Text("ads.app_key")),
      REWARDED_VIDEO_PLACEMENT_ID(sdk::ServiceSettings::Text("ads.rewarded_video_placement_id")),
      service(std::move(adService))
{}

void TakuAdManager::AutoCreate()
{
    // Tested here as well as in the overload, because the argument would otherwise create a second
    // service before the overload could turn it away.
    if (!Instance())
        AutoCreate(sdk::AdService::Create());
}

void TakuAdManager::AutoCreate(std::unique_ptr<sdk::AdService> adService)
{
    Singleton& singleton = Store::Get<Singleton>();
    if (singleton.instance)
        return;
    singleton.instance = std::make_unique<TakuAdManager>(std::move(adService));
    // The instance stays stored even when setup fails. Later AutoCreate calls then return early,
    // and shows answer with the not-initialized failure.
    singleton.instance->Initialize();
}

TakuAdManager* TakuAdManager::Instance()
{
    // An absent holder and an empty one both give null.
    const Singleton* singleton = Store::Find<Singleton>();
    return singleton ? singleton->instance.get() : nullptr;
}

void TakuAdManager::Initialize()
{
    if (isInitialized)
        return;
    try {
        // Fetched before the handlers are registered, since they post through it.
        dispatcher = MainThreadQueue::Get();
        service->SetLogDebug(isDebugBuild);
        service->InitSdk(APP_ID, APP_KEY);
        Log::Info("[TakuAdManager] SDK初始化成功 AppID=" + APP_ID);
        // Registered before the placement is added, so that the first load already has its
        // handlers.
        service->SetEvents(Handlers());
        Log::Info("[TakuAdManager] 广告事件监听注册完成");
        service->AddAutoLoadPlacements({REWARDED_VIDEO_PLACEMENT_ID});
        Log::Info("[TakuAdManager] 已添加自动加载广告位: " + REWARDED_VIDEO_PLACEMENT_ID);
        // Set last: an exception in an earlier step leaves it false, which keeps the ready check
        // and the show off the service.
        isInitialized = true;
    } catch (const std::exception& error) {
        Log::Error("[TakuAdManager] SDK初始化失败: {}", error.what());
    }
}

bool TakuAdManager::IsRewardedVideoReady() const
{
    return isInitialized && service->IsAutoAdReady(REWARDED_VIDEO_PLACEMENT_ID);
}

void TakuAdManager::ShowRewardedVideo(std::function<void()> onSuccess, std::function<void(const std::string&)> onFailed)
{
    if (!isInitialized) {
        Log::Error("[TakuAdManager] SDK未初始化");
        // Refusals call onFailed directly, before this method returns, whereas the outcome of a
        // started show is posted.
        if (onFailed)
            onFailed("SDK未初始化");
        return;
    }
    bool isBusy = false;
    {
        // Held only to copy the flag. The refusal below runs unlocked, so its callback may ask for
        // another show without blocking on this mutex.
        const std::scoped_lock lock(showMutex);
        isBusy = isShowing;
    }
    // A show that awaits its outcome keeps its callbacks: the second caller is turned away as if no ad were loaded.
    if (isBusy || !IsRewardedVideoReady()) {
        Log::Warning("[TakuAdManager] 广告未准备就绪");
        if (onFailed)
            onFailed("广告未准备就绪");
        return;
    }
    {
        const std::scoped_lock lock(showMutex);
        _currentOnSuccess = std::move(onSuccess);
        _currentOnFailed = std::move(onFailed);
        _hasReceivedReward = false;
        isShowing = true;
    }
    // The callbacks are in place before this call, because events may follow at once, and the lock
    // is released so that their handlers can take it.
    service->ShowAutoAd(REWARDED_VIDEO_PLACEMENT_ID);
    Log::Info("[TakuAdManager] 开始播放激励视频广告");
}

// Reward, video failure and close decide a show's outcome; the other handlers only log. Those
// three capture this, so the manager must outlive their use by the service.
sdk::AdEvents TakuAdManager::Handlers()
{
    return {
        .onAdLoad = [](const std::string& placement) { Log::Info("[TakuAdManager] 广告加载成功: " + placement); },
        .onAdLoadFailure =
            [](const std::string& placement, const std::string& code, const std::string& message) {
                Log::Warning("[TakuAdManager] 广告加载失败: {}, code={}, message={}", placement, code, message);
            },
        .onAdVideoStart = [](const std::string& placement) { Log::Info("[TakuAdManager] 广告开始播放: " + placement); },
        .onAdVideoEnd = [](const std::string& placement) { Log::Info("[TakuAdManager] 广告播放结束: " + placement); },
        .onAdVideoFailure = [this](const std::string& placement, const std::string&,
                                   const std::string& message) { OnVideoFailure(placement, message); },
        .onAdClick = [](const std::string& placement) { Log::Info("[TakuAdManager] 广告被点击: " + placement); },
        .onReward = [this](const std::string& placement) { OnReward(placement); },
        .onAdVideoClose = [this](const std::string& placement) { OnClose(placement); },
    };
}

void TakuAdManager::OnReward(const std::string& placement)
{
    Log::Info("[TakuAdManager] ★★★ 获得奖励回调 ★★★: " + placement);
    std::function<void()> onSuccess;
    {
        const std::scoped_lock lock(showMutex);
        onSuccess = std::exchange(_currentOnSuccess, nullptr);
        _currentOnFailed = nullptr;
        // Tells OnClose that the show was rewarded, so that closing is not reported as leaving
        // early.
        _hasReceivedReward = true;
        isShowing = false;
    }
    if (onSuccess)
        dispatcher->Post(std::move(onSuccess));
}

void TakuAdManager::OnVideoFailure(const std::string& placement, const std::string& message)
{
    Log::Error("[TakuAdManager] 广告播放失败: {}, error={}", placement, message);
    std::function<void(const std::string&)> onFailed;
    {
        const std::scoped_lock lock(showMutex);
        onFailed = std::exchange(_currentOnFailed, nullptr);
        _currentOnSuccess = nullptr;
        isShowing = false;
    }
    // The message is copied into the task, since the event's reference may be gone when the queue
    // runs it. A message "timeout" reaches the caller as "广告播放失败: timeout".
    if (onFailed)
        dispatcher->Post([onFailed = std::move(onFailed), message] { onFailed("广告播放失败: " + message); });
}

void TakuAdManager::OnClose(const std::string& placement)
{
    std::function<void(const std::string&)> onFailed;
    bool rewarded = false;
    {
        const std::scoped_lock lock(showMutex);
        rewarded = _hasReceivedReward;
        // Without a reward, closing counts as a failure. If OnVideoFailure came first, it has
        // already emptied the callback, so nothing is posted a second time.
        if (!rewarded) {
            onFailed = std::exchange(_currentOnFailed, nullptr);
            _currentOnSuccess = nullptr;
        }
        // Closing ends the show whatever it granted, so that the next one can start.
        isShowing = false;
    }
    Log::Info("[TakuAdManager] 广告关闭: {}, hasReceivedReward={}", placement, rewarded ? "True" : "False");
    if (onFailed)
        dispatcher->Post([onFailed = std::move(onFailed)] { onFailed("用户提前关闭广告"); });
}

} // namespace ringpath::game
