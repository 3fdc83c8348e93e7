/*
 * Builds the package lazily from the component's node, then lends out the same one.
 */
#include "framework/component/QorBehaviour.h"

#include "framework/component/ComponentsPackage.h"

namespace ringpath::framework {

RINGPATH_REGISTER(QorBehaviour)

QorBehaviour::QorBehaviour() = default;
// Defined here, where `ComponentsPackage` is complete, as `unique_ptr` needs to delete it.
QorBehaviour::~QorBehaviour() = default;

Ref<ComponentsPackage> QorBehaviour::components() const
{
    if (!package)
        package = ComponentsPackage::CreateComponentsPackage(GetNode());
    return package.get();
}

} // namespace ringpath::framework
