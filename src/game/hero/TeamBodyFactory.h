#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/hero/Hero.h"
#include "game/hero/TeamMember.h"
#include "game/hero/WolfTalentSystem.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ringpath::game {

class Body;
class CharacterData;
class HeroInventory;
class ItemInstance;

/// The equipment of a team body: it exists only here and is never saved.
class TempHeroEquipment : public Component {
public:
    std::shared_ptr<HeroInventory> equipment;

    /// Empties the inventory and lets it go; also when the body is destroyed.
    void Cleanup();

private:
    void OnDestroy() override { Cleanup(); }

    RINGPATH_FIELDS(TempHeroEquipment, Component)
};

/// Battle bodies for the tower's team members, built from saved data alone: the hero's body template, the member's
/// talent, level bonuses and equipment with its enchantment and mythic effects, at full health. Stateless.
class TeamBodyFactory {
public:
    static constexpr const char* HeroTemplateName = "岩牙";
    static constexpr const char* TalentBonusKey = "TalentBonus";
    static constexpr const char* LevelBonusKey = "LevelBonus";

    /// What one member is built from.
    struct FullSaveData {
        int slotIndex = 0;
        /// Only its `equipment` is used.
        std::optional<HeroSaveData> heroData;
        std::optional<HeroLevelSaveData> levelData;
        std::optional<WolfTalentSaveData> talentData;
        bool isDimensionCharacter = false;
        std::string dimensionName;
        /// When the slot's snapshot was written; unset for an imported character.
        DateTime savedAt;

        /// `Normal` without a talent record.
        WolfTalentType Talent() const;
        /// 1 without a level record.
        int Level() const;
        /// The worn items, or none; they share the record's items.
        std::optional<InventoryData> Equipment() const;
    };

    /// None when the member's data or body cannot be had. The caller owns the body.
    static Ref<Body> CreateTeamBody(const TeamMemberData* member);
    /// A body to show a candidate's attributes, or none.
    static Ref<Body> CreateTeamBodyWithEquipment(const SaveSlotPreview* preview);
    /// The newest snapshot of a save slot, or none (warned) when it has none or cannot be read.
    static std::optional<FullSaveData> LoadFullSaveData(int slotIndex);
    /// As `LoadFullSaveData`, for callers that report their own failure: throws when the file cannot be read.
    static std::optional<FullSaveData> ReadNewestSnapshot(int slotIndex);
    /// `bodyName` only labels the log lines.
    static Ref<Body> CreateBodyFromSaveData(const FullSaveData& data, std::string_view bodyName);

    static void ApplyTalentSlots(HeroInventory& equipment, WolfTalentType type);
    static void ApplyTalentBonus(CharacterData* data, WolfTalentType type);
    static void ApplyLevelBonus(CharacterData* data, const HeroLevelSaveData* levelData);
    static void ApplyEquipmentSpecialEffects(Ref<Body> body, const ItemPtr& item);
};

} // namespace ringpath::game
