/*
 * Puts the effects of an item's enchantment and of its mythic effect on the wearer and takes them
 * off again. Each effect is a modifier string that goes two ways: to the character's data as a
 * stat source under a key, and to the body through EquipmentEffectManager. Put records what it
 * applied in a memory kept in the Store, one for each helper, and TakeRemembered undoes exactly
 * that record. Only when there is no record do the remove methods work out the string, key and
 * properties from the item as it is now.
 */
#include "game/effects/EnchantEffectHelper.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "game/config/ItemData.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/items/EnchantmentData.h"
#include "game/items/ItemInstance.h"

#include <algorithm>
#include <cmath>

namespace ringpath::game {
namespace {

/// What one item's enchantment or mythic effect put on its wearer, so that exactly this comes off again.
struct AppliedSource {
    // Weak, so that the memory does not keep a discarded item alive; Find clears out the entries
    // whose item is gone.
    std::weak_ptr<ItemInstance> item;
    // The key and the properties are what RemoveModifiers needs for the stats, while the whole
    // string below is what RemoveEffects needs for the body.
    std::string sourceKey;
    std::vector<PropertyType> properties;
    std::string modifiers;
    /// Whether a stat source went onto a character (the application had one).
    bool hasStats = false;
};

/// One memory for each of the two helpers, told apart by type.
template <class Helper>
struct AppliedSources {
    std::vector<AppliedSource> entries;

    // Matches by the identity of the item, not by its name or seed. The pointer leads into the
    // vector, so it holds only until the next call that adds or erases entries, and Find itself
    // erases expired ones.
    AppliedSource* Find(const ItemPtr& item)
    {
        std::erase_if(entries, [](const AppliedSource& each) { return each.item.expired(); });
        const auto found =
            std::ranges::find_if(entries, [&](const AppliedSource& each) { return each.item.lock() == item; });
        return found == entries.end() ? nullptr : &*found;
    }

    // Returns the existing entry with its old contents, or a new one with only the item set. The
    // reference is lost when the vector grows.
    AppliedSource& Remember(const ItemPtr& item)
    {
        if (AppliedSource* found = Find(item))
            return *found;
        return entries.emplace_back(AppliedSource{item});
    }

