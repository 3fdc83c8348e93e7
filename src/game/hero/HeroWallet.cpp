#include "game/hero/HeroWallet.h"

#include "game/hero/Hero.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryHelper.h"

#include <algorithm>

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
    if (!item || Count(item) < amount)
        return false;
    const int fromBackpack = backpack ? std::min(backpack->CountItem(item), amount) : 0;
    if (fromBackpack > 0)
        backpack->RemoveItem(item, fromBackpack);
    if (amount > fromBackpack)
        warehouse->RemoveItem(item, amount - fromBackpack);
    return true;
}

} // namespace ringpath::game
