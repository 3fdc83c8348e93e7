/*
 * Moves and zooms the scene's camera. While following is on, each late update eases the camera
 * towards its target plus an offset. The start of a battle stops the following and sets the battle
 * size, and its end reverses both. A shake runs as a tween on the same camera node, so it has to
 * remember and restore the position it started from.
 */
#include "game/presentation/camera/CameraManager.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Store.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldPass.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/combat/BattleController.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"

namespace ringpath::game {
namespace {

struct CameraSingleton {
    Ref<CameraManager> instance;
};

} // namespace

RINGPATH_REGISTER(CameraManager)

Ref<CameraManager> CameraManager::singleton()
{
    Ref<CameraManager>& instance = Store::Get<CameraSingleton>().instance;
    if (!instance)
        instance = World::Find<CameraManager>(Search::IncludeInactive);
    return instance;
}

void CameraManager::OnCreate()
{
    Store::Get<CameraSingleton>().instance = this;
    GameContent::battleContent().UOnCreateBattle.Add(this, &CameraManager::OnBattleStart);
    GameContent::battleContent().UOnEndBattle.Add(this, &CameraManager::OnBattleEnd);
}

void CameraManager::OnDestroy()
{
    // Clears the entry only if it still points here, so that destroying an old manager does not
    // drop a newer one.
    if (CameraSingleton* stored = Store::Find<CameraSingleton>(); stored && stored->instance == this)
        stored->instance = nullptr;
    GameContent::battleContent().UOnCreateBattle.Remove(this, &CameraManager::OnBattleStart);
    GameContent::battleContent().UOnEndBattle.Remove(this, &CameraManager::OnBattleEnd);
}

void CameraManager::OnStart()
{
    if (!camera)
        camera = Camera::Main();
    RasterizeBattleAhead();
    SetSize(exploreSize);
}

// Sets the battle size for the length of the call, because the pass works from the camera it is
// given, and then puts the previous size back.
void CameraManager::RasterizeBattleAhead()
{
    const Ref<BattleController> battles = World::Find<BattleController>(Search::IncludeInactive);
    if (!camera || !battles)
        return;
    const float size = camera->size;
    SetSize(battleSize);
    WorldPass::RasterizeAhead(*battles->GetNode(), *camera);
    SetSize(size);
}

void CameraManager::SetSize(float size)
{
    if (camera)
        camera->size = size;
}

void CameraManager::OnBattleStart(GameContext&)
{
    _isFollowing = false;
    SetSize(battleSize);
}

void CameraManager::OnBattleEnd(GameContext&)
{
    _isFollowing = true;
    SetSize(exploreSize);
}

void CameraManager::OnHeroCreate(GameContext&, Ref<Hero> hero, Vector2Int)
{
    SetFollowTarget(hero->GetNode());
    Log::Info("📷 CameraManager: 英雄创建，设置跟随目标");
}

void CameraManager::OnLateUpdate()
{
    if (!_isFollowing || !_followTarget || !camera)
        return;
    const Ref<Node> node = camera->GetNode();
    const Vector3 position = node->Position();
    // The share of the remaining distance covered in this frame: a speed of 5 and a frame of 0.02
    // s give 0.1. The clamp keeps a long frame from overshooting the target.
    const float t = Clamp01(followSpeed * Time::Delta());
    node->SetPosition(position + (_followTarget->Position() + offset - position) * t);
}

void CameraManager::Shake(float duration, float strength, int vibrato)
{
    if (!camera)
        return;
    const Ref<Node> node = camera->GetNode();
    // A killed shake leaves the camera displaced. Without going back to the old origin first, that
    // displacement would be recorded as the new origin, and repeated shakes would make the camera
    // drift.
    if (_shakeTweener.IsPlaying()) {
        _shakeTweener.Kill();
        node->SetLocalPosition(shakeOrigin);
    }
    shakeOrigin = node->LocalPosition();
    _shakeTweener = Tweens::ShakePosition(node, Vector3(strength), duration, vibrato, 90)
                        .Unscaled()
                        .OnComplete(this, &CameraManager::OnShakeComplete);
}

void CameraManager::OnShakeComplete()
{
    // Puts the camera exactly on its target, without the easing. With no target it stays where the
    // tween left it.
    if (_followTarget && camera)
        camera->GetNode()->SetPosition(_followTarget->Position() + offset);
}

} // namespace ringpath::game
