#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace ringpath::engine {
class Node;
class RectTransform;
} // namespace ringpath::engine

namespace ringpath::game {

/// Keeps a child rectangle, a glow or a marker, at the end of a horizontal fill: the work of the two fill followers.
class FillEnd {
public:
    /// What a follower keeps between frames.
    struct State {
        OptionalRef<RectTransform> highLightChild;
        float lastAmount = -1;
    };

    /// Strictly between these a fill has an end to show.
    static bool HasEnd(float amount) { return amount > 0.001f && amount < 0.999f; }

    /// Places the child for `amount` of a bar `coveredWidth` wide, making it first if need be. Unchanged amounts touch
    /// nothing.
    static void Follow(Node& owner, State& state, std::string_view childName, float amount, float width,
                       float coveredWidth);
    /// The direct child of that name, or a new one on the right edge at full height.
    static void BuiltChild(Node& owner, State& state, std::string_view childName, float width);
};

} // namespace ringpath::game
