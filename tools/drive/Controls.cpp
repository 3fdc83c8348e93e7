/*
 * Answers what a hit graphic belongs to by climbing its parents to the first node with a
 * switched-on Selectable, the test shared by the other two questions.
 */
#include "drive/Controls.h"

#include "engine/ui/controls/Selectable.h"

namespace ringpath::drive {
namespace {

const Selectable* SelectableOf(const Node& node)
{
    const Selectable* selectable = node.GetPointer<Selectable>();
    return selectable && selectable->IsEnabled() ? selectable : nullptr;
}

} // namespace

Ref<Node> Controls::Of(const Graphic& hit)
{
    for (Node* each = hit.GetNode(); each; each = each->ParentPointer())
        if (SelectableOf(*each))
            return each;
    // Not a control, so callers ask IsControl before they judge it.
    return hit.GetNode();
}

bool Controls::IsControl(const Node& node)
{
    return SelectableOf(node) != nullptr;
}

bool Controls::IsInteractable(const Node& node)
{
    const Selectable* selectable = SelectableOf(node);
    return selectable && selectable->IsActive() && selectable->IsInteractable();
}

} // namespace ringpath::drive
