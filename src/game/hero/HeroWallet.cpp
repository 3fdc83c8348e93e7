/*
 * Bundles the scene hero's backpack with the warehouse, so that counting and paying treat the two
 * inventories as one purse.
 */
#include "game/hero/HeroWallet.h"

#include "game/hero/Hero.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryHelper.h"

namespace ringpath::game {

HeroWallet HeroWallet::OfSceneHero()
{
    const Ref<Hero> hero = Hero::SceneHero();
    return {hero ? hero->backpack : nullptr, InventoryHelper::GetWarehouse()};
}

int HeroWallet::Count(Ref<ItemData> item) const
{
    return FormulaCostExtensions::CountCombined(item, backpack.get(), warehouse.get());
}

bool HeroWallet::Pay(Ref<ItemData> item, int amount) const
{
    // A missing item fails even at no cost, while an amount of zero or less succeeds without
    // touching either inventory.
    if (!item)
        return false;
    return amount <= 0 || FormulaCostExtensions::TryPayCombined(item, amount, backpack.get(), warehouse.get());
}

} // namespace ringpath::game
