/*
 * Brings the hero into the scene, plays the hop from tile to tile and opens an enemy's sheet
 * during battle. `OnCreate` builds the body, attaches the `Hero` and then announces it; from there
 * on `Hero::EnterTile` moves that same body, while `OnUpdate` watches the key for the sheet. The
 * hero's current tile is shared between the two tile tasks: entering sets it and leaving only
 * checks it.
 */
#include "game/hero/PlayerController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/combat/BattleController.h"
#include "game/combat/BattleInstance.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/screens/CharacterInfoCanvas.h"
#include "game/exploration/blocks/BlockController.h"
#include "game/exploration/blocks/ItemBox.h"
#include "game/exploration/blocks/MapBlock.h"
#include "game/exploration/camp/EnemyCamp.h"
#include "game/hero/BuildingSceneHeroController.h"
#include "game/hero/Hero.h"
#include "game/hub/BodyContent.h"
#include "game/hub/GameContent.h"
#include "game/hub/GameContext.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/juice/JuicyEffects.h"

#include <cmath>

namespace ringpath::game {

RINGPATH_REGISTER(PlayerController)

void PlayerController::OnCreate()
{
    // Registered before the body is made, so the context already names this controller while the
    // creation command runs, and still does if no body comes back.
    GameContent::Context().playerCtrl = this;
    // The walk's own sounds, the hero's hop first among them, while the scene arrives rather than at the first step.
    SoundManager::LoadAudioSeries("fbx");
    const Ref<Body> body =
        GameContent::Run(GameContent::bodyContent().CreateBody, CreateBodyArgs{HeroBodyName, Character::PlayerCamp});
    if (!body)
        return;
    hero = body->GetNode()->Add<Hero>();
    hero->Init(body);
    if (Scenes::ActiveName() == "Building") {
        body->GetNode()->SetPosition(body->GetNode()->Position() + Vector3(0, BuildingLift, 0));
        GetNode()->GetOrAdd<BuildingSceneHeroController>();
    }
    // Announced last, when the hero is initialised and, in the building scene, already lifted to
    // its place.
    GameContent::Run(GameContent::bodyContent().MOnHeroCreate, hero, firstCoordinate);
}

Task Hero::EnterTile(MapTilePtr next)
{
    // Recorded before the early exit, so the hero's logical position advances even when the tile
    // has no node to hop to.
    currentTile = next;
    if (!next || !next->Instance() || !selfBody)
        co_return;
    const Ref<Node> body = selfBody->GetNode();
    const Vector3 target = next->Instance()->Position();
    const Vector3 from = body->Position();
    // A step with almost no sideways movement keeps the present facing, instead of letting a tiny
    // difference turn the body.
    if (std::abs(target.x - from.x) > 0.01f)
        selfBody->SetFaceRight(target.x > from.x);

    const Vector3 direction = target - from;
    Vector3 landing = target;
    Ref<MapBlock> block;
    // An item box or an enemy camp on the tile moves aside along the step's direction, and the
    // landing point is offset to match. On other blocks the hero lands on the tile's own position.
    if (const Ref<BlockController> blocks = GameContent::Context().blockCtrl;
        blocks && blocks->TryGetMapBlock(next->Coordinate(), block) && block) {
        if (const Ref<ItemBox> box = block.As<ItemBox>()) {
            box->TriggerShiftAnimation(direction);
            landing = MapBlock::GetOffsetLandingPosition(target, direction);
        } else if (const Ref<EnemyCamp> camp = block.As<EnemyCamp>()) {
            camp->ShiftBodies(direction);
            landing = MapBlock::GetOffsetLandingPosition(target, direction);
        }
    }

    // The squash and stretch factors multiply the scale held at the start, and the last tween
    // returns to exactly that scale.
    const Vector3 scale = body->LocalScale();
    const Ref<Node> tile = next->Instance();
    co_await Sequence(body)
        .Append(Tweens::Scale(body, scale * Vector3(1.15f, 0.85f, 1.15f), 0.1f * duration))
        .AppendCallback(this, [] { SoundManager::PlayUISound(SoundName::fbx_jump, 0.5f, 1); })
        .Append(Tweens::Scale(body, scale * Vector3(0.9f, 1.15f, 0.9f), 0.15f * duration))
        .Join(Tweens::Jump(body, landing, 0.5f, 1, 0.6f * duration))
        .Append(Tweens::Scale(body, scale * Vector3(1.2f, 0.8f, 1.2f), 0.08f * duration))
        .AppendCallback(this, [tile] { JuicyEffects::TileSink(tile, 0.05f, 0.15f); })
        .Append(Tweens::Scale(body, scale, 0.15f * duration).SetEase(Ease::OutBack, 2));
}

Task Hero::LeaveTile(MapTilePtr current)
{
    // A mismatch is only reported. `currentTile` stays as it is until the next `EnterTile`
    // replaces it, and a hero without a tile is logged too.
    if (!currentTile || currentTile != current) {
        const auto name = [](const MapTilePtr& tile) {
            return tile ? fmt::format("({}, {})", tile->Coordinate().x, tile->Coordinate().y) : std::string("无");
        };
        Log::Error("[Hero] 当前地块 {} 与当前地块 {} 不一致", name(currentTile), name(current));
    }
    co_return;
}

void PlayerController::OnDestroy()
{
    GameContext::Vacate(GameContent::Context().playerCtrl, this);
}

void PlayerController::OnUpdate()
{
    if (Input::IsKeyDown(Key::Slash))
        OpenEnemySheet();
}

void PlayerController::OpenEnemySheet()
{
    const Ref<BattleController> battles = GameContent::Context().battleCtrl;
    if (!battles || !battles->battle() || !hero || !hero->selfBody)
        return;
    const std::vector<Ref<Body>> enemies = Weak(battles->GetAllEnemy(hero->selfBody->Camp(), false));
    // Only the first entry is considered; if it is not an active living body, no sheet opens.
    if (enemies.empty() || !enemies.front() || !enemies.front()->IsActiveLife())
        return;
    const Ref<Body> enemy = enemies.front();
    // The sheet arrives later, and the enemy may be gone by then, so both are checked again in the
    // callback.
    CharacterInfoCanvas::GetInstanceAsync({this, [enemy](Ref<CharacterInfoCanvas> sheet) {
                                               if (sheet && enemy)
                                                   sheet->Open(enemy, CanvasType::PopUpPanel);
                                           }});
}

} // namespace ringpath::game
