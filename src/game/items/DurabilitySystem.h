#pragma once

#include "game/config/BlueprintQuality.h"
#include "game/config/ItemData.h"

#include <array>
#include <string_view>

namespace ringpath::game {

class HeroInventory;
class ItemInstance;

/// Where a blow lands on the hero; the struck armour piece wears twice.
enum class DamageLocation { Head, Body, Legs, Hands };

/// Wears the hero's equipment down: the left-hand weapon when the hero attacks, armour and shields when it is hit,
/// the gathering tool when its bonus is used. When an item crosses a fifth of its durability or breaks, its modifiers
/// are applied again at their lower strength and the player is told. A map can switch all wear off.
class DurabilitySystem {
public:
    static constexpr float BaseDurabilityLoss = 0.1f;
    static constexpr float GatheringDurabilityLoss = 1.0f;
    /// The chances of `Head`, `Body`, `Legs` and `Hands` to be struck, out of `TotalWeight`.
    static constexpr std::array<int, 4> LocationWeights{1, 3, 2, 1};
    static constexpr int TotalWeight = 7;

    /// Head 1, body 3, legs 2, hands 1 in seven.
    static DamageLocation GetRandomDamageLocation();
    static DamageLocation LocationOfDraw(int draw);
    static HeroSlotType GetArmorSlot(DamageLocation location);
    static float CalculateDurabilityLoss(const ItemInstance& item, bool isAttack);
    static float GetQualityDurabilityMultiplier(BlueprintQuality quality);

    static void ConsumeLeftHandDurability(HeroInventory& equipment);
    static void ConsumeRightHandDurability(HeroInventory& equipment);
    /// Every armour piece wears on every blow; the one at `critLocation` twice. Shields wear after them.
    static void ConsumeAllArmorDurability(HeroInventory& equipment, DamageLocation critLocation);
    static void ConsumeShieldDurability(HeroInventory& equipment);
    /// Any tool in either hand whose gathering bonus names the gathered item.
    static void ConsumeGatheringToolDurability(HeroInventory& equipment, std::string_view gatheredItemName);
    static void OnEquipmentDamaged(HeroInventory& equipment, HeroSlotType slot, const ItemInstance& item);

    static bool IsEquipmentBroken(const ItemInstance* item);
    static bool IsShield(Ref<ItemData> data) { return data && data->HasTag(ItemTag::盾牌); }

private:
    static bool WearIsOff();
    static void Wear(HeroInventory& equipment, HeroSlotType slot, float amount);
    static void WearHand(HeroInventory& equipment, HeroSlotType slot);
};

} // namespace ringpath::game
