/*
 * Turns the hero's attacks, blows taken and gathering into durability loss on the equipped items.
 * Each entry point first asks `WearIsOff`, picks the slots concerned and works out an amount, then
 * hands both to `Wear`, which alone changes an item. `Wear` reports the change to the inventory
 * and, when the item says that a threshold was crossed, goes on to `OnEquipmentDamaged`. There are
 * no members to hold state: everything lives in the inventory, the items and the settings passed
 * in or looked up.
 */
#include "game/items/DurabilitySystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/config/DataManager.h"
#include "game/config/GameSettings.h"
#include "game/config/MapConfig.h"
#include "game/exploration/map/MapController.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/hub/GameContent.h"
#include "game/items/HeroInventory.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/presentation/screens/PopMsgPanel.h"

#include <array>

namespace ringpath::game {
namespace {

// Runs parallel to `LocationWeights`: `LocationOfDraw` pairs the two by index, so both must keep
// the same order and length.
constexpr std::array locations{DamageLocation::Head, DamageLocation::Body, DamageLocation::Legs, DamageLocation::Hands};

} // namespace

DamageLocation DurabilitySystem::GetRandomDamageLocation()
{
    return LocationOfDraw(Rng::Range(0, TotalWeight));
}

// Walks the running sum of the weights 1, 3, 2, 1 and stops at the first sum above the draw. Sums
// are 1, 4, 6, 7, so 0 gives Head, 1 to 3 Body, 4 and 5 Legs, 6 Hands. A draw of 4 fails 4 < 4 and
// passes 4 < 6. Negative draws end at Head, and 7 or more at Body.
DamageLocation DurabilitySystem::LocationOfDraw(int draw)
{
    int sum = 0;
    for (size_t i = 0; i < locations.size(); ++i) {
        sum += LocationWeights[i];
        if (draw < sum)
            return locations[i];
    }
    return DamageLocation::Body;
}

HeroSlotType DurabilitySystem::GetArmorSlot(DamageLocation location)
{
    switch (location) {
    case DamageLocation::Head: return HeroSlotType::Head;
    case DamageLocation::Legs: return HeroSlotType::Legs;
    case DamageLocation::Hands: return HeroSlotType::Gloves;
    default: return HeroSlotType::Body;
    }
}

// A smaller factor means slower wear. Qualities without a case of their own wear at the full rate.
float DurabilitySystem::GetQualityDurabilityMultiplier(BlueprintQuality quality)
{
    switch (quality) {
    case BlueprintQuality::Excellent: return 0.75f;
    case BlueprintQuality::Fine: return 0.55f;
    case BlueprintQuality::Rare: return 0.4f;
    case BlueprintQuality::Epic: return 0.3f;
    case BlueprintQuality::Outstanding: return 0.2f;
    case BlueprintQuality::Legendary: return 0.1f;
    default: return 1;
    }
}

float DurabilitySystem::CalculateDurabilityLoss(const ItemInstance& item, bool isAttack)
{
    if (!item.data)
        return 0;
    // A rate of zero or below counts as not set and falls back to the plain base, so it doesn't
    // make an item immune to wear.
    const float base =
        item.data->durabilityLossRate > 0 ? item.data->durabilityLossRate * BaseDurabilityLoss : BaseDurabilityLoss;
    const Ref<GameSettings> settings = GameSettings::Instance();
    // Without settings the factor is neutral, and attack and defence wear are tuned apart.
    const float rate = !settings ? 1 : isAttack ? settings->attackDurabilityRate : settings->defendDurabilityRate;
    const float fragility = item.isFragile ? 2 : 1;
    float talent = 1;
    if (WolfTalentSystem* talents = WolfTalentSystem::Instance();
        talents && talents->CurrentTalent == WolfTalentType::Craftsman)
        if (const WolfTalentData* craftsman = talents->GetCurrentTalentData())
            talent = 1 - craftsman->durabilityConsumeReduction;
    return base * rate * GetQualityDurabilityMultiplier(item.quality) * fragility * talent;
}

// Wear stays on when there is no map or the map has no config.
bool DurabilitySystem::WearIsOff()
{
    const MapController* map = GameContent::Context().mapCtrl.Get();
    return map && map->mapConfig && map->mapConfig->disableDurability;
}

void DurabilitySystem::Wear(HeroInventory& equipment, HeroSlotType slot, float amount)
{
    const ItemPtr item = equipment.GetEquippedItem(slot);
    if (!item)
        return;
    // The loss is applied and announced before the damage handling, so `OnEquipmentDamaged` reads
    // the durability as it is after this wear.
    const bool crossed = item->ConsumeDurability(amount);
    equipment.OnItemChanged(item);
    if (crossed)
        OnEquipmentDamaged(equipment, slot, *item);
}

// Shields are left out here because they wear from blows taken, through `ConsumeShieldDurability`,
// and not from the hero's own attacks.
void DurabilitySystem::WearHand(HeroInventory& equipment, HeroSlotType slot)
{
    const ItemPtr item = equipment.GetEquippedItem(slot);
    if (!WearIsOff() && item && !IsShield(item->data))
        Wear(equipment, slot, CalculateDurabilityLoss(*item, true));
}

void DurabilitySystem::ConsumeLeftHandDurability(HeroInventory& equipment)
{
    WearHand(equipment, HeroSlotType::LeftHand);
}

void DurabilitySystem::ConsumeRightHandDurability(HeroInventory& equipment)
{
    WearHand(equipment, HeroSlotType::RightHand);
}

void DurabilitySystem::ConsumeAllArmorDurability(HeroInventory& equipment, DamageLocation critLocation)
{
    if (WearIsOff())
        return;
    for (DamageLocation location : locations) {
        const HeroSlotType slot = GetArmorSlot(location);
        // The amount is worked out per piece, since quality and fragility differ between them. The
        // doubling is for the armour at `critLocation`; shields have no location and wear at the
        // single rate.
        if (const ItemPtr item = equipment.GetEquippedItem(slot))
            Wear(equipment, slot, CalculateDurabilityLoss(*item, false) * (location == critLocation ? 2 : 1));
    }
    ConsumeShieldDurability(equipment);
}

void DurabilitySystem::ConsumeShieldDurability(HeroInventory& equipment)
{
    // Asked again although `ConsumeAllArmorDurability` has already done so, because this method
    // can also be called on its own.
    if (WearIsOff())
        return;
    for (HeroSlotType slot : {HeroSlotType::LeftHand, HeroSlotType::RightHand})
        if (const ItemPtr item = equipment.GetEquippedItem(slot); item && IsShield(item->data))
            Wear(equipment, slot, CalculateDurabilityLoss(*item, false));
}

// Takes a flat loss that ignores quality, fragility, talent and the settings rates. Both hands are
// examined, so two matching tools both wear.
void DurabilitySystem::ConsumeGatheringToolDurability(HeroInventory& equipment, std::string_view gatheredItemName)
{
    if (WearIsOff())
        return;
    // The brackets make the match cover the whole name: an item "Ore" looks for "[Ore]" and
    // doesn't match "[Iron Ore]".
    const std::string bracketed = "[" + std::string(gatheredItemName) + "]";
    for (HeroSlotType slot : {HeroSlotType::LeftHand, HeroSlotType::RightHand}) {
        const ItemPtr item = equipment.GetEquippedItem(slot);
        // A negative maximum durability exempts the item from this wear; zero does not.
        if (!item || !item->data || item->data->maxDurability < 0)
            continue;
        const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), item->data->itemName);
        // The two texts are searched for separately, so they may stand anywhere in the modifiers,
        // in either order.
        if (!row || row->modifiers.find("Gather:") == std::string::npos ||
            row->modifiers.find(bracketed) == std::string::npos)
            continue;
        // A tool worn past a threshold loses its bonus at once, as any other worn item does.
        Wear(equipment, slot, GatheringDurabilityLoss);
        Log::Info("⛏️ 采集工具 {} 耐久度 -{}", item->data->itemName, GatheringDurabilityLoss);
    }
}

void DurabilitySystem::OnEquipmentDamaged(HeroInventory& equipment, HeroSlotType slot, const ItemInstance& item)
{
    // Comes before the message so that the modifiers follow the new durability whether or not a
    // message is shown.
    equipment.RefreshSlotModifiers(slot);
    // With the backpack open the player sees the item's wear in its cell.
    const Ref<InventoryCanvas> screen = InventoryCanvas::ActiveCanvas();
    if (!screen || !screen->IsBackpackOpen())
        PopMsgPanel::ShowMsg(
            "⚠️ " + (item.data ? item.data->itemName : "") + " " + (item.IsBroken() ? "已损坏" : "已破损"), 2, true);
    // `DurabilityPercent` is scaled by 100 for display, so 0.2 is logged as 20%.
    Log::Info("⚠️ 装备 {} 耐久度跨过阈值，当前 {:.0f}%", item.data ? item.data->itemName : "",
              item.DurabilityPercent() * 100);
}

// A null item, such as an empty slot, counts as not broken.
bool DurabilitySystem::IsEquipmentBroken(const ItemInstance* item)
{
    return item && item->IsBroken();
}

} // namespace ringpath::game
