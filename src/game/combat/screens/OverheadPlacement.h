#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <limits>
#include <vector>

namespace ringpath::engine {
class Node;
}

namespace ringpath::game {

class Body;

/// Where the battle's overlays draw over the world: the scene camera's screen point of a world position, and the place
/// of a widget that stands a screen distance above a body's head. The health bar, the charge bar and the action's name
/// of one body form a block; when blocks of bodies that stand close would overlap, the ones further back move clear of
/// those in front, up or sideways, and both overlays take the same move.
class OverheadPlacement {
public:
    /// The camera manager's camera, or the main one; the origin when there is neither.
    static Vector3 ToScreen(Vector3 world);
    /// Puts the widget `upOffset` layout units above the body's head, moved with the body's block.
    static void PlaceAboveHead(const Ref<Node>& widget, const Ref<Body>& body, float upOffset);
    /// How far the body's block is moved this frame, in screen pixels; none for a body without a bar.
    static Vector2 Move(const Ref<Body>& body);
    /// The move of each block, in the order given, in screen pixels with y up. From the front of the scene, lowest on
    /// the screen, to the back, each block is brought within the screen's width and then moves the least that clears
    /// every block already laid by `gap` and keeps it there: up over a block, sideways past one, or both, and down
    /// (just under `ceiling`, or under a block) only where no way up keeps its top under `ceiling`. So a body in front
    /// keeps its labels at its head.
    static std::vector<Vector2> Separate(const std::vector<Rect>& blocks, float gap, float screenWidth,
                                         float ceiling = std::numeric_limits<float>::max());
};

} // namespace ringpath::game
