/*
 * Opens a shop screen on entry and keeps the block's logic running until that screen closes. The
 * screen receives the block itself, through which it can reach the name, the exclusive goods and
 * the stored stock. That stock is held by the block and not by the screen, so it lasts from one
 * visit to the next.
 */
#include "game/exploration/blocks/MysteriousMerchant.h"

#include "engine/core/Text.h"
#include "engine/scene/Node.h"
#include "game/exploration/screens/MysteriousMerchantCanvas.h"
#include "game/exploration/screens/ShopItemInfo.h"

namespace ringpath::game {

RINGPATH_REGISTER(MysteriousMerchant)

std::string MysteriousMerchant::MerchantName() const
{
    std::string name = GetNode()->Name();
    // Removes every occurrence, not just the first: "Trader(Clone)(Clone)" becomes "Trader". Each
    // pass shortens the name, so the loop ends.
    for (std::size_t at; (at = name.find("(Clone)")) != std::string::npos;)
        name.erase(at, std::string_view("(Clone)").size());
    return Text::Trim(name);
}

std::vector<std::tuple<std::string, int, int, int>> MysteriousMerchant::GetExclusiveItems() const
{
    std::vector<std::tuple<std::string, int, int, int>> goods;
    goods.reserve(exclusiveItems.size());
    for (const ExclusiveItemConfig& each : exclusiveItems)
        goods.emplace_back(each.itemName, each.price, each.minStock, each.maxStock);
    return goods;
}

bool MysteriousMerchant::HasCachedShopItems() const
{
    return _cachedShopItems && !_cachedShopItems->empty();
}

Task MysteriousMerchant::HeroEnter(Ref<Hero> hero)
{
    co_await MapBlock::HeroEnter(hero);
    OpenShop();
}

void MysteriousMerchant::OpenShop()
{
    MysteriousMerchantCanvas::GetSingleton({this, [this](Ref<MysteriousMerchantCanvas> canvas) {
                                                canvas->Open(CanvasType::FullPanel, false);
                                                canvas->Show(this);
                                                // The loaded screen is never none, which the analyzer misses.
                                                // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
                                                ClearLogicOnClose(canvas);
                                            }});
}

} // namespace ringpath::game
