#pragma once

#include "engine/scene/Component.h"

namespace ringpath::framework {

class ComponentsPackage;

/// The base of components that often read their node's other components.
class QorBehaviour : public Component {
public:
    QorBehaviour();
    ~QorBehaviour() override;

    /// Made on first use and kept for this component's life. A copy of the component starts without one.
    Ref<ComponentsPackage> components() const;

private:
    mutable std::unique_ptr<ComponentsPackage> package;

    RINGPATH_FIELDS(QorBehaviour, Component)
};

} // namespace ringpath::framework
