/*
 * Plays a short tilt and elastic return on the node when a step is reported. The rotation found at
 * creation is the rest pose: each sway starts from it and returns to it, and disabling the
 * component restores it.
 */
#include "game/exploration/blocks/FoliageSway.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace ringpath::game {

RINGPATH_REGISTER(FoliageSway)

void FoliageSway::OnCreate()
{
    _originalRotation = GetNode()->LocalRotation();
}

void FoliageSway::OnDisable()
{
    StopAndRestore();
}

bool FoliageSway::IsPlaying() const
{
    return _currentTween.IsPlaying();
}

void FoliageSway::StopAndRestore()
{
    // The tween is killed first, otherwise it could overwrite the restored rotation. Starting over
    // from rest also keeps quick repeated steps from adding up their tilts.
    _currentTween.Kill();
    GetNode()->SetLocalRotation(_originalRotation);
}

void FoliageSway::TriggerSwayFromPath(Vector2Int prevCoord, Vector2Int currentCoord)
{
    TriggerSway(
        Vector2(static_cast<float>(currentCoord.x - prevCoord.x), static_cast<float>(currentCoord.y - prevCoord.y)));
}

void FoliageSway::TriggerSway(Vector2 direction)
{
    if (direction.x * direction.x + direction.y * direction.y < 1e-10f)
        return;
    StopAndRestore();

    float tilt = 0;
    // Horizontal movement wins on diagonals. With the default 12 degrees, a step of +x tilts by 12
    // and -x by -12; +y gives -9.6 and -y gives 9.6.
    if (std::abs(direction.x) > 0.1f)
        tilt = direction.x >= 0 ? maxRotation : -maxRotation;
    else if (std::abs(direction.y) > 0.1f)
        tilt = maxRotation * (direction.y >= 0 ? 1.f : -1.f) * -0.8f;

    Random& random = Rng::Cosmetic();
    const float tiltJitter = random.Range(-rotationRandomness, rotationRandomness);
    const float swayJitter = random.Range(-durationRandomness, durationRandomness);
    const float bounceJitter = random.Range(-durationRandomness, durationRandomness);

    const Vector3 rest = ToEuler(_originalRotation);
    // Jitter applies to the tilted pose alone, so the return ends exactly at rest. By default a
    // tilt of 12 becomes 9 to 15 degrees.
    const Vector3 tilted(rest.x, rest.y, rest.z + tilt + tiltJitter);
    _currentTween =
        Sequence(this)
            .Append(Tweens::LocalRotate(GetNode(), tilted, swayDuration + swayJitter).SetEase(Ease::OutQuad))
            .Append(Tweens::LocalRotate(GetNode(), rest, bounceDuration + bounceJitter)
                        .SetEase(Ease::OutElastic, elasticity));
}

} // namespace ringpath::game
