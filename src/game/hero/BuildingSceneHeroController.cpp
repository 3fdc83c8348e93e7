/*
 * Ties the inventory screen to the hero while a building scene runs. On start it closes a screen
 * that is open or still opening, then tells the tutorial that the scene has begun; after that it
 * checks Tab on every update. The screen is handed over through a callback, so work on it belongs
 * inside that callback and not after the call.
 */
#include "game/hero/BuildingSceneHeroController.h"

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/hub/GameContext.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(BuildingSceneHeroController)

void BuildingSceneHeroController::OnStart()
{
    // Scenes load faster than the screen opens, so one still opening is shut as well as one that is open.
    InventoryCanvas::GetSingleton({this, [](Ref<InventoryCanvas> canvas) {
                                       if (canvas && (canvas->IsOpen() || canvas->GetNode()->IsActive()))
                                           canvas->Close(false);
                                   }});
    if (TutorialSystem* tutorial = TutorialSystem::Instance())
        tutorial->OnBuildingSceneStart();
}

void BuildingSceneHeroController::OnUpdate()
{
    if (Input::IsKeyDown(Key::Tab))
        打开背包();
}

void BuildingSceneHeroController::打开背包(Action onShown)
{
    const Ref<PlayerController> player = GameContent::Context().playerCtrl;
    if (!player || !player->hero)
        return;
    const Ref<Hero> hero = player->hero;
    // A static method has no component to tie the callback to, hence the unowned form. The hero is
    // captured and tested again inside, since it may be gone when the screen arrives.
    InventoryCanvas::GetSingleton(Callback<void(Ref<InventoryCanvas>)>::Unowned([hero,
                                                                                 onShown](Ref<InventoryCanvas> canvas) {
        if (!canvas || !hero)
            return;
        canvas->Open(CanvasType::FullPanel, false);
        canvas->ShowInventory({.backpack = hero->backpack, .equipment = hero->equipment, .quickbar = hero->quickbar});
        if (onShown)
            onShown();
    }));
}

} // namespace ringpath::game
