/*
 * Gathers the nodes behind ray hits, and creates, resets, names and aligns nodes in the scene
 * tree.
 */
#include "framework/rays/OtherToolTransforms.h"

namespace ringpath::framework::OtherTool {

std::vector<Ref<Node>> GetRaycastHitsTransform(std::span<const RaycastHit> hits)
{
    std::vector<Ref<Node>> nodes;
    nodes.reserve(hits.size());
    for (const RaycastHit& hit : hits)
        nodes.emplace_back(hit.collider->GetNode());
    return nodes;
}

void ResetToLocalDefaultTransform(Node& transform)
{
    transform.SetLocalPosition({});
    transform.SetLocalScale(1);
    transform.SetLocalRotation({});
}

Ref<Node> AddChild(Ref<Node> parent, std::string name)
{
    const Ref<Node> child = Node::Create(std::move(name), parent);
    // Clears the placement explicitly, so the result does not depend on how creation under a
    // parent sets it.
    ResetToLocalDefaultTransform(*child);
    return child;
}

std::string GetPath(Ref<Node> tr)
{
    return tr ? tr->Path() : "";
}

void CopyFrom(Node& sender, const Node& source)
{
    // The parent must change first: local values are relative to it, and the world placement kept
    // here is overwritten by the three calls that follow.
    sender.SetParent(source.Parent(), Keep::World);
    sender.SetLocalPosition(source.LocalPosition());
    sender.SetLocalRotation(source.LocalRotation());
    sender.SetLocalScale(source.LocalScale());
}

} // namespace ringpath::framework::OtherTool
