#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ringpath::framework {

/// Runs timed actions for code that has no per-frame call of its own: after a delay, on a following frame, or for a
/// length of time with a progress from 0 to 1. The scene's instance drops what is pending when its scene ends; the
/// other is kept across scenes. Both are made on demand.
class UpdateEx : public Component {
public:
    enum class UpdateType { Default = 0, Late = 1, Fixed = 2 };
    enum class TimeType { Default = 0, Unscaled = 1 };
    enum class InstanceType { Default = 0, DontDestroy = 1 };

    class UpdateNode;

    /// A request. `Add` schedules a copy of it.
    class Node {
    public:
        float delay = 0;
        /// How long it runs once started.
        float timeLength = 0;
        /// Least time between two calls of `updateAction`.
        float updateInterval = 0;
        Action beforeAction;
        /// Given the progress, 0 to 1.
        Callback<void(float)> updateAction;
        Action afterAction;
        UpdateType updateType = UpdateType::Default;
        InstanceType instanceType = InstanceType::Default;
        TimeType timeType = TimeType::Default;

        void SetUpdateNode(std::shared_ptr<UpdateNode> scheduled) { updateNode = scheduled; }
        std::shared_ptr<UpdateNode> GetUpdateNode() const { return updateNode.lock(); }

    private:
        std::weak_ptr<UpdateNode> updateNode;
    };

    /// A scheduled request.
    class UpdateNode : public Node {
    public:
        /// The clock when it was added.
        float timeOnAdd = -1;
        bool hasCallBeforeAction = false;
        bool hasCallAfterAction = false;
        float lastUpdateTime = -9999;
        /// Empty when it belongs to no team.
        std::string teamName;

        /// True when it is finished.
        bool Step(float now);
    };

    static std::shared_ptr<UpdateNode> Add(Node& node);
    static std::shared_ptr<UpdateNode> Add(Node& node, std::string teamName);

    /// Runs the action once, at the first pass at which `delay` seconds of the clock have passed since now.
    static std::shared_ptr<UpdateNode> DelayRun(float delay, Action action, UpdateType updateType = UpdateType::Default,
                                                TimeType timeType = TimeType::Default,
                                                InstanceType instanceType = InstanceType::Default);
    static std::shared_ptr<UpdateNode> DelayRun(float delay, Action action, std::string teamName,
                                                UpdateType updateType = UpdateType::Default,
                                                TimeType timeType = TimeType::Default,
                                                InstanceType instanceType = InstanceType::Default);
    /// On the next pass, never on the pass under way. On game time it waits while the game is paused.
    static void NextFrameRun(Action action, UpdateType updateType = UpdateType::Default,
                             TimeType timeType = TimeType::Default, InstanceType instanceType = InstanceType::Default);

    // These two look only at the scene's instance.
    static void RemoveNode(const std::shared_ptr<UpdateNode>& node, bool callAfterAction, bool callLastUpdateAction);
    /// An empty name stands for the nodes of no team.
    static void RemoveTeamNodes(std::string_view teamName, bool callAfterAction, bool callLastUpdateAction);

    /// Makes both instances, unless the application is quitting.
    static void CreateIns();

private:
    using List = std::vector<std::shared_ptr<UpdateNode>>;

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;
    void OnQuit() override;

    /// None once the application is quitting.
    static Ref<UpdateEx> Instance(InstanceType type, bool* made = nullptr);
    static void RefreshClocks();
    static void Walk(List& list);

    std::array<List, 3> updateNodeList;
    /// Set only on the instance kept across scenes, whose end means that the application is quitting.
    Action onDestroy;

    RINGPATH_FIELDS(UpdateEx, Component)
};

} // namespace ringpath::framework