    // Compares addresses, so the argument must be an entry of this vector and not a copy. The
    // reference must not be used afterwards.
    void Forget(const AppliedSource& entry)
    {
        std::erase_if(entries, [&](const AppliedSource& each) { return &each == &entry; });
    }
};

std::string ItemName(const ItemInstance* item)
{
    return item && item->data ? item->data->itemName : std::string("Unknown");
}

// The seed tells apart items that share a name: prefix "Enchant", name "Sword" and seed 42 give
// "Enchant_Sword_42". A seed of 0 is left out and gives "Enchant_Sword".
std::string SourceKey(std::string_view prefix, const ItemInstance* item)
{
    const std::string name = ItemName(item);
    return item && item->itemSeed != 0 ? Format("{0}_{1}_{2}", prefix, name, item->itemSeed)
                                       : Format("{0}_{1}", prefix, name);
}

// The pointer leads into the character and is good only as long as the character lives.
CharacterData* DataOf(const Ref<Character>& character)
{
    return character ? &character->data : nullptr;
}

/// Puts one string on the wearer twice over and remembers what it put.
template <class Helper>
void Put(const ItemPtr& item, const std::string& key, const std::string& modifiers, CharacterData* data,
         const Ref<Body>& body, const Ref<Hero>& hero)
{
    AppliedSources<Helper>& memory = Store::Get<AppliedSources<Helper>>();
    // An application over one still in force replaces it, so nothing is counted twice.
    if (AppliedSource* earlier = memory.Find(item)) {
        // Takes off the earlier key and properties, not the new ones, which may differ by now. If
        // "Attack:+5" was applied and "Attack:+8" follows, the first goes before the second is
        // added, so the two do not add up to 13.
        if (earlier->hasStats && data)
            CharacterDataEx::RemoveModifiers(*data, earlier->sourceKey, earlier->properties);
        if (body)
            EquipmentEffectManager::RemoveEffects(body, hero, earlier->modifiers, item);
        memory.Forget(*earlier);
    }
    // The earlier entry has been forgotten by now, so this one is new. It is filled in before the
    // body's effects are applied.
    AppliedSource& applied = memory.Remember(item);
    applied.sourceKey = key;
    applied.modifiers = modifiers;
    applied.hasStats = data != nullptr;
    // The list that comes back is kept for the removal. Without character data it stays empty and
    // only the body gets the effects.
    applied.properties = data ? CharacterDataEx::ApplyModifiers(*data, key, modifiers, 1) : std::vector<PropertyType>{};
    if (body)
        EquipmentEffectManager::ApplyEffects(body, hero, modifiers, item);
}

/// Takes off what was remembered for the item; false when nothing was.
template <class Helper>
bool TakeRemembered(const ItemPtr& item, CharacterData* data, const Ref<Body>& body, const Ref<Hero>& hero)
{
    // The record is dropped even when the data or the body is null, and that half is then not
    // taken off. Callers should therefore pass the wearer that the item was applied to.
    AppliedSources<Helper>& memory = Store::Get<AppliedSources<Helper>>();
    AppliedSource* applied = memory.Find(item);
    if (!applied)
        return false;
    if (data)
        CharacterDataEx::RemoveModifiers(*data, applied->sourceKey, applied->properties);
    if (body)
        EquipmentEffectManager::RemoveEffects(body, hero, applied->modifiers, item);
    // Comes last, because the key, properties and string are read from the entry until here.
    memory.Forget(*applied);
    return true;
}

// Lists each property once, in the order of its first appearance, however many modifiers name it.
std::vector<PropertyType> DistinctProperties(std::string_view modifiers)
{
    std::vector<PropertyType> properties;
    for (const ParsedModifier& parsed : CharacterDataEx::ParseModifiers(modifiers))
        if (std::ranges::find(properties, parsed.Property) == properties.end())
            properties.push_back(parsed.Property);
    return properties;
}

} // namespace

// Needs an enchantment and a character and logs a warning without them. A null body is accepted:
// the stats are then applied alone.
void EnchantEffectHelper::ApplyEnchantEffects(const ItemPtr& item, Ref<Character> character, Ref<Body> body,
                                              Ref<Hero> hero)
{
    if (!item || !item->enchantment) {
        Log::Warning("[EnchantEffectHelper] 无法应用附魔效果: item或enchantment为null");
        return;
    }
    CharacterData* data = DataOf(character);
    if (!data) {
        Log::Warning("[EnchantEffectHelper] 无法应用附魔效果: character或data为null");
        return;
    }
    const std::string modifiers = GetEnchantModifiers(item->enchantment.get());
    if (modifiers.empty()) {
        Log::Info("[EnchantEffectHelper] 无附魔效果需要应用: {}", ItemName(item.get()));
        return;
    }
    const std::string key = GetEnchantKey(item.get());
    Log::Info("[EnchantEffectHelper] 应用附魔效果: {}, key={}, modifiers={}", ItemName(item.get()), key, modifiers);
    Log::Info("[EnchantEffectHelper] 应用前 MaxHealth={}, Attack={}", data->MaxHealth(), data->Attack());
    Put<EnchantEffectHelper>(item, key, modifiers, data, body, hero);
    // Find cannot return null here, since Put has just remembered this item and the caller still
    // holds it.
    Log::Info("[EnchantEffectHelper] 应用后 MaxHealth={}, Attack={}, 影响属性数={}", data->MaxHealth(), data->Attack(),
              Store::Get<AppliedSources<EnchantEffectHelper>>().Find(item)->properties.size());
}

void EnchantEffectHelper::RemoveEnchantEffects(const ItemPtr& item, Ref<Character> character, Ref<Body> body,
                                               Ref<Hero> hero)
{
    if (!item)
        return;
    CharacterData* data = DataOf(character);
    // What was applied comes off, even when the enchantment has changed or been emptied since.
    if (!TakeRemembered<EnchantEffectHelper>(item, data, body, hero)) {
        // With no record, the text is rebuilt from the present slots. An item without an
        // enchantment gives an empty text, and the method ends without logging a removal.
        const std::string modifiers = GetEnchantModifiers(item->enchantment.get());
        if (modifiers.empty())
            return;
        if (data)
            CharacterDataEx::RemoveModifiers(*data, GetEnchantKey(item.get()),
                                             GetAffectedPropertyTypes(item->enchantment.get()));
        if (body)
            EquipmentEffectManager::RemoveEffects(body, hero, modifiers, item);
    }
    Log::Info("[EnchantEffectHelper] 移除附魔效果: {}", ItemName(item.get()));
}

// Joins the slots that count into one string: an Attack slot with a total of 5 and a Freeze slot
// with 10 give "Attack:+5,Freeze:15:10". An empty result means that there is nothing to apply.
std::string EnchantEffectHelper::GetEnchantModifiers(const EnchantmentData* enchantment)
{
    std::string modifiers;
    if (!enchantment)
        return modifiers;
    for (const EnchantSlot& slot : enchantment->slots) {
        // Written as a negated comparison so that a total that is not a number is skipped as well.
        // GetAffectedPropertyTypes uses the same condition, and the two must stay in step.
        if (slot.enchantCount <= 0 || !(slot.totalValue > 0))
            continue;
        const std::string entry = ConvertToModifier(slot.propertyType, slot.totalValue);
        if (entry.empty())
            continue;
        // The comma goes before every entry but the first, so a skipped slot leaves no empty place
        // between commas.
        modifiers += (modifiers.empty() ? "" : ",") + entry;
    }
    return modifiers;
}

// The format decides the precision: F0 gives whole numbers, and AttackSpeed and DamageReduction
// keep one decimal. Where a kind has several fields, the total fills just one of them: a Burn of 8
// becomes "Ignite:100:8:3".
std::string EnchantEffectHelper::ConvertToModifier(EnchantPropertyType type, float value)
{
    using enum EnchantPropertyType;
    switch (type) {
    case Attack: return Format("Attack:+{0:F0}", value);
    case Crit: return Format("Crit:+{0:F0}", value);
    case ArmorPen: return Format("ArmorPen:{0:F0}", value);
    case Lightning: return Format("Lightning:3:{0:F0}", value);
    case MaxHealth: return Format("MaxHealth:+{0:F0}", value);
    // Rounded up first, so a small total does not vanish: 0.4 gives 1, where the format alone
    // would give 0.
    case Regen: return Format("Regen:{0:F0}", std::ceil(value));
    case LifeSteal: return Format("LifeSteal:{0:F0}", value);
    case Poison: return Format("Poison:{0:F0}", value);
    case Dodge: return Format("Dodge:+{0:F0}", value);
    case AttackSpeed: return Format("AttackSpeed:+{0:F1}", value);
    case Block: return Format("Block:{0:F0}", value);
    case Freeze: return Format("Freeze:15:{0:F0}", value);
    // The total is a percentage and the modifier a ratio: 25 becomes "CritDamageRatio:+0.25".
    case CritDamage: return Format("CritDamageRatio:+{0:F2}", value / 100);
    case Thorns: return Format("Thorns:+{0:F0}", value);
    case Splash: return Format("Splash:{0:F0}", value);
    case Burn: return Format("Ignite:100:{0:F0}:3", value);
    case Defense: return Format("Defense:+{0:F0}", value);
    case Shield: return Format("Shield:{0:F0}", value);
    case Combo: return Format("Combo:{0:F0}", value);
    case DamageReduction: return Format("DamageReduction:{0:F1}", value);
    }
    // Reached only by a value outside the enum; GetEnchantModifiers leaves an empty entry out.
    return {};
}

// The kinds listed are those whose text in ConvertToModifier carries a plus sign. The rest name no
// property, so a removal without a record reaches them only through the body's effects.
std::optional<PropertyType> EnchantEffectHelper::ConvertToPropertyType(EnchantPropertyType type)
{
    switch (type) {
    case EnchantPropertyType::Attack: return PropertyType::Attack;
    case EnchantPropertyType::Crit: return PropertyType::Crit;
    case EnchantPropertyType::MaxHealth: return PropertyType::MaxHealth;
    case EnchantPropertyType::Dodge: return PropertyType::Dodge;
    case EnchantPropertyType::AttackSpeed: return PropertyType::AttackSpeed;
    case EnchantPropertyType::CritDamage: return PropertyType::CritDamageRatio;
    case EnchantPropertyType::Thorns: return PropertyType::Thorns;
    case EnchantPropertyType::Defense: return PropertyType::Defense;
    default: return std::nullopt;
    }
}

// Gives the properties for a removal that has no record to go by. Two Attack slots yield Attack
// once, and slots with no count or no positive total are passed over.
std::vector<PropertyType> EnchantEffectHelper::GetAffectedPropertyTypes(const EnchantmentData* enchantment)
{
    std::vector<PropertyType> properties;
    if (!enchantment)
        return properties;
    for (const EnchantSlot& slot : enchantment->slots)
        if (slot.enchantCount > 0 && slot.totalValue > 0)
            if (const std::optional<PropertyType> property = ConvertToPropertyType(slot.propertyType);
                property && std::ranges::find(properties, *property) == properties.end())
                properties.push_back(*property);
    return properties;
}

std::string EnchantEffectHelper::GetEnchantKey(const ItemInstance* item)
{
    return SourceKey("Enchant", item);
}

// Unlike an enchantment, a mythic effect does not need a character: with a null one, Put skips the
// stats and still applies the effects to the body.
void MythicEffectHelper::ApplyMythicEffects(const ItemPtr& item, Ref<Character> character, Ref<Body> body,
                                            Ref<Hero> hero)
{
    if (!item || !item->HasMythicEffect())
        return;
    const std::string modifiers = item->GetMythicModifiers().value_or("");
    if (modifiers.empty()) {
        Log::Warning("[MythicEffectHelper] 无法获取神话效果修饰器: {}, key={}", ItemName(item.get()),
                     item->mythicEffectKey);
        return;
    }
    const std::string key = GetMythicKey(item.get());
    Log::Info("🔴 [MythicEffectHelper] 应用神话效果: {}, key={}, modifiers={}", ItemName(item.get()), key, modifiers);
    Put<MythicEffectHelper>(item, key, modifiers, DataOf(character), body, hero);
}

void MythicEffectHelper::RemoveMythicEffects(const ItemPtr& item, Ref<Character> character, Ref<Body> body,
                                             Ref<Hero> hero)
{
    if (!item || !item->HasMythicEffect())
        return;
    const std::string modifiers = item->GetMythicModifiers().value_or("");
    // Nothing was applied and the item names no text: there is nothing to take off.
    if (modifiers.empty() && !Store::Get<AppliedSources<MythicEffectHelper>>().Find(item))
        return;
    const std::string key = GetMythicKey(item.get());
    Log::Info("🔴 [MythicEffectHelper] 移除神话效果: {}, key={}", ItemName(item.get()), key);
    CharacterData* data = DataOf(character);
    // TakeRemembered must stand first. With the tests swapped, an item whose text is now empty
    // would return before its recorded effects came off.
    if (TakeRemembered<MythicEffectHelper>(item, data, body, hero) || modifiers.empty())
        return;
    // No record was found, so the properties are read out of the item's present text.
    if (data)
        CharacterDataEx::RemoveModifiers(*data, key, DistinctProperties(modifiers));
    if (body)
        EquipmentEffectManager::RemoveEffects(body, hero, modifiers, item);
}

std::string MythicEffectHelper::GetMythicKey(const ItemInstance* item)
{
    return SourceKey("Mythic", item);
}

} // namespace ringpath::game
