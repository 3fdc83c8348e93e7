#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

#include <span>
#include <vector>

namespace ringpath::engine {

class Camera;
class DrawList;

/// Lines for developers, in the world, drawn over it as the camera sees it and under the interface. A line lasts a
/// time of the game's clock, or else until the next frame begins, so that a picture taken between frames has it.
class DebugLines final : public Object {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
        /// On the game's clock; a line that was to last no time goes when the next frame begins.
        double until = 0;
    };

    static constexpr float pixelWidth = 2;

    DebugLines();

    static void Add(Vector3 from, Vector3 to, Color color, float duration = 0);
    static std::span<const Line> Lines();
    void Draw(DrawList& list, const Camera& camera) const;

private:
    void Prune();

    std::vector<Line> lines;
};

} // namespace ringpath::engine
