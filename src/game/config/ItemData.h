#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Asset.h"

namespace ringpath::engine {
class Sprite;
}

namespace ringpath::game {

enum class ItemType { 资源, 材料, 装备, 消耗品 };
RINGPATH_ENUM(ItemType, 资源, 材料, 装备, 消耗品)

enum class ItemTag { None, 食物, 弓, 肉类, 燃料, 盾牌, 金属, 宝石 };
RINGPATH_ENUM(ItemTag, None, 食物, 弓, 肉类, 燃料, 盾牌, 金属, 宝石)

/// Where the hero wears a piece of equipment. The last seven are opened only by talents.
enum class HeroSlotType {
    None,
    LeftHand,
    RightHand,
    Head,
    Body,
    Legs,
    Gloves,
    Backpack,
    Ring,
    Ammo,
    Rune1,
    Rune2,
    Backpack2,
    RightHand2,
    Body2,
    Rune3,
    Rune4,
    Ring2,
    Ring3,
};
RINGPATH_ENUM(HeroSlotType, None, LeftHand, RightHand, Head, Body, Legs, Gloves, Backpack, Ring, Ammo, Rune1, Rune2,
              Backpack2, RightHand2, Body2, Rune3, Rune4, Ring2, Ring3)

/// The definition of one kind of item. Its `itemName` keys everything else about it: its table row, its texts and the
/// items that saves hold.
class ItemData : public Asset {
public:
    std::string itemName;
    OptionalRef<Sprite> icon;
    ItemType itemType = ItemType::资源;
    float weight = 0;
    bool stackable = false;
    int maxStack = 1;
    std::vector<ItemTag> itemTags;
    HeroSlotType equipSlot = HeroSlotType::None;
    /// The item wears only when this is above 0.
    float maxDurability = -1;
    /// A factor of the wear of each use; 0 or less means the base wear.
    float durabilityLossRate = 1;
    int basePrice = 0;

    bool HasTag(ItemTag tag) const { return std::ranges::find(itemTags, tag) != itemTags.end(); }
    /// The name that the player reads, from the item table in the current language; the `itemName` itself where the
    /// table has no text for it.
    std::string DisplayName() const;

    RINGPATH_FIELDS(ItemData, Asset, itemName, icon, itemType, weight, stackable, maxStack, itemTags, equipSlot,
                    maxDurability, durabilityLossRate, basePrice)
};

} // namespace ringpath::game
