/*
 * Creates item instances by name and records what the player obtains. While it exists it serves
 * two hooks of the item content: `CreateItem`, which settles quality, wear and enchantments in
 * that order, and `TryRecordObtain`, which inventories run after a move. A first arrival from
 * outside the player's containers is announced to listeners, shown as a popup and passed to the
 * building unlocks.
 */
#include "game/items/ItemController.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SubtractiveRandom.h"
#include "engine/core/Text.h"
#include "engine/render/Screen.h"
#include "game/base/unlock/BuildUnlockSystem.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"
#include "game/presentation/screens/PopMsgPanel.h"

#include <cmath>
#include <numbers>

namespace ringpath::game {

void ItemController::OnCreate()
{
    GameContent::Context().itemCtrl = this;
    GameContent::itemContent().CreateItem.Add(this, &ItemController::CreateItem);
    GameContent::itemContent().TryRecordObtain.Add(this, &ItemController::TryRecordObtain);
}

// Undoes `OnCreate` step by step, so that neither hook calls into a destroyed controller.
void ItemController::OnDestroy()
{
    GameContent::itemContent().CreateItem.RemoveAll(this);
    GameContent::itemContent().TryRecordObtain.RemoveAll(this);
    GameContext::Vacate(GameContent::Context().itemCtrl, this);
}

std::shared_ptr<ItemInstance> ItemController::CreateItem(GameContext&, CreateItemArgs args)
{
    // An unknown name is logged and yields null, so callers must check the result.
    const Ref<ItemData> data = PrefabManager::GetItemData(args.itemName);
    if (!data) {
        Log::Warning("[ItemController] 找不到物品: " + args.itemName + "，跳过创建");
        return nullptr;
    }
    BlueprintQuality quality = args.quality;
    if (const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), args.itemName))
        quality = std::max(quality, static_cast<BlueprintQuality>(row->defaultQuality));
    auto item = std::make_shared<ItemInstance>(data, args.quantity, args.需要搜刮, quality);
    // Mythic drops keep their durability, and items without durability have nothing to wear.
    if (args.isEnemyDrop && quality != BlueprintQuality::Mythic && item->HasDurability())
        WearAsEnemyDrop(*item);
    const bool highQuality = quality == BlueprintQuality::Legendary || quality == BlueprintQuality::Mythic;
    if (highQuality && args.infiniteFloor >= AutoEnchantFloor && item->enchantment)
        ApplyAutoEnchantment(*item, args.infiniteFloor, args.itemName);
    if (quality == BlueprintQuality::Mythic)
        item->InitializeMythicEffect();
    return item;
}

// Box-Muller transform: two uniform draws become one normally distributed value. Using `1 - a`
// turns a draw of 0 into log 1 instead of log 0. The result is unbounded, so callers clamp it.
float ItemController::GaussianRandom(float mean, float stdDev)
{
    const double a = static_cast<double>(Rng::Value());
    const double b = static_cast<double>(Rng::Value());
    const double normal = std::sqrt(-2 * std::log(1 - a)) * std::sin(2 * std::numbers::pi * (1 - b));
    return static_cast<float>(normal * static_cast<double>(stdDev) + static_cast<double>(mean));
}

void ItemController::WearAsEnemyDrop(ItemInstance& item)
{
    item.isFragile = true;
    float maxRatio = 0, currentRatio = 0;
    // Half of the drops are spread evenly over the range, the other half gather around the means.
    if (Rng::Value() < 0.5f) {
        maxRatio = Rng::Range(0.2f, 1.f);
        currentRatio = Rng::Range(0.2f, 1.f);
    } else {
        maxRatio = std::clamp(GaussianRandom(0.75f, 0.2f), 0.2f, 1.f);
        currentRatio = std::clamp(GaussianRandom(0.6f, 0.2f), 0.2f, 1.f);
    }
    item.maxDurability = std::max(1.f, maxRatio * item.data->maxDurability);
    // The second ratio applies to the already reduced maximum, so the order matters. From a base
    // of 100, ratios of 0.5 and 0.6 give a maximum of 50 and a current value of 30. The floor of 1
    // keeps a drop from arriving broken.
    item.currentDurability = std::max(1.f, currentRatio * item.maxDurability);
}

