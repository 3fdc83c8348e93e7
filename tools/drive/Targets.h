#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace ringpath::drive {

/// Where a script points: at a node, which it names, gives the path of or quotes the text of, or at a point.
struct Target {
    /// None for a point.
    Ref<Node> node;
    /// In screen pixels: the centre of what is seen of the node.
    Vector2 point;
};

/// Finds what a script's words point at, in the 1080 x 1920 layout with its origin at the top left, as in a shot.
/// Only what a player could see counts: an active node of some size on the screen, not clipped away nor faded out.
class Targets {
public:
    /// A quoted word is a text, "X,Y" a point, a word with a slash the end of a path, and any other a name. Of several
    /// visible nodes, the first in the tree is taken.
    static std::optional<Target> Find(const std::string& word);
    /// What of it can be seen, in screen pixels; empty when nothing.
    static Rect VisibleRect(const Node& node);
    /// Whether `above` is drawn after `below`, so that it covers it where they overlap.
    static bool IsDrawnOver(const Node& above, const Node& below);
    /// The visible controls and texts, a line each.
    static std::vector<std::string> Tree();

    static Vector2 ToScreen(Vector2 layoutPoint);
    static Rect ToLayout(const Rect& screenRect);
    static bool IsQuoted(const std::string& word);
};

} // namespace ringpath::drive
