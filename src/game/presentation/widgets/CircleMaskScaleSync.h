#pragma once

#include "engine/scene/Component.h"

namespace ringpath::engine {
class WorldRenderer;
}

namespace ringpath::game {

/// Tells its renderer the node's world scale, as "_ObjectScaleX" and "_ObjectScaleY", so that a round mask stays round
/// on a stretched object.
class CircleMaskScaleSync : public Component {
private:
    void OnUpdate() override;

    Ref<WorldRenderer> targetRenderer;

    RINGPATH_FIELDS(CircleMaskScaleSync, Component)
};

} // namespace ringpath::game
