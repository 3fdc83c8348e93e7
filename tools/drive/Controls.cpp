#include "drive/Controls.h"

#include "engine/ui/Group.h"

namespace ringpath::drive {

Ref<Node> Controls::Of(const Graphic& hit)
{
    return hit.GetNode();
}

bool Controls::IsControl(const Node& node)
{
    const Graphic* graphic = node.GetPointer<Graphic>();
    return graphic && graphic->IsEnabled() && graphic->IsPointerTarget();
}

bool Controls::IsInteractable(const Node& node)
{
    return node.IsActive() && IsControl(node) && Group::IsInteractableAt(node);
}

} // namespace ringpath::drive
