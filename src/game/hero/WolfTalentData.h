#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/config/ItemData.h"

#include <string>
#include <vector>

namespace ringpath::engine {
class Sprite;
}

namespace ringpath::game {

class HeroInventory;
class Inventory;

/// Saves and character codes carry the number.
enum class WolfTalentType {
    Normal = 0,
    RedEar = 1,
    Wind = 2,
    Iron = 3,
    Fat = 4,
    Speed = 5,
    Travel = 6,
    Archer = 7,
    Bone = 8,
    Wisdom = 9,
    Thorn = 10,
    Blood = 11,
    Jeweler = 12,
    Ghost = 13,
    Unyielding = 14,
    Craftsman = 15,
    Herb = 16,
    Vegetarian = 17,
    Gambler = 18
};
RINGPATH_ENUM(WolfTalentType, Normal, RedEar, Wind, Iron, Fat, Speed, Travel, Archer, Bone, Wisdom, Thorn, Blood,
              Jeweler, Ghost, Unyielding, Craftsman, Herb, Vegetarian, Gambler)

/// One wolf talent: the hero's specialisation, changing stats, backpack, animation speed and slot layout, and
/// switching on battle effects. Fractions are shares (0.3 is 30 %); `critAdd` is in percent points.
struct WolfTalentData {
    WolfTalentType talentType = WolfTalentType::Normal;
    /// Also the source key of the talent's stat modifiers on the hero.
    std::string talentName;
    std::string description;
    OptionalRef<Sprite> icon;
    float attackPercent = 0;
    float defensePercent = 0;
    float attackSpeedPercent = 0;
    float maxHealthPercent = 0;
    float critAdd = 0;
    float critDamageAdd = 0;
    float animSpeedPercent = 0;
    int backpackSlots = 0;
    float backpackWeightPercent = 0;
    std::vector<HeroSlotType> addedSlots;
    std::vector<HeroSlotType> removedSlots;
    bool rightHand2BowOnly = false;
    int thornsExtraHits = 0;
    float lifestealPercent = 0;
    float damageTakenPercent = 0;
    float dodgeChance = 0;
    float armorPenetration = 0;
    /// What the description shows; the death save itself restores a fixed half.
    float deathSaveHealPercent = 0;
    float durabilityConsumeReduction = 0;
    float healingEffectPercent = 0;
    int maxSatietyBonus = 0;
    bool cannotEatMeat = false;
    bool gamblerRandomStats = false;
    /// Empty for no item cost.
    std::string unlockItemName;
    int unlockItemCount = 0;
    bool defaultUnlocked = false;

    /// The six stat fields as a modifier string, empty when all are zero.
    std::string GetModifiersString() const;
    /// One coloured line per effect, for the talent screen.
    std::string GetEffectDescription() const;
    static std::string GetSlotDisplayName(HeroSlotType slot);
    /// Closes the removed slots (their items go to `unequipTo`, or nowhere), opens the added ones and sets the bow
    /// rule.
    void ApplySlotLayout(HeroInventory& equipment, Inventory* unequipTo) const;

    RINGPATH_RECORD(WolfTalentData, talentType, talentName, description, icon, attackPercent, defensePercent,
                    attackSpeedPercent, maxHealthPercent, critAdd, critDamageAdd, animSpeedPercent, backpackSlots,
                    backpackWeightPercent, addedSlots, removedSlots, rightHand2BowOnly, thornsExtraHits,
                    lifestealPercent, damageTakenPercent, dodgeChance, armorPenetration, deathSaveHealPercent,
                    durabilityConsumeReduction, healingEffectPercent, maxSatietyBonus, cannotEatMeat,
                    gamblerRandomStats, unlockItemName, unlockItemCount, defaultUnlocked)
};

} // namespace ringpath::game
