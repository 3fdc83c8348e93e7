/*
 * Keeps the state of a single item stack: its wear, its seed, and the enchantment slots and mythic
 * effect drawn from that seed. The constructor prepares a new item, while a loaded one has only
 * its name until `ResolveReferences` finds the definition. Until then `IsEquipment` is false, so
 * the seeded draws do nothing, and weight, free space and display name come out as zero or empty.
 * Seed 0 stands for "not drawn yet", which lets the initializers be called repeatedly without
 * changing an earlier result.
 */
#include "game/items/ItemInstance.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SubtractiveRandom.h"
#include "game/base/research/BlueprintResearchSystem.h"
#include "game/config/MythicEffectManager.h"
#include "game/config/PrefabManager.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace ringpath::game {

ItemInstance::ItemInstance(Ref<ItemData> data, int quantity, bool 需要搜刮, BlueprintQuality quality)
    : data(data), quantity(quantity), 需要搜刮(需要搜刮), quality(quality)
{
    itemName = data->itemName;
    currentDurability = maxDurability = data->maxDurability;
    // Needs `data` and `quality` to be set already. The mythic effect is not drawn here; that
    // takes a call to `InitializeMythicEffect`.
    if (IsEquipment()) {
        GenerateSeed();
        InitializeEnchantSlots();
    }
}

float ItemInstance::TotalWeight() const
{
    return data ? data->weight * static_cast<float>(quantity) : 0;
}

float ItemInstance::DurabilityPercent() const
{
    return HasDurability() ? std::clamp(currentDurability / maxDurability, 0.f, 1.f) : 1;
}

bool ItemInstance::IsDamaged() const
{
    // Broken and damaged exclude each other: with a maximum of 50, 9 is damaged, 10 is not, and 0
    // is broken.
    return HasDurability() && currentDurability > 0 && DurabilityPercent() < DamagedThreshold;
}

int ItemInstance::StackAvailableSpace() const
{
    if (!data)
        return 0;
    // Compare with this result rather than adding to it, since a sum would overflow.
    if (data->maxStack <= 0)
        return std::numeric_limits<int>::max();
    return data->maxStack - quantity;
}

std::string ItemInstance::DisplayName() const
{
    if (!data)
        return {};
    std::string name = data->DisplayName();
    if (IsEquipment() && quality > BlueprintQuality::Normal)
        name += BlueprintQualityHelper::GetQualitySuffix(quality);
    // A researched blueprint's mark wins over the fragile one.
    if (IsResearchedBlueprint())
        name += "(已解锁)";
    else if (isFragile && IsEquipment())
        name += "<color=orange>(易碎)</color>";
    return name;
}

bool ItemInstance::IsResearchedBlueprint() const
{
    const BlueprintResearchSystem* research = BlueprintResearchSystem::Instance();
    return research && data && BlueprintResearchSystem::IsBlueprint(data.Get()) &&
           research->IsResearched(data->itemName);
}

bool ItemInstance::IsHighQuality(BlueprintQuality quality)
{
    return quality == BlueprintQuality::Legendary || quality == BlueprintQuality::Mythic;
}

int ItemInstance::FreshSeed()
{
    // Draws again on 0, which is reserved for "no seed". The seed itself is saved, so the hash
    // never has to be reproduced.
    int seed = 0;
    while (seed == 0)
        seed = static_cast<int>(static_cast<std::uint32_t>(std::hash<std::string>{}(Rng::UniqueId())));
    return seed;
}

void ItemInstance::GenerateSeed()
{
    if (itemSeed == 0)
        itemSeed = FreshSeed();
}

void ItemInstance::RegenerateSeed()
{
    itemSeed = FreshSeed();
}

void ItemInstance::InitializeEnchantSlots()
{
    // Slots that exist are kept along with their enchantments, and an existing seed is reused.
    if (IsEquipment() && IsHighQuality(quality) && !enchantment) {
        GenerateSeed();
        DrawEnchantSlots();
    }
}

void ItemInstance::ResetEnchantSlots()
{
    // Replaces the whole enchantment, including what was already put into its slots. The mythic
    // effect stays, although the seed it came from is gone.
    if (IsEquipment() && IsHighQuality(quality)) {
        RegenerateSeed();
        DrawEnchantSlots();
    }
}

