#include "game/hero/Hero.h"

#include "engine/scene/World.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/items/AutoSellSettings.h"
#include "game/items/HeroInventory.h"
#include "game/items/Quickbar.h"

#include <limits>

namespace ringpath::game {

RINGPATH_REGISTER(Hero)

Hero::Hero() : autoSellSettings(std::make_shared<AutoSellSettings>()) {}

Hero::~Hero() = default;

Ref<Hero> Hero::SceneHero()
{
    const Ref<PlayerController> player = GameContent::Context().playerCtrl;
    if (player && player->hero)
        return player->hero;
    // A scene without a player controller, such as a fixture, may still hold a hero.
    return World::Find<Hero>();
}

Ref<Hero> Hero::Init(Ref<Body> body)
{
    selfBody = body;
    backpack = std::make_shared<Inventory>("背包", DefaultBackpackMaxWeight, DefaultBackpackSlots);
    backpack->isPlayerInventory = true;
    // Bound before anything is worn, so that every item put on reaches the body's stats.
    equipment =
        std::make_shared<HeroInventory>("装备栏", std::numeric_limits<float>::max(), HeroInventory::DefaultSlotCount);
    equipment->BindOwner(body ? body->character() : Ref<Character>());
    equipment->BindHero(this);
    quickbar = std::make_shared<Quickbar>(backpack);
    if (body) {
        body->SetFaceRight(true);
        body->ApplySceneScale();
    }
    // TODO(#10): the equipment's effects and the overweight check on its events, and the restore from the pending
    // "Hero" record.
    return this;
}

bool Hero::IsOverweight() const
{
    return (backpack && backpack->IsOverweight()) || (equipment && equipment->IsOverweight());
}

} // namespace ringpath::game
