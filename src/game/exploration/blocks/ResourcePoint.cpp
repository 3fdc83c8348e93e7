/*
 * Builds a container from a cell's plan and shows it to the hero on entry. ApplyPreview replaces
 * the empty container from OnCreate with a filled one; HeroEnter passes it to ShowLoot, whose
 * screen ends the block's logic when it closes. There is no fallback for a plan without usable
 * drops, so the container can open empty.
 */
#include "game/exploration/blocks/ResourcePoint.h"

#include "game/config/ItemData.h"
#include "game/exploration/preview/PreviewData.h"
#include "game/hub/GameContent.h"
#include "game/hub/ItemContent.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"

namespace ringpath::game {

RINGPATH_REGISTER(ResourcePoint)

namespace {

constexpr std::string_view DefaultName = "资源点";
constexpr float MaxWeight = 5;
constexpr int MaxSlots = 10;

} // namespace

void ResourcePoint::OnCreate(std::shared_ptr<MapTile> tile, Ref<MapController> mapController)
{
    MapBlock::OnCreate(std::move(tile), mapController);
    _inventory = std::make_shared<Inventory>(std::string(DefaultName), MaxWeight, MaxSlots);
}

void ResourcePoint::ApplyPreview(const PreviewTileInfo& info)
{
    MapBlock::ApplyPreview(info);
    _inventory = std::make_shared<Inventory>(info.displayName.empty() ? std::string(DefaultName) : info.displayName,
                                             MaxWeight, MaxSlots);
    // The flag belongs to the container, not to the block, so it has to be set on this new one;
    // the container made in OnCreate is not flagged here.
    _inventory->isResourcePoint = true;
    for (const auto& drop : info.drops) {
        if (!drop || !drop->item || drop->finalAmount <= 0)
            continue;
        // The quality is fixed at Normal; the one in the planned drop is not read.
        const auto item =
            GameContent::Run(GameContent::itemContent().CreateItem, CreateItemArgs{.itemName = drop->item->itemName,
                                                                                   .quantity = drop->finalAmount,
                                                                                   .需要搜刮 = true,
                                                                                   .quality = BlueprintQuality::Normal,
                                                                                   .isEnemyDrop = false,
                                                                                   .infiniteFloor = 0});
        if (item)
            _inventory->AddItem(item);
    }
}

Task ResourcePoint::HeroEnter(Ref<Hero> hero)
{
    co_await MapBlock::HeroEnter(hero);
    ShowLoot(_inventory, hero);
}

} // namespace ringpath::game
