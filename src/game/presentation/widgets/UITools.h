#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace ringpath::engine {
class Button;
class Image;
class RectTransform;
} // namespace ringpath::engine

namespace ringpath::game {

/// Small tools for the screens' images, rectangles and buttons.
class UITools {
public:
    /// Gives the image its sprite's own size and pivot.
    static void ResetImageToSpriteDefault(Ref<Image> image);
    /// Left and bottom edges inside, right and top outside.
    static bool IsMouseOverRectTransform(Ref<RectTransform> rect, Vector2 mousePosition);
    /// The listeners added in code; what the template binds stays.
    static Ref<Button> RemoveAllListeners(Ref<Button> button);
};

} // namespace ringpath::game
