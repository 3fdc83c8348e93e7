#include "framework/component/QorBehaviour.h"

#include "framework/component/ComponentsPackage.h"

namespace ringpath::framework {

RINGPATH_REGISTER(QorBehaviour)

QorBehaviour::QorBehaviour() = default;
QorBehaviour::~QorBehaviour() = default;

Ref<ComponentsPackage> QorBehaviour::Components() const
{
    if (!components)
        components = ComponentsPackage::CreateComponentsPackage(GetNode());
    return components.get();
}

} // namespace ringpath::framework
