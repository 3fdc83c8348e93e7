/*
 * Combines the enabled groups from a node up to the root. Alphas multiply, while each of the two
 * switches holds only if no group on the way turns it off.
 */
#include "engine/ui/Group.h"

namespace ringpath::engine {
namespace {

template <class Value, class Combine>
Value Inherited(const Node& node, Value (Group::*property)() const, Combine combine)
{
    // This is 1 or true, which changes nothing, so a node without groups gets full alpha. Two
    // groups at 0.5 give 0.25.
    Value value{1};
    for (const Node* each = &node; each; each = each->ParentPointer())
        if (const Group* group = EnabledOn<Group>(*each))
            value = combine(value, (group->*property)());
    return value;
}

} // namespace

RINGPATH_REGISTER(Group)

float Group::AlphaAt(const Node& node)
{
    return Inherited(node, &Group::Alpha, std::multiplies());
}

bool Group::IsInteractableAt(const Node& node)
{
    return Inherited(node, &Group::IsInteractable, std::logical_and());
}

bool Group::BlocksPointerAt(const Node& node)
{
    return Inherited(node, &Group::BlocksPointer, std::logical_and());
}

} // namespace ringpath::engine