void ItemInstance::DrawEnchantSlots()
{
    SubtractiveRandom random(itemSeed);
    std::vector<int> candidates(EnchantPropertyCount);
    std::iota(candidates.begin(), candidates.end(), 0);
    auto drawn = std::make_shared<EnchantmentData>();
    // Draws without repeats by removing each pick. Indices 1, 1, 0 choose property 1, then 2 (from
    // 0, 2, 3...), then 0. The result depends on the seed and on `EnchantPropertyCount`, so
    // changing that count changes what a seed gives.
    for (int i = 0; i < 3 && !candidates.empty(); ++i) {
        const int index = random.Next(static_cast<int>(candidates.size()));
        drawn->slots.push_back({.propertyType = static_cast<EnchantPropertyType>(candidates[index])});
        candidates.erase(candidates.begin() + index);
    }
    enchantment = std::move(drawn);
}

void ItemInstance::InitializeMythicEffect()
{
    if (!IsEquipment() || quality != BlueprintQuality::Mythic || !mythicEffectKey.empty())
        return;
    GenerateSeed();
    // Without an effect the key stays empty, and the next `ResolveReferences` tries again.
    if (const MythicEffectConfig* effect = MythicEffectManager::GetRandomEffect(itemSeed)) {
        mythicEffectKey = effect->effectKey;
        Log::Info("[ItemInstance] 神话装备 " + data->itemName + " 获得效果: " + effect->description);
    }
}

std::optional<std::string> ItemInstance::GetMythicModifiers() const
{
    const MythicEffectConfig* effect =
        HasMythicEffect() ? MythicEffectManager::GetEffectByKey(mythicEffectKey) : nullptr;
    if (!effect)
        return std::nullopt;
    return effect->GetModifierString();
}

std::optional<std::string> ItemInstance::GetMythicEffectDescription() const
{
    const MythicEffectConfig* effect =
        HasMythicEffect() ? MythicEffectManager::GetEffectByKey(mythicEffectKey) : nullptr;
    if (!effect)
        return std::nullopt;
    return "<color=#BC120E>神话：" + effect->description + "</color>";
}

std::optional<std::string> ItemInstance::GetEnchantmentDescription() const
{
    if (!HasEnchantment())
        return std::nullopt;
    std::string text = "<color=#823F10>附魔效果：</color>";
    // Slots are drawn before anything is put into them, so those with a count of 0 are left out.
    for (const EnchantSlot& slot : enchantment->slots)
        if (slot.enchantCount > 0)
            text += "\n  " + EnchantPropertyHelper::GetPropertyName(slot.propertyType) + " " +
                    EnchantPropertyHelper::FormatValue(slot.propertyType, slot.totalValue);
    // The cast is needed because UTF-8 bytes can be negative as `char`, which `std::isspace` does
    // not accept.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

std::shared_ptr<ItemInstance> ItemInstance::DeepClone() const
{
    // The constructor sets full durability and gives equipment a new seed, so the copied values
    // must be assigned after it. It also dereferences `data`, which must therefore be present. The
    // enchantment gets its own object, so that enchanting one copy leaves the other alone.
    auto copy = std::make_shared<ItemInstance>(data, quantity, 需要搜刮, quality);
    copy->currentDurability = currentDurability;
    copy->maxDurability = maxDurability;
    copy->isFragile = isFragile;
    copy->hasBeenObtained = hasBeenObtained;
    copy->itemSeed = itemSeed;
    copy->mythicEffectKey = mythicEffectKey;
    if (enchantment)
        copy->enchantment = std::make_shared<EnchantmentData>(*enchantment);
    return copy;
}

bool ItemInstance::ConsumeDurability(float amount)
{
    if (!HasDurability())
        return false;
    const float before = DurabilityPercent();
    currentDurability = std::max(0.f, currentDurability - amount);
    const float after = DurabilityPercent();
    // Reports only the crossing of a threshold. With a maximum of 100, going from 25 to 15 is
    // true, from 15 to 10 false, and from 10 to 0 true. `isFragile` plays no part here; `amount`
    // is taken as given.
    return (after <= 0 && before > 0) || (after < DamagedThreshold && before >= DamagedThreshold);
}

bool ItemInstance::CanStackWith(const ItemInstance& other) const
{
    return data && other.data && data->stackable && data->itemName == other.data->itemName && quality == other.quality;
}

void ItemInstance::ResolveReferences()
{
    if (itemName.empty())
        return;
    data = PrefabManager::GetItemData(itemName);
    if (data && mythicEffectKey.empty())
        InitializeMythicEffect();
}

void ItemInstance::PrepareForSerialization()
{
    // Without a definition the loaded name is kept, so an unresolved item is still saved under it.
    if (data)
        itemName = data->itemName;
}

} // namespace ringpath::game
