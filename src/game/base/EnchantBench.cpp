/*
 * Opens the enchanting screen on interaction and, when a bench is initialized, runs a one-time
 * pass over legendary equipment. The pass covers the scene hero's backpack and worn equipment and
 * the warehouse storage, skipping whichever is absent. A flag in the cross-save preferences keeps
 * it from running again.
 */
#include "game/base/EnchantBench.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/base/BuildController.h"
#include "game/base/Warehouse.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/save/CrossSavePrefs.h"
#include "game/save/SaveManager.h"

namespace ringpath::game {

RINGPATH_REGISTER(EnchantBench)

void EnchantBench::Initialize(Ref<BuildController> owner, const std::string& name, Vector2Int gridPos, bool flipped,
                              int level)
{
    Build::Initialize(owner, name, gridPos, flipped, level);
    TryInitializeAllLegendaryEquipment();
}

void EnchantBench::Interact(Ref<Node> interactor)
{
    Build::Interact(interactor);
    OpenScreen("EnchantBenchCanvas");
}

int EnchantBench::InitializeInventoryLegendaryItems(const std::shared_ptr<Inventory>& inventory)
{
    if (!inventory)
        return 0;
    int count = 0;
    for (const ItemPtr& item : inventory->items) {
        if (!item || item->quality != BlueprintQuality::Legendary || !item->IsEquipment())
            continue;
        if (item->itemSeed == 0)
            item->GenerateSeed();
        // Equipment that already has an enchantment is left alone and not counted, so repeating
        // the call is harmless: of three legendary pieces with one already enchanted, two are
        // counted.
        if (!item->enchantment) {
            item->InitializeEnchantSlots();
            ++count;
            Log::Info("[EnchantBench] 初始化附魔槽: {}", item->DisplayName());
        }
    }
    return count;
}

void EnchantBench::TryInitializeAllLegendaryEquipment()
{
    if (CrossSavePrefs::GetInt(ENCHANT_INITIALIZED_KEY) == 1)
        return;
    Log::Info("[EnchantBench] 首次建造附魔台，初始化所有传说装备的附魔槽...");
    int count = 0;
    if (const Ref<Hero> hero = Hero::SceneHero()) {
        count += InitializeInventoryLegendaryItems(hero->backpack);
        count += InitializeInventoryLegendaryItems(hero->equipment);
    }
    if (const Ref<BuildController> builds = GameContent::Context().buildCtrl)
        count += InitializeInventoryLegendaryItems(builds->GetWarehouseStorage());
    // The flag is set even when nothing was found, so later benches skip the pass. A snapshot is
    // requested only if some item changed.
    CrossSavePrefs::SetInt(ENCHANT_INITIALIZED_KEY, 1);
    CrossSavePrefs::Save();
    if (count > 0) {
        Log::Info("[EnchantBench] 已为 {} 件传说装备初始化附魔槽，正在存档...", count);
        SaveManager::Instance()->SaveSnapshotAsync();
    }
}

} // namespace ringpath::game
