/*
 * Starts, steps and ends the battle of a scene. The service's CreateBattle event leads to a battle
 * object of the asked type, and each body is then moved under the battle root, placed, scaled and
 * handed to that object. OnUpdate drives it until EndBattle, which lets the bodies leave, runs the
 * win or lose callback and takes everyone back by the parents and positions saved on entry.
 * `running` tells whether a battle is on.
 */
#include "game/combat/BattleController.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/timing/UpdateEx.h"
#include "game/combat/BattleInstance.h"
#include "game/combat/Body.h"
#include "game/combat/SpeedAutoBattleInstance.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/hub/GameContext.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(BattleController)

void BattleController::OnCreate()
{
    GameContent::Context().battleCtrl = this;
    GameContent::battleContent().CreateBattle.Add(this, &BattleController::CreateBattle);
    GetNode()->SetActive(false);
}

void BattleController::OnDestroy()
{
    GameContext::Vacate(GameContent::Context().battleCtrl, this);
    GameContent::battleContent().CreateBattle.Remove(this, &BattleController::CreateBattle);
}

void BattleController::OnUpdate()
{
    // The battle may end inside its own step; it stays alive until the step returns.
    if (const std::shared_ptr<BattleInstance> current = running)
        current->Update();
}

Ref<BattleInstance> BattleController::CreateBattle(GameContext&, BattleCreateArgs args, BattleType battleType)
{
    GetNode()->SetActive(true);
    if (battleType == BattleType::独立速度自动战斗) {
        running = std::make_shared<SpeedAutoBattleInstance>(this);
    } else {
        // An unknown type still gets a plain battle, so `running` is set for the calls below.
        Log::Error("未知的战斗类型:{}", static_cast<int>(battleType));
        running = std::make_shared<BattleInstance>(this);
    }
    playerWinCallback = std::move(args.playerWinCallback);
    playerLoseCallback = std::move(args.playerLoseCallback);
    running->OnCreate();

    if (args.hero && args.hero->selfBody)
        Place(args.hero->selfBody, friendPoints, 0);
    // Shifted by one because point 0 belongs to the hero, and it stays free when there is none.
    // With three points the companions take 1 and 2, and a third companion, at index 3, keeps its
    // world position.
    for (std::size_t i = 0; i < args.heroCampBodies.size(); ++i)
        Place(args.heroCampBodies[i], friendPoints, i + 1);
    // Enemies beyond the scene's points keep their place as surplus friends do, so that the battle is whole.
    for (std::size_t i = 0; i < args.enemyCampBodies.size(); ++i)
        Place(args.enemyCampBodies[i], enemyPoints, i);

    if (const TutorialSystem* tutorial = TutorialSystem::Instance();
        tutorial && !tutorial->IsCompleted(TutorialSystem::Battle))
        framework::UpdateEx::DelayRun(TutorialSystem::BattleTutorialDelay,
                                      {this, [] {
                                           // Asked for again, since the tutorial system may be
                                           // gone when the delay is over.
                                           if (TutorialSystem* still = TutorialSystem::Instance())
                                               still->TryStartBattleTutorial();
                                       }});
    return running.get();
}

void BattleController::Place(Ref<Body> body, const std::vector<Ref<Node>>& points, std::size_t index)
{
    if (!body)
        return;
    CacheAndMoveToBattleRoot(body);
    if (index < points.size() && points[index])
        body->GetNode()->SetPosition(points[index]->Position());
    body->ApplyBattleScale();
    running->OnAdd(body);
}

void BattleController::CacheAndMoveToBattleRoot(Ref<Body> body)
{
    const Ref<Node> node = body->GetNode();
    // Only the first move is saved. A second one would find the body already under the battle root
    // and overwrite its scene parent with that.
    if (!_originalParents.contains(body)) {
        _originalParents[body] = node->Parent();
        _originalPositions[body] = node->Position();
    }
    node->SetParent(battleRoot ? Ref<Node>(battleRoot) : Ref<Node>(GetNode()), Keep::World);
}

void BattleController::EndBattle(bool playerWin)
{
    // The local copy keeps the battle alive to the end of this method, past the reset of
    // `running`.
    const std::shared_ptr<BattleInstance> ending = running;
    if (!ending)
        return;
    GameContent::Run(GameContent::battleContent().UOnEndBattle);
    ending->EndBattle(this);
    // Only a win heals, and it does so before the callback, which thus sees the new health.
    if (playerWin) {
        const Ref<PlayerController> player = GameContent::Context().playerCtrl;
        if (player && player->hero && player->hero->selfBody)
            player->hero->selfBody->OnBattleEnd();
    }
    // The callbacks run while the bodies still stand where the battle left them.
    const Action callback = playerWin ? playerWinCallback : playerLoseCallback;
    callback();
    RestoreBattleParents();
    // `running` is cleared after this event, so its listeners can still reach the battle, with the
    // bodies already back in the scene.
    GameContent::Run(GameContent::battleContent().EndBattle, Ref<BattleInstance>(ending.get()));
    running = nullptr;
    isPaused = false;
    GetNode()->SetActive(false);
}

void BattleController::RestoreBattleParents()
{
    for (const auto& [body, parent] : _originalParents) {
        if (!body)
            continue;
        const Ref<Node> node = body->GetNode();
        node->SetParent(parent, Keep::World);
        if (const auto position = _originalPositions.find(body); position != _originalPositions.end())
            node->SetPosition(position->second);
        // Place gave the body the battle size, so the scene size has to come back along with the
        // position.
        body->ApplySceneScale();
    }
    _originalParents.clear();
    _originalPositions.clear();
}

bool BattleController::TogglePause()
{
    if (!running)
        return false;
    // Reads the flag before the flip: a paused battle logs that it goes on.
    Log::Info(isPaused ? "▶ 战斗继续" : "⏸ 战斗暂停");
    isPaused = !isPaused;
    return true;
}

void BattleController::SetPause(bool paused)
{
    // A request outside battles is dropped, so it cannot carry over into the next one.
    if (running)
        isPaused = paused;
}

std::vector<Pin<Body>> BattleController::GetAllEnemy(int camp, bool includeDeath) const
{
    return running ? running->GetAllEnemy(camp, includeDeath) : std::vector<Pin<Body>>{};
}

std::vector<Pin<Body>> BattleController::GetAllFriend(int camp, bool includeDeath) const
{
    return running ? running->GetAllFriend(camp, includeDeath) : std::vector<Pin<Body>>{};
}

} // namespace ringpath::game
