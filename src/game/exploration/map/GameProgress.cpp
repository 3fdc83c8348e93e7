/*
 * Drives one expedition from its creation to the return to the base. OnCreate needs the map
 * controller and its map to exist, builds and starts the walk, and opens the inventory screen;
 * OnUpdate then ticks the walk and listens for the pause key. The tile methods are awaited phases
 * that pass a step first to the scene's hero and then to the map. Evacuate drops the walk, and the
 * methods that use it test for that, so they do nothing afterwards.
 */
#include "game/exploration/map/GameProgress.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "game/combat/BattleController.h"
#include "game/exploration/blocks/EvacPoint.h"
#include "game/exploration/map/Loop.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/tower/DimensionTowerSystem.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroProgressSystem.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/save/SaveManager.h"
#include "game/startup/Loading.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(GameProgress)

namespace {

Ref<Hero> SceneHero()
{
    const Ref<PlayerController> player = GameContent::Context().playerCtrl;
    return player ? player->hero : Ref<Hero>();
}

} // namespace

void GameProgress::OnCreate()
{
    // Published before the walk exists, so whoever reads the context must test `loop` as well.
    GameContent::Context().gameProgress = this;
    EvacPoint::ClearAutoExploreTarget();
    const Ref<MapController> map = GameContent::Context().mapCtrl;
    Require(map && map->mapConfig, "the expedition needs the map controller and its map");
    // Stored in the member before Run, so that code called from there can already reach the walk
    // through the context.
    loop = std::make_shared<Loop>(SceneHero(), map->mapConfig->startCoordinate);
    loop->Run();
    ShowInventoryOnCreate();
    if (HeroProgressSystem* progress = HeroProgressSystem::Instance())
        progress->StartExploration();
    // Not awaited: creation ends without waiting for the tutorial.
    StartExploreTutorial();
}

void GameProgress::OnDestroy()
{
    // Matters when the expedition ends before the lesson does; otherwise OnTutorialComplete has
    // already removed both handlers.
    if (_listensToTutorial)
        if (TutorialSystem* tutorial = TutorialSystem::Instance()) {
            tutorial->OnTutorialComplete.Remove(this, &GameProgress::OnTutorialComplete);
            tutorial->OnTutorialAbort.Remove(this, &GameProgress::OnTutorialComplete);
        }
    _listensToTutorial = false;
    GameContext::Vacate(GameContent::Context().gameProgress, this);
}

void GameProgress::ShowHeroInventory(Ref<Hero> hero, bool open)
{
    InventoryCanvas::GetSingleton(
        Callback<void(Ref<InventoryCanvas>)>::Unowned([hero, open](Ref<InventoryCanvas> canvas) {
            // The hero is captured by value, as the canvas may arrive after the call has returned,
            // or not at all.
            if (!canvas)
                return;
            if (open)
                canvas->Open(CanvasType::FullPanel, false);
            if (hero)
                canvas->ShowInventory(
                    {.backpack = hero->backpack, .equipment = hero->equipment, .quickbar = hero->quickbar});
            else
                canvas->ShowInventory({});
        }));
}

void GameProgress::ShowInventoryOnCreate()
{
    const Ref<Hero> hero = SceneHero();
    if (!hero)
        return;
    TutorialSystem* tutorial = TutorialSystem::Instance();
    // Until the lesson is completed the screen opens without the hero's inventories; without a
    // tutorial system they show at once.
    const bool hide = tutorial && !tutorial->IsCompleted(ExploreTutorialId);
    ShowHeroInventory(hide ? Ref<Hero>() : hero, true);
    if (hide) {
        tutorial->OnTutorialComplete.Add(this, &GameProgress::OnTutorialComplete);
        // Given up, the lesson leaves the inventories to the player as its end would.
        tutorial->OnTutorialAbort.Add(this, &GameProgress::OnTutorialComplete);
        _listensToTutorial = true;
    }
}

