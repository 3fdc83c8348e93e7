#include "game/hero/PlayerController.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "game/combat/BattleController.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/screens/CharacterInfoCanvas.h"
#include "game/hero/BuildingSceneHeroController.h"
#include "game/hero/Hero.h"
#include "game/hub/BodyContent.h"
#include "game/hub/GameContent.h"
#include "game/hub/GameContext.h"

namespace ringpath::game {

RINGPATH_REGISTER(PlayerController)

void PlayerController::OnCreate()
{
    GameContent::Context().playerCtrl = this;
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
    GameContent::Run(GameContent::bodyContent().MOnHeroCreate, hero, firstCoordinate);
    // TODO(#11): the hero's tile hops (`EnterTile`, `LeaveTile`), with the map's blocks that they land by.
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
    const std::vector<Ref<Body>> enemies = battles->GetAllEnemy(hero->selfBody->Camp(), false);
    if (enemies.empty() || !enemies.front() || !enemies.front()->IsActiveLife())
        return;
    const Ref<Body> enemy = enemies.front();
    CharacterInfoCanvas::GetInstanceAsync({this, [enemy](Ref<CharacterInfoCanvas> sheet) {
                                               if (sheet && enemy)
                                                   sheet->Open(enemy, CanvasType::PopUpPanel);
                                           }});
}

} // namespace ringpath::game
