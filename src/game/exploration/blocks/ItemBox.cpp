/*
 * Fills a container from a cell's plan and opens it in the inventory screen on entry. ApplyPreview
 * builds the contents before the hero comes: planned drops first, coins if nothing landed, then a
 * try for a rare drop. HeroEnter hands that same container to ShowLoot at every visit and does not
 * refill it. ShowLoot is a MapBlock method that the resource point uses too; it leaves the logic
 * running until the screen closes.
 */
#include "game/exploration/blocks/ItemBox.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/MapConfig.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/drops/RareDropSystem.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/preview/PreviewData.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"
#include "game/hub/ItemContent.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/InventoryCanvas.h"

namespace ringpath::game {

RINGPATH_REGISTER(ItemBox)
RINGPATH_REGISTER(FoodBox)
RINGPATH_REGISTER(ResourceBox)
RINGPATH_REGISTER(WeaponBox)

namespace {

constexpr std::string_view DefaultName = "箱子";
constexpr std::string_view CoinName = "钱币";
constexpr int MinFallbackCoins = 50;
constexpr int MaxFallbackCoins = 99;

std::shared_ptr<ItemInstance> CreateItem(CreateItemArgs args)
{
    return GameContent::Run(GameContent::itemContent().CreateItem, std::move(args));
}

// Blueprints ignore the planned quality: theirs is determined from the base blueprint name and the
// chapter. Other items keep the quality of the plan.
BlueprintQuality DropQuality(const ItemData& item, BlueprintQuality planned, int chapter)
{
    if (!BlueprintQualityHelper::IsBlueprint(item.itemName))
        return planned;
    return BlueprintQualityHelper::DetermineDropQuality(BlueprintQualityHelper::GetBaseBlueprintName(item.itemName),
                                                        chapter);
}

} // namespace

void ItemBox::OnCreate(std::shared_ptr<MapTile> tile, Ref<MapController> mapController)
{
    MapBlock::OnCreate(std::move(tile), mapController);
    // An empty container from the start, so that inventory() is not null before a plan arrives.
    _inventory = std::make_shared<Inventory>(std::string(DefaultName), MaxWeight, MaxSlots);
}

void ItemBox::ApplyPreview(const PreviewTileInfo& info)
{
    MapBlock::ApplyPreview(info);
    // Replaces the container instead of refilling it, so a second plan does not add to the first.
    // A pointer taken from inventory() earlier still refers to the old container.
    _inventory = std::make_shared<Inventory>(info.displayName.empty() ? std::string(DefaultName) : info.displayName,
                                             MaxWeight, MaxSlots);
    const int chapter = GetCurrentBossChapter();
    for (const auto& drop : info.drops) {
        if (!drop || !drop->item || drop->finalAmount <= 0)
            continue;
        const auto item = CreateItem({.itemName = drop->item->itemName,
                                      .quantity = drop->finalAmount,
                                      .需要搜刮 = true,
                                      .quality = DropQuality(*drop->item, drop->quality, chapter),
                                      .isEnemyDrop = true,
                                      .infiniteFloor = 0});
        if (item)
            _inventory->AddItem(item);
    }
    // Looks at what landed in the container, not at the length of the plan, so a plan whose drops
    // were all skipped, not created or refused gets coins too. When the coin item has no data, the
    // box is still empty after this step.
    if (_inventory->items.empty()) {
        Log::Warning("[ItemBox] 箱子掉落为空，触发保底机制");
        if (PrefabManager::GetItemData(CoinName)) {
            const auto coins = CreateItem({.itemName = std::string(CoinName),
                                           .quantity = Rng::Range(MinFallbackCoins, MaxFallbackCoins + 1),
                                           .需要搜刮 = true,
                                           .quality = BlueprintQuality::Normal,
                                           .isEnemyDrop = false,
                                           .infiniteFloor = 0});
            if (coins)
                _inventory->AddItem(coins);
        }
    }
    // Comes after the coin fallback: the other way round, a rare drop in an otherwise empty box
    // would make the container non-empty and the coins would not be added.
    if (RareDropSystem* rare = RareDropSystem::Instance())
        rare->TryRareDrop(*_inventory, RareDropSystem::GetEligibleDropItems(), "箱子掉落");
}

int ItemBox::GetCurrentBossChapter() const
{
    const Ref<MapController> map = GameContent::Context().mapCtrl;
    if (!map)
        return 1;
    // A map without a config gives an empty name, which matches no chapter and so ends as chapter
    // 1.
    return ChapterOfMapName(map->mapConfig ? std::string_view(map->mapConfig->mapName) : std::string_view());
}

int ItemBox::ChapterOfMapName(std::string_view mapName)
{
    const auto has = [mapName](std::string_view part) { return mapName.find(part) != std::string_view::npos; };
    // The mark may stand anywhere in the name, and the highest chapter is tested first, so a name
    // with several marks takes the highest: "2-4" gives 4. Digits are not read as whole numbers:
    // "13" gives 3, and "10" gives 1 because it holds none of the marks.
    if (has("第四") || has("4"))
        return 4;
    if (has("第三") || has("3"))
        return 3;
    if (has("第二") || has("2"))
        return 2;
    return 1;
}

Task ItemBox::HeroEnter(Ref<Hero> hero)
{
    co_await MapBlock::HeroEnter(hero);
    // The logic is still running when this returns; the closing of the screen ends it.
    ShowLoot(_inventory, hero);
}

Task ItemBox::HeroLeave(Ref<Hero> hero)
{
    co_await MapBlock::HeroLeave(hero);
}

void MapBlock::ShowLoot(std::shared_ptr<Inventory> container, Ref<Hero> hero)
{
    // Every visit shows the container as it is: one emptied on an earlier visit (an inner cell beside two path cells
    // is passed twice) opens again, empty.
    if (!container) {
        // No screen will open on this path, so nothing else would clear the flag and the walk
        // would stay on this cell.
        isLogicRunning = false;
        return;
    }
    // The lambda holds its own reference to the container, which keeps it alive until the screen
    // is ready, even if the block has been given another one meanwhile.
    InventoryCanvas::GetSingleton({this, [this, container, hero](Ref<InventoryCanvas> canvas) {
                                       canvas->Open(CanvasType::FullPanel, false);
                                       canvas->ShowInventory({.leftInventory = container,
                                                              .backpack = hero->backpack,
                                                              .equipment = hero->equipment,
                                                              .quickbar = hero->quickbar,
                                                              .isWarehouse = false,
                                                              .isLootMode = true});
                                       ClearLogicOnClose(canvas);
                                   }});
}

} // namespace ringpath::game