// Even UTF-16 units feed one hash and odd ones the other, up to the first zero unit, with unsigned
// wraparound. The result seeds the automatic enchantments, so any change here changes what a given
// item receives.
int ItemController::ItemNameHash(std::string_view itemName)
{
    std::uint32_t h1 = 5381, h2 = 5381;
    const std::u16string units = Text::ToUtf16(itemName);
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i)
        (i % 2 == 0 ? h1 : h2) = ((i % 2 == 0 ? h1 : h2) * 33u) ^ units[i];
    return static_cast<int>(h1 + h2 * 1566083941u);
}

// Repeatable: floor, name and item seed together fix the random sequence, so equal inputs with the
// same starting slots give the same enchantments.
void ItemController::ApplyAutoEnchantment(ItemInstance& item, int floor, std::string_view itemName)
{
    EnchantmentData* enchantment = item.enchantment.get();
    if (!enchantment || !enchantment->CanEnchant())
        return;
    // The starting floor itself gives one enchantment and each full step beyond it one more, up to
    // the maximum. If the start were 50 and the step 10, floor 75 would give 25 / 10 + 1 = 3.
    const int count = std::clamp((floor - AutoEnchantFloor) / FloorsPerEnchant + 1, 1, EnchantmentData::MaxEnchants);
    SubtractiveRandom random(floor ^ ItemNameHash(itemName) ^ item.itemSeed);
    for (int i = 0; i < count && enchantment->CanEnchant(); ++i) {
        // Rebuilt each round, because the previous enchantment may have filled its slot. The draw
        // picks a position in this list, which is then mapped back to the slot's index.
        std::vector<int> open;
        for (int slot = 0; slot < static_cast<int>(enchantment->slots.size()); ++slot)
            if (enchantment->slots[slot].CanEnchant())
                open.push_back(slot);
        if (open.empty())
            break;
        EnchantSlot& slot = enchantment->slots[open[random.Next(static_cast<int>(open.size()))]];
        slot.totalValue += EnchantPropertyHelper::GetEnchantValue(slot.propertyType);
        ++slot.enchantCount;
        ++enchantment->totalEnchantCount;
    }
    if (enchantment->totalEnchantCount > 0)
        Log::Info("[ItemController] 自动附魔: {} 第{}层, 附魔×{}", itemName, floor, enchantment->totalEnchantCount);
}

// Moves between two player containers are not obtaining, while a missing source counts as outside
// the player's.
void ItemController::TryRecordObtain(GameContext& context, std::shared_ptr<Inventory> source,
                                     std::shared_ptr<Inventory> target, std::shared_ptr<ItemInstance> item,
                                     int quantity)
{
    if (quantity <= 0 || !item || !item->data || item->hasBeenObtained)
        return;
    const bool sourceIsNonPlayer = !source || !source->isPlayerInventory;
    const bool targetIsPlayer = target && target->isPlayerInventory;
    Log::Info("[ItemController] TryRecordObtain: {} x{}, source={}, target={}, sourceIsNonPlayer={}, targetIsPlayer={}",
              item->data->itemName, quantity, source ? source->inventoryName : "null",
              target ? target->inventoryName : "null", sourceIsNonPlayer, targetIsPlayer);
    if (sourceIsNonPlayer && targetIsPlayer) {
        // Set before the announcement, so a nested report of the same instance from a listener is
        // ignored.
        item->hasBeenObtained = true;
        OnPlayerObtainItem(context, item->data, quantity);
    }
}

// Listeners of `OnItemObtained` run first, before the popup and the unlock check.
void ItemController::OnPlayerObtainItem(GameContext& context, Ref<ItemData> item, int quantity)
{
    GameContent::Run(GameContent::itemContent().OnItemObtained, item, quantity);
    // Centred across the screen, low, so that it rises over the lower half whatever screen is open.
    const Vector2 at = Vector2(Screen::Size()) * Vector2(0.5f, 0.15f);
    PopMsgPanel::PopMsg(Format("获得 {0} x{1}", item ? item->DisplayName() : std::string(), quantity), Vector3(at, 0),
                        2, 1, true);
    if (context.buildUnlock)
        context.buildUnlock->CheckUnlockByItem(item.Get());
}

RINGPATH_REGISTER(ItemController)

} // namespace ringpath::game
