#pragma once

#include "engine/core/Store.h"
#include "engine/core/Vector.h"

namespace ringpath::engine {

/// The game's portrait area in pixels, without the bars at a window's sides. Its origin is the bottom left corner.
class Screen {
public:
    /// Screens are laid out at this size, and the area always has its shape.
    static constexpr Vector2 layoutSize{1080, 1920};

    static Vector2Int Size() { return Store::Get<State>().size; }
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static Rect Area() { return Rect::FromCorners({}, Size()); }

    /// For the window and for tests. Each side is at least one pixel.
    static void SetSize(Vector2Int size) { Store::Get<State>().size = glm::max(size, 1); }

private:
    struct State {
        Vector2Int size{540, 960};
    };
};

} // namespace ringpath::engine
