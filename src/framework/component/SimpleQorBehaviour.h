#pragma once

#include "engine/async/Task.h"
#include "framework/component/ComponentsPackage.h"
#include "framework/component/QorBehaviour.h"

namespace ringpath::framework {

/// Does nothing but hold its node's shared package.
class SimpleQorBehaviour : public QorBehaviour {
    RINGPATH_FIELDS(SimpleQorBehaviour, QorBehaviour)
};

/// What a `QorBehaviour` offers, for code that is not one.
class SimpleQorBehaviourEx {
public:
    /// The same package for every caller; the first adds a `SimpleQorBehaviour` to the node.
    static Ref<ComponentsPackage> Components(Ref<Node> node);
    static Ref<ComponentsPackage> Components(Ref<Component> component);

    /// Until the task has ended, in whatever way. A routine can await this too.
    template <class T>
    static WaitUntil WaitForTask(TaskOf<T> task)
    {
        return WaitUntil([task] { return task.IsDone(); });
    }
};

} // namespace ringpath::framework
