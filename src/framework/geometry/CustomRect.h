#pragma once

#include "engine/scene/Component.h"

namespace ringpath::framework {

/// A rectangle drawn in its node's own space, which can be read in the world's.
class CustomRect final : public Component {
public:
    /// Its corner is the world point of the local corner; its size is the local size turned and scaled by the node.
    Rect worldRect() const;

    Rect localRect{0, 0, 1, 1};

private:
    RINGPATH_FIELDS(CustomRect, Component, localRect)
};

} // namespace ringpath::framework
