/*
 * Keeps requests in three lists per instance, one for each kind of engine pass, and steps through
 * the matching list in that pass. `Add` copies the request into a shared `UpdateNode` stamped with
 * a cached clock; `Walk` then calls `Step` with the live clock and erases a node that reports
 * itself finished. The instances, the cached clocks and the quitting flag are shared through
 * `Store`. `OnUpdate` refreshes the cached clocks, so a delay is normally counted from the latest
 * per-frame pass, not from the exact moment of the call.
 */
#include "framework/timing/UpdateEx.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace ringpath::framework {
namespace {

/// What all instances share.
struct Schedulers {
    Ref<UpdateEx> sceneInstance;
    Ref<UpdateEx> keptInstance;
    // Once true it stays true here. `Instance` then makes no new scheduler, but still hands out
    // one that exists.
    bool isApplicationQuit = false;
    /// The clocks as of the latest per-frame pass of any instance.
    float timeDotTimeCache = 0;
    float timeDotUnscaledTimeCache = 0;
};

Schedulers& Shared()
{
    return Store::Get<Schedulers>();
}

float Clock(UpdateEx::TimeType type)
{
    return type == UpdateEx::TimeType::Unscaled ? Time::UnscaledNow() : Time::Now();
}

/// An action's error is logged, and the node goes on.
template <class Call>
void Guard(Call call, bool withTrace)
{
    try {
        call();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Log::Error(withTrace ? MessageOf(error) + "\n" + TraceOf(error) : MessageOf(error));
    }
}

} // namespace

RINGPATH_REGISTER(UpdateEx)

bool UpdateEx::UpdateNode::Step(float now)
{
    // With `timeOnAdd` 10, `delay` 2 and `timeLength` 4, the node starts at the first pass at 12
    // or later, reports 0.25 at 13 and finishes at 16 or later.
    if (now >= timeOnAdd + delay) {
        if (!hasCallBeforeAction) {
            hasCallBeforeAction = true;
            Guard(beforeAction, false);
        }
        // Strictly greater, so with an interval of 0 a second pass at an unmoved clock makes no
        // call. The start value of -9999 makes the first call due at once.
        if (updateAction && now - lastUpdateTime > updateInterval) {
            lastUpdateTime = now;
            // A length of practically 0 counts as complete, which also avoids dividing by it.
            const float progress =
                std::abs(timeLength) <= 0.001f ? 1 : std::clamp((now - timeOnAdd - delay) / timeLength, 0.0f, 1.0f);
            Guard([&] { updateAction(progress); }, false);
        }
    }
    // Tested apart from the start, so a node without length can start, report 1 and finish in a
    // single pass.
    if (now < timeOnAdd + delay + timeLength)
        return false;
    if (!hasCallAfterAction) {
        hasCallAfterAction = true;
        Guard(afterAction, true);
    }
    // A caller may hold the finished node for long; dropping the actions lets go of what they
    // captured.
    beforeAction = nullptr;
    updateAction = nullptr;
    afterAction = nullptr;
    return true;
}

std::shared_ptr<UpdateEx::UpdateNode> UpdateEx::Add(Node& node)
{
    auto scheduled = std::make_shared<UpdateNode>();
    // Only the request part is assigned, so the run state keeps its fresh defaults and later edits
    // to the request do not reach the scheduled copy.
    static_cast<Node&>(*scheduled) = node;
    node.SetUpdateNode(scheduled);

    // An instance made just now has never run a pass, so its clocks would be those of an earlier scene.
    bool made = false;
    const Ref<UpdateEx> instance = Instance(node.instanceType, &made);
    if (made)
        RefreshClocks();
    scheduled->timeOnAdd =
        node.timeType == TimeType::Unscaled ? Shared().timeDotUnscaledTimeCache : Shared().timeDotTimeCache;
    // While quitting there may be no instance. The caller still gets a node, but no list holds it
    // and its actions do not run.
    if (instance)
        instance->updateNodeList[static_cast<int>(node.updateType)].push_back(scheduled);
    return scheduled;
}

std::shared_ptr<UpdateEx::UpdateNode> UpdateEx::Add(Node& node, std::string teamName)
{
    std::shared_ptr<UpdateNode> scheduled = Add(node);
    scheduled->teamName = std::move(teamName);
    return scheduled;
}

std::shared_ptr<UpdateEx::UpdateNode> UpdateEx::DelayRun(float delay, Action action, UpdateType updateType,
                                                         TimeType timeType, InstanceType instanceType)
{
    return DelayRun(delay, std::move(action), std::string(), updateType, timeType, instanceType);
}

std::shared_ptr<UpdateEx::UpdateNode> UpdateEx::DelayRun(float delay, Action action, std::string teamName,
                                                         UpdateType updateType, TimeType timeType,
                                                         InstanceType instanceType)
{
    Node node;
    node.delay = delay;
    node.afterAction = std::move(action);
    node.updateType = updateType;
    node.timeType = timeType;
    node.instanceType = instanceType;
    return Add(node, std::move(teamName));
}

