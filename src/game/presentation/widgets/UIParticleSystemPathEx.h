#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace ringpath::game {

/// Runs its node round the border of its parent's rectangle, at `speed` units a second on game time: along the
/// bottom to the right, up, along the top to the left and down, starting at `lengthOffsetRatio` of a lap.
class UIParticleSystemPathEx : public Component {
public:
    float speed = 100;
    /// How far it has gone on this lap and the next.
    float length = 0;
    Vector2 centerOffset{0};
    Vector2 sizeOffset{0};
    float lengthOffsetRatio = 0;

private:
    void OnUpdate() override;

    RINGPATH_FIELDS(UIParticleSystemPathEx, Component, speed, length, centerOffset, sizeOffset, lengthOffsetRatio)
};

} // namespace ringpath::game
