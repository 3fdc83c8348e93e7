#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

#include <span>
#include <string>
#include <vector>

// The framework's small tools for placing nodes in the tree.
namespace ringpath::framework::OtherTool {

/// The node of each hit's collider, in order.
std::vector<Ref<Node>> GetRaycastHitsTransform(std::span<const RaycastHit> hits);

/// Local position 0, scale 1 and no turn, as when a pooled object is taken into use under its pool's root.
void ResetToLocalDefaultTransform(Node& transform);
/// A new empty node under the parent, at its origin and neither turned nor scaled against it.
Ref<Node> AddChild(Ref<Node> parent, std::string name);
/// The names from the top down, joined by slashes; "" for none.
std::string GetPath(Ref<Node> tr);
/// Moves the sender beside the source, keeping its place in the world, then gives it the source's local placement.
void CopyFrom(Node& sender, const Node& source);

} // namespace ringpath::framework::OtherTool
