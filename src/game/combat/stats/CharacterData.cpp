/*
 * Finds stats by kind in a map of attribute sets and settles what a missing set means: Required
 * throws, ValueOr gives a fallback. Writers obtain a set through GetOrCreateAttribute, add a
 * source under their own key and later take it out by that key.
 */
#include "game/combat/stats/CharacterData.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"

namespace ringpath::game {

float CharacterData::Get(PropertyType type) const
{
    switch (type) {
    case PropertyType::Defense: return Defense();
    case PropertyType::AttackSpeed: return AttackSpeed();
    case PropertyType::Thorns: return Thorns();
    case PropertyType::CritDamageRatio: return CritDamageRatio();
    case PropertyType::Dodge: return Dodge();
    // A kind without a case above throws when its set is missing, so a new optional stat needs its
    // own case.
    default: return Required(type);
    }
}

void CharacterData::Init(const Character*)
{
    health = MaxHealth();
    // Without this set, GetOrCreateAttribute would later make an empty one, and a first bonus of
    // +2 would give an attack speed of 2 instead of 12.
    if (!Find(PropertyType::AttackSpeed))
        attributes.Set(PropertyType::AttackSpeed,
                       std::make_shared<AttributeSet>(AttributeCalcType::BasePlusPercent, neutralAttackSpeed));
}

AttributeSet& CharacterData::GetOrCreateAttribute(PropertyType type)
{
    std::shared_ptr<AttributeSet> set;
    attributes.TryGetValue(type, set);
    // Covers a key that is stored with a null set as well as one that is missing.
    if (!set) {
        set = type == PropertyType::CritDamageRatio
                  ? std::make_shared<AttributeSet>(AttributeCalcType::BasePlusPercent, baseCritDamageRatio)
                  : std::make_shared<AttributeSet>(AttributeCalcType::BasePlusPercent);
        attributes.Set(type, set);
    }
    return *set;
}

void CharacterData::SafeRemoveAttribute(PropertyType type, const std::string& key)
{
    std::shared_ptr<AttributeSet> set;
    if (attributes.TryGetValue(type, set) && set)
        set->Remove(key);
}

const AttributeSet* CharacterData::Find(PropertyType type) const
{
    std::shared_ptr<AttributeSet> set;
    attributes.TryGetValue(type, set);
    // The map keeps ownership: the pointer is good only as long as the set stays in it.
    return set.get();
}

CharacterData CharacterData::DeepClone() const
{
    return engine::DeepCopy(*this);
}

float CharacterData::Required(PropertyType type) const
{
    if (const AttributeSet* set = Find(type))
        return set->Value();
    throw Error(fmt::format("[CharacterData] 缺少属性 {}", type));
}

float CharacterData::ValueOr(PropertyType type, float fallback) const
{
    const AttributeSet* set = Find(type);
    return set ? set->Value() : fallback;
}

} // namespace ringpath::game
