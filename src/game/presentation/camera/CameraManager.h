#pragma once

#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "framework/component/QorBehaviour.h"

namespace ringpath::engine {
class Camera;
class SpriteRenderer;
} // namespace ringpath::engine

namespace ringpath::game {

class GameContext;
class Hero;

/// Owns a scene's orthographic game camera: its size for exploring and for battles, an optional smoothed follow, and
/// short shakes when hits land. Screens reach the camera through it to place widgets over bodies.
class CameraManager : public framework::QorBehaviour {
public:
    /// The stored instance, or else the scene's; none when the scene has no camera manager.
    static Ref<CameraManager> singleton();

    void OnBattleStart(GameContext& ctx);
    void OnBattleEnd(GameContext& ctx);
    void SetFollowTarget(Ref<Node> target) { _followTarget = target; }
    void SetFollowing(bool follow) { _isFollowing = follow; }
    void OnHeroCreate(GameContext& ctx, Ref<Hero> hero, Vector2Int coord);

    /// Runs on real time. A shake that is still running is ended first, with the camera back where it began.
    void Shake(float duration, float strength, int vibrato);
    void ShakeLight() { Shake(0.08f, 0.015f, 10); }
    void ShakeMedium() { Shake(0.1f, 0.03f, 12); }
    void ShakeHeavy() { Shake(0.15f, 0.06f, 15); }
    /// The battle's art, as the battle's camera will show it: while the scene is still arriving, and again when the
    /// place of the battles changes.
    void RasterizeBattleAhead();

    OptionalRef<Camera> camera;
    /// Not read by the game.
    OptionalRef<SpriteRenderer> targetSprite;
    /// How fast the follow closes in, a second.
    float followSpeed = 5;
    /// Where the camera stands from the followed target.
    Vector3 offset{0, 10, -10};
    float exploreSize = 7;
    float battleSize = 5;

protected:
    int ExecutionOrder() const override { return 1; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void SetSize(float size);
    void OnShakeComplete();

    Ref<Node> _followTarget;
    bool _isFollowing = true;
    Tween _shakeTweener;
    /// Where the running shake began, in the camera's local space.
    Vector3 shakeOrigin{0};

    RINGPATH_FIELDS(CameraManager, framework::QorBehaviour, camera, targetSprite, followSpeed, offset, exploreSize,
                    battleSize)
};

} // namespace ringpath::game
