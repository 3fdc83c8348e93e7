#pragma once

#include "engine/core/Event.h"
#include "game/hero/WolfTalentData.h"
#include "game/save/BaseSaveModule.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

class GameContext;
class Hero;
class ItemInstance;
class WolfTalentLibrary;

/// The slot's saved talent.
struct WolfTalentSaveData {
    int currentTalentType = 0;
    RINGPATH_RECORD(WolfTalentSaveData, currentTalentType)
};

/// The hero's current wolf talent and the account's unlocked ones. It unlocks talents against an item cost, decides
/// whether the hero may switch and what the switch takes off, and puts a talent on the hero: stats, slot layout,
/// capacity, animation speed and the battle effects. The current talent belongs to the slot (save module
/// "WolfTalent"); unlocks belong to the account, in the cross-slot store. One a process.
class WolfTalentSystem : public BaseSaveModule<WolfTalentSaveData> {
public:
    static constexpr const char* PREFS_TALENT_UNLOCKED_PREFIX = "WolfTalent_Unlocked_";
    static constexpr const char* PREFS_ENLIGHTENMENT_BUILT = "Enlightenment_Built";

    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate();
    /// None until one is created.
    static WolfTalentSystem* Instance();

    std::string ModuleID() const override { return "WolfTalent"; }

    WolfTalentType CurrentTalent = WolfTalentType::Normal;
    /// Loaded on first use; none when the content lacks it.
    const WolfTalentLibrary* TalentLibrary();

    Event<WolfTalentType, WolfTalentType> OnTalentChanged;
    Event<WolfTalentType> OnTalentUnlocked;

    bool IsTalentUnlocked(WolfTalentType type);
    bool UnlockTalent(WolfTalentType type);
    /// The first rule that fails gives the reason; it is empty when the switch may go ahead.
    bool CanSwitchTalent(WolfTalentType newTalent, std::string& reason);
    /// The worn items that the switch moves to the backpack.
    std::vector<std::shared_ptr<ItemInstance>> GetItemsToUnequip(WolfTalentType newTalent);
    bool SwitchTalent(WolfTalentType newTalent);

    /// Once for each hero body; the scene's hero when none is given.
    void ApplyCurrentTalent(Ref<Hero> heroOverride = nullptr);
    /// Only the slot layout and the bow-only rule, before the equipment is imported.
    void ApplyTalentSlots(Ref<Hero> hero);
    void ApplyTalentEffects(WolfTalentType type, Ref<Hero> hero);
    void RemoveTalentEffects(WolfTalentType type, Ref<Hero> hero);

    const WolfTalentData* GetTalentData(WolfTalentType type);
    const WolfTalentData* GetCurrentTalentData() { return GetTalentData(CurrentTalent); }
    std::vector<WolfTalentType> GetUnlockedTalents();

    bool IsEnlightenmentBuilt() const;
    void MarkEnlightenmentBuilt();
    void ResetTalentAppliedFlag();
    void ResetToDefault();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    WolfTalentSaveData OnCaptureData() override { return {static_cast<int>(CurrentTalent)}; }
    void OnApplyData(const WolfTalentSaveData& data) override;
    std::optional<WolfTalentSaveData> OnCreateData() override;

private:
    void OnBattleStart(GameContext& context);
    /// What the backpack will hold after a switch to `newTalent`, at most.
    int CapacityEstimate(const WolfTalentData& newTalent, const std::vector<std::shared_ptr<ItemInstance>>& takenOff);

    Ref<WolfTalentLibrary> library;
    bool libraryLoaded = false;
    bool talentApplied = false;
    int lastAppliedBody = 0;

    RINGPATH_FIELDS(WolfTalentSystem, SaveModule)
};

} // namespace ringpath::game
