#pragma once

#include "engine/core/Math.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace ringpath::game {

/// Tilts one sprite of a map block along the hero's step and lets it spring back, so that grass, bushes and boxes
/// react when the hero arrives.
class FoliageSway : public Component {
public:
    /// Degrees.
    float maxRotation = 12;
    /// Seconds to tilt out.
    float swayDuration = 0.15f;
    /// Seconds to spring back.
    float bounceDuration = 0.4f;
    /// The spring-back's amplitude: the larger, the bouncier.
    float elasticity = 0.8f;
    /// Degrees of jitter, plus or minus.
    float rotationRandomness = 3;
    /// Seconds of jitter on each duration, plus or minus.
    float durationRandomness = 0.05f;

    bool IsPlaying() const;
    /// Without jitter.
    float TotalDuration() const { return swayDuration + bounceDuration; }
    /// Restarts from the rest rotation; a zero step does nothing.
    void TriggerSway(Vector2 direction);
    /// Along the step between two grid coordinates.
    void TriggerSwayFromPath(Vector2Int prevCoord, Vector2Int currentCoord);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void StopAndRestore();

    Quaternion _originalRotation{1, 0, 0, 0};
    Sequence _currentTween;

    RINGPATH_FIELDS(FoliageSway, Component, maxRotation, swayDuration, bounceDuration, elasticity, rotationRandomness,
                    durationRandomness)
};

} // namespace ringpath::game
