/*
 * Reaches a node's package through a component kept on that node, so repeated calls find the same
 * one.
 */
#include "framework/component/SimpleQorBehaviour.h"

namespace ringpath::framework {

RINGPATH_REGISTER(SimpleQorBehaviour)

Ref<ComponentsPackage> SimpleQorBehaviourEx::Components(Ref<Node> node)
{
    return node->GetOrAdd<SimpleQorBehaviour>()->components();
}

Ref<ComponentsPackage> SimpleQorBehaviourEx::Components(Ref<Component> component)
{
    return Components(component->GetNode());
}

} // namespace ringpath::framework
