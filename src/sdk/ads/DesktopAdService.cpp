/*
 * Simulates an ad network: loading marks placements as ready at once, and showing one puts up an
 * overlay whose ending is turned into ad events. The service and its queued events meet in one
 * State, which the service owns and the events refer to weakly. Handlers are looked up when an
 * event runs, so they must be set before the queue reaches it. A placement has to be loaded before
 * it can be shown.
 */
#include "sdk/ads/DesktopAdService.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "sdk/ServiceSettings.h"
#include "sdk/ads/DesktopAdOverlay.h"

#include <set>
#include <stdexcept>

namespace ringpath::sdk {
namespace {

constexpr std::string_view failureSetting = "ads.desktop.failure";
const std::string notConnected = "没有连接广告网络";

bool FailsAt(std::string_view operation)
{
    // The setting holds one value, so at most one of the operations fails in a run with it.
    return ServiceSettings::Text(failureSetting) == operation;
}

} // namespace

/// Shared with the events on their way, which find it gone when the service has been dropped.
struct DesktopAdService::State {
    AdEvents events;
    std::set<std::string> loaded;
    // Set while an ad is on screen, which makes every placement report not ready.
    Ref<DesktopAdOverlay> overlay;
    bool isClosed = false;

    void Raise(AdEvent AdEvents::* event, const std::string& placement) const
    {
        if (const AdEvent& handler = events.*event)
            handler(placement);
    }
    void RaiseFailure(AdFailureEvent AdEvents::* event, const std::string& placement) const
    {
        if (const AdFailureEvent& handler = events.*event)
            handler(placement, std::string(ERROR_CODE), notConnected);
    }

    /// Hands an event over as the network's own thread would: through the main-thread queue.
    static void Deliver(const std::shared_ptr<State>& state, std::function<void(State&)> event)
    {
        // The weak pointer keeps a queued event from prolonging the state's life, and an empty one
        // passed in simply drops the event. The check is made when the event runs, not when it is
        // posted.
        MainThreadQueue::Get()->Post([weak = std::weak_ptr(state), event = std::move(event)] {
            if (const auto alive = weak.lock(); alive && !alive->isClosed)
                event(*alive);
        });
    }
};

DesktopAdService::DesktopAdService() : state(std::make_shared<State>()) {}

DesktopAdService::~DesktopAdService()
{
    // Marked closed before the overlay goes, so nothing that its removal sets off can still reach
    // a handler.
    state->isClosed = true;
    if (state->overlay)
        state->overlay->GetNode()->Destroy();
}

void DesktopAdService::SetLogDebug(bool) {}

void DesktopAdService::InitSdk(const std::string&, const std::string&)
{
    if (FailsAt("init"))
        throw std::runtime_error(notConnected);
}

void DesktopAdService::SetEvents(AdEvents events)
{
    state->events = std::move(events);
}

void DesktopAdService::AddAutoLoadPlacements(const std::vector<std::string>& placements)
{
    const bool fails = FailsAt("load");
    for (const std::string& placement : placements)
        State::Deliver(state, [placement, fails](State& loading) {
            if (fails) {
                loading.RaiseFailure(&AdEvents::onAdLoadFailure, placement);
                return;
            }
            // Recorded before the event is raised, so a handler that asks at once whether the ad
            // is ready gets yes.
            loading.loaded.insert(placement);
            loading.Raise(&AdEvents::onAdLoad, placement);
        });
}

bool DesktopAdService::IsAutoAdReady(const std::string& placement)
{
    // Showing an ad does not remove its placement, so it is ready again as soon as the overlay has
    // ended.
    return state->loaded.contains(placement) && !state->overlay;
}

void DesktopAdService::ShowAutoAd(const std::string& placement)
{
    if (!IsAutoAdReady(placement))
        return;
    if (FailsAt("show")) {
        State::Deliver(state, [placement](State& showing) {
            showing.RaiseFailure(&AdEvents::onAdVideoFailure, placement);
            showing.Raise(&AdEvents::onAdVideoClose, placement);
        });
        return;
    }
    const Ref<Node> overlayTemplate = Resources::Load<Node>(OVERLAY_TEMPLATE);
    const Ref<Node> node = overlayTemplate ? Instantiate(overlayTemplate) : nullptr;
    const Ref<DesktopAdOverlay> overlay = node ? node->GetInChildren<DesktopAdOverlay>() : nullptr;
    if (!overlay) {
        if (node)
            node->Destroy();
        Log::Error("广告界面 {} 缺少 DesktopAdOverlay", OVERLAY_TEMPLATE);
        State::Deliver(state,
                       [placement](State& showing) { showing.RaiseFailure(&AdEvents::onAdVideoFailure, placement); });
        return;
    }
    node->KeepAcrossScenes();
    // Stored before Begin, whose callback clears it.
    state->overlay = overlay;
    State::Deliver(state, [placement](State& showing) { showing.Raise(&AdEvents::onAdVideoStart, placement); });
    overlay->Begin([weak = std::weak_ptr(state), placement](bool rewarded) {
        // Cleared directly rather than through the queue, so the close handler can already show
        // the next ad.
        if (const auto alive = weak.lock())
            alive->overlay = nullptr;
        State::Deliver(weak.lock(), [placement, rewarded](State& ended) {
            // A full countdown raises end, reward and close in that order; an early close raises
            // only the last.
            if (rewarded) {
                ended.Raise(&AdEvents::onAdVideoEnd, placement);
                ended.Raise(&AdEvents::onReward, placement);
            }
            ended.Raise(&AdEvents::onAdVideoClose, placement);
        });
    });
}

std::unique_ptr<AdService> AdService::Create()
{
    return std::make_unique<DesktopAdService>();
}

} // namespace ringpath::sdk