void GameProgress::OnTutorialComplete(std::string tutorialId)
{
    // The events report other tutorials too; those leave the handlers in place.
    if (tutorialId != ExploreTutorialId)
        return;
    if (TutorialSystem* tutorial = TutorialSystem::Instance()) {
        tutorial->OnTutorialComplete.Remove(this, &GameProgress::OnTutorialComplete);
        tutorial->OnTutorialAbort.Remove(this, &GameProgress::OnTutorialComplete);
    }
    _listensToTutorial = false;
    // The screen was opened at creation, so only its contents change here.
    if (const Ref<Hero> hero = SceneHero())
        ShowHeroInventory(hero, false);
}

Task GameProgress::StartExploreTutorial()
{
    const TutorialSystem* tutorial = TutorialSystem::Instance();
    if (!tutorial || tutorial->IsCompleted(ExploreTutorialId))
        co_return;
    // The system is looked up again after the wait, since it may be gone by then. No member of
    // this object is touched past this point, so the rest does not depend on the expedition still
    // living.
    co_await NextFrame();
    if (TutorialSystem* still = TutorialSystem::Instance())
        still->TryStartTutorial(ExploreTutorialId);
}

void GameProgress::OnUpdate()
{
    if (loop)
        loop->Update();
    if (Input::IsKeyDown(Key::Space))
        TogglePauseWithUI();
}

void GameProgress::TogglePauseWithUI()
{
    if (!loop)
        return;
    if (!GameContent::mapContent().IsInBlock()) {
        loop->TogglePause();
        return;
    }
    // Inside a block without an active battle the key does nothing.
    const Ref<BattleController> battles = GameContent::Context().battleCtrl;
    if (battles && battles->GetNode()->IsActive())
        battles->TogglePause();
}

Task GameProgress::EnterMapTile(MapTilePtr nextTile, Ref<Hero> hero)
{
    // The walker is the scene's hero, while `hero` is only passed on to the map. The map's part
    // starts after the hop has ended, and its controller is fetched only then, because the wait
    // may outlast an earlier one.
    if (const Ref<Hero> walker = SceneHero())
        co_await walker->EnterTile(nextTile);
    if (const Ref<MapController> map = GameContent::Context().mapCtrl)
        co_await map->EnterMapTile(nextTile, hero);
}

Task GameProgress::LeaveMapTile(MapTilePtr currentTile, Ref<Hero> hero)
{
    // The same order as on entering: the hero's part ends before the map's begins.
    if (const Ref<Hero> walker = SceneHero())
        co_await walker->LeaveTile(currentTile);
    if (const Ref<MapController> map = GameContent::Context().mapCtrl)
        co_await map->LeaveMapTile(currentTile, hero);
}

Task GameProgress::WaitMapRunningComplete(MapTilePtr tile, Ref<Hero> hero)
{
    if (const Ref<MapController> map = GameContent::Context().mapCtrl)
        co_await map->WaitMapRunningComplete(tile, hero);
}

void GameProgress::Evacuate()
{
    if (_evacuated) {
        Log::Warning("[GameProgress] 已在撤离中，忽略重复撤离");
        return;
    }
    // Set before any other step and never cleared, so a second call during the snapshot cannot end
    // the run twice.
    _evacuated = true;
    if (DimensionTowerSystem* tower = DimensionTowerSystem::Instance(); tower && tower->IsActive()) {
        const Ref<MapController> map = GameContent::Context().mapCtrl;
        // The loop depth counts from 0, so depth 4 records floor 5. The floor is recorded while
        // the tower mode is still active, before the next line ends it.
        tower->TryUpdateHighestFloor(map ? map->currentLoopDepth + 1 : 1);
        tower->EndTowerMode();
    }
    if (loop)
        loop->End();
    // From here on OnUpdate has no walk to tick and TogglePauseWithUI returns at once.
    loop = nullptr;
    // Captures nothing, so it can run later without needing this object. With a save manager the
    // scene change is left to the snapshot's callback; without one it happens immediately.
    const auto toBase = [] { Loading::LoadScene("Building"); };
    if (const Ref<SaveManager> saves = SaveManager::Instance())
        saves->SaveSnapshotAsync(toBase);
    else
        toBase();
}

} // namespace ringpath::game
