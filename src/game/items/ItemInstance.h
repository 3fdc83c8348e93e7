#pragma once

#include "engine/core/Color.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/ItemData.h"
#include "game/items/EnchantmentData.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace ringpath::game {

/// One stack of one item as it exists in the game: in a backpack, on the hero, in the warehouse, in a box. The
/// definition says what the item is; the instance holds what belongs to this stack: how many, which quality, how worn,
/// its seed, its enchantment and mythic effect. Containers share instances by pointer; only `DeepClone` copies one.
/// Saves store it by item name, and `ResolveReferences` finds the definition again after loading.
class ItemInstance {
public:
    /// Below this share of full durability an item is damaged and gives half its stats.
    static constexpr float DamagedThreshold = 0.2f;

    /// For loading only: the definition comes from `ResolveReferences`.
    ItemInstance() = default;
    /// `data` must be present. Equipment gets a seed, and legendary or mythic equipment its enchantment slots.
    ItemInstance(Ref<ItemData> data, int quantity, bool 需要搜刮 = false, BlueprintQuality quality = {});

    Ref<ItemData> data;
    int quantity = 0;
    bool 需要搜刮 = false;
    float currentDurability = 0;
    /// 0 or less: the item does not wear.
    float maxDurability = 0;
    BlueprintQuality quality = BlueprintQuality::Normal;
    /// Wears twice as fast.
    bool isFragile = false;
    bool hasBeenObtained = false;
    /// 0 means that the item has no seed yet.
    int itemSeed = 0;
    std::shared_ptr<EnchantmentData> enchantment;
    std::string mythicEffectKey;

    float TotalWeight() const;
    bool HasDurability() const { return maxDurability > 0; }
    /// 1 for an item that does not wear.
    float DurabilityPercent() const;
    bool IsBroken() const { return HasDurability() && currentDurability <= 0; }
    bool IsDamaged() const;
    /// Negative for an over-full stack; the largest int for an unlimited one.
    int StackAvailableSpace() const;
    bool HasEnchantment() const { return enchantment && enchantment->totalEnchantCount > 0; }
    bool HasMythicEffect() const { return !mythicEffectKey.empty(); }
    bool IsEquipment() const { return data && data->itemType == ItemType::装备; }
    Color QualityColor() const { return BlueprintQualityHelper::GetQualityColor(quality); }
    /// The name with the quality's suffix for equipment, and a researched or a fragile mark.
    std::string DisplayName() const;
    /// A blueprint that the slot has researched at the quality that its name gives.
    bool IsResearchedBlueprint() const;

    /// Keeps a seed that is there.
    void GenerateSeed();
    void RegenerateSeed();
    /// Three slots of three different properties, drawn from the seed, for legendary and mythic equipment without any.
    void InitializeEnchantSlots();
    /// A fresh seed and three fresh slots, for legendary and mythic equipment.
    void ResetEnchantSlots();
    /// Draws the mythic effect of mythic equipment that has none; an empty effect table leaves it without.
    void InitializeMythicEffect();
    /// None without an effect, or for a key that the table lacks.
    std::optional<std::string> GetMythicModifiers() const;
    std::optional<std::string> GetMythicEffectDescription() const;
    std::optional<std::string> GetEnchantmentDescription() const;

    std::shared_ptr<ItemInstance> DeepClone() const;
    /// Lowers durability, not below 0. True when the item just broke or just became damaged.
    bool ConsumeDurability(float amount);
    /// The same stackable definition and the same quality; wear, seed and enchantment do not matter.
    bool CanStackWith(const ItemInstance& other) const;

    /// After loading: finds the definition by the saved name, and gives a mythic item its effect at its first load.
    void ResolveReferences();
    /// Before saving: the name is what identifies the definition.
    void PrepareForSerialization();
    /// The name that identifies the definition in a save.
    const std::string& SavedName() const { return itemName; }

private:
    static bool IsHighQuality(BlueprintQuality quality);
    static int FreshSeed();
    void DrawEnchantSlots();

    std::string itemName;

    BOOST_DESCRIBE_CLASS(ItemInstance, (),
                         (quantity, 需要搜刮, currentDurability, maxDurability, quality, isFragile, hasBeenObtained,
                          itemSeed, enchantment, mythicEffectKey),
                         (), (itemName))
};

} // namespace ringpath::game