void UpdateEx::NextFrameRun(Action action, UpdateType updateType, TimeType timeType, InstanceType instanceType)
{
    // A walk also visits nodes appended to its list meanwhile. With a delay of 0 such a node would
    // be due at once; the 0.001 seconds hold it back while the clock has not moved.
    DelayRun(0.001f, std::move(action), updateType, timeType, instanceType);
}

void UpdateEx::RemoveNode(const std::shared_ptr<UpdateNode>& node, bool callAfterAction, bool callLastUpdateAction)
{
    // Read directly rather than through `Instance`, so that a removal does not make a scheduler.
    const Ref<UpdateEx> instance = Shared().sceneInstance;
    if (!instance || !node)
        return;
    List& list = instance->updateNodeList[static_cast<int>(node->updateType)];
    // A node that has finished or was removed before is ignored, and neither of its actions is
    // called.
    if (std::ranges::find(list, node) == list.end())
        return;
    if (callLastUpdateAction && node->updateAction)
        node->updateAction(1);
    if (callAfterAction && node->afterAction)
        node->afterAction();
    // An action may itself have removed it.
    if (const auto place = std::ranges::find(list, node); place != list.end())
        list.erase(place);
}

void UpdateEx::RemoveTeamNodes(std::string_view teamName, bool callAfterAction, bool callLastUpdateAction)
{
    const Ref<UpdateEx> instance = Instance(InstanceType::Default);
    if (!instance)
        return;
    for (List& list : instance->updateNodeList)
        for (int index = static_cast<int>(list.size()) - 1; index >= 0; --index) {
            // Actions called below may shorten the list by more than one entry, so the index is
            // checked again and counts down until it is valid.
            if (index >= static_cast<int>(list.size()))
                continue;
            // A copy of the pointer, not a reference into the list, keeps the node alive while its
            // actions change that list.
            const std::shared_ptr<UpdateNode> node = list[index];
            if (node->teamName != teamName)
                continue;
            if (callLastUpdateAction && node->updateAction)
                node->updateAction(1);
            if (callAfterAction && node->afterAction)
                node->afterAction();
            // Erased by value, since the actions may have shifted or already removed it.
            std::erase(list, node);
        }
}

void UpdateEx::CreateIns()
{
    Instance(InstanceType::Default);
    Instance(InstanceType::DontDestroy);
}

Ref<UpdateEx> UpdateEx::Instance(InstanceType type, bool* made)
{
    Schedulers& shared = Shared();
    // A reference into the shared state, so the assignment below stores the new instance there.
    Ref<UpdateEx>& instance = type == InstanceType::DontDestroy ? shared.keptInstance : shared.sceneInstance;
    if (instance || shared.isApplicationQuit)
        return instance;
    const bool isKept = type == InstanceType::DontDestroy;
    const Ref<engine::Node> node =
        engine::Node::Create(isKept ? "Dont Destroy UpdateEx Instance" : "Default UpdateEx Instance");
    if (isKept)
        node->KeepAcrossScenes();
    instance = node->Add<UpdateEx>();
    if (isKept)
        instance->onDestroy = [] { Shared().isApplicationQuit = true; };
    if (made)
        *made = true;
    return instance;
}

void UpdateEx::RefreshClocks()
{
    Shared().timeDotTimeCache = Time::Now();
    Shared().timeDotUnscaledTimeCache = Time::UnscaledNow();
}

void UpdateEx::Walk(List& list)
{
    // Nodes added during the walk are visited in it too.
    for (std::size_t index = 0; index < list.size();) {
        const std::shared_ptr<UpdateNode> node = list[index];
        // An action run by `Step` may have altered this list. The slot is compared again before
        // erasing, or another node could be dropped in its place.
        if (node->Step(Clock(node->timeType)) && index < list.size() && list[index] == node)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        else
            ++index;
    }
}

void UpdateEx::OnUpdate()
{
    // Refreshed before the walk, so that nodes added by its actions are stamped with this pass's
    // time.
    RefreshClocks();
    Walk(updateNodeList[static_cast<int>(UpdateType::Default)]);
}

void UpdateEx::OnLateUpdate()
{
    Walk(updateNodeList[static_cast<int>(UpdateType::Late)]);
}

void UpdateEx::OnFixedUpdate()
{
    Walk(updateNodeList[static_cast<int>(UpdateType::Fixed)]);
}

void UpdateEx::OnDestroy()
{
    // At shutdown the shared state may already be gone.
    if (Store::Find<Schedulers>())
        onDestroy();
}

void UpdateEx::OnQuit()
{
    if (Schedulers* shared = Store::Find<Schedulers>())
        shared->isApplicationQuit = true;
}

} // namespace ringpath::framework
