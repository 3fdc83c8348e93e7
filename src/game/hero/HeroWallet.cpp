#include "game/hero/HeroWallet.h"

#include "game/hero/Hero.h"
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
    if (!item)
        return 0;
    return (backpack ? backpack->CountItem(item) : 0) + (warehouse ? warehouse->CountItem(item) : 0);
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
