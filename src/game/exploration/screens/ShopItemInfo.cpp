/*
 * Prices one unit of an offer: a multiplier of 1.5 on a price of 5 gives 7.5, charged as 8.
 */
#include "game/exploration/screens/ShopItemInfo.h"

#include "engine/core/Math.h"

namespace ringpath::game {

int ShopItemInfo::UnitPrice() const
{
    return CeilToInt(BlueprintQualityHelper::GetMultiplier(quality) * static_cast<float>(price));
}

} // namespace ringpath::game
