#pragma once

#include "engine/ui/UiComponent.h"

namespace ringpath::engine {

/// Whatever lies below its node is seen, and catches the pointer, only inside this rectangle.
class ClipRect final : public UiComponent {
public:
    Rect ScreenRect() const;

private:
    Insets padding;

    RINGPATH_FIELDS(ClipRect, UiComponent, padding)
};

} // namespace ringpath::engine
