#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/Ordered.h"
#include "game/hero/LevelUpOption.h"
#include "game/save/BaseSaveModule.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ringpath::game {

class GameContext;
class Hero;
class Inventory;

struct LevelRefreshData {
    int level = 0;
    int refreshCount = 0;
    RINGPATH_RECORD(LevelRefreshData, level, refreshCount)
};

struct LevelChoiceData {
    int level = 0;
    LevelUpOptionType chosenType = LevelUpOptionType::Attack;
    RINGPATH_RECORD(LevelChoiceData, level, chosenType)
};

struct OptionChoiceCountData {
    LevelUpOptionType type = LevelUpOptionType::Attack;
    int count = 0;
    RINGPATH_RECORD(OptionChoiceCountData, type, count)
};

/// The saved form of the hero's level; exported characters and team members carry it too.
struct HeroLevelSaveData {
    int level = 1;
    int currentExp = 0;
    int randomSeed = 0;
    int bonusAttack = 0;
    int bonusDefense = 0;
    int bonusMaxHealth = 0;
    /// Written as 0 and ignored; older records had it.
    float bonusCarryWeight = 0;
    int bonusAttackSpeed = 0;
    int bonusBackpackSlots = 0;
    float bonusRegen = 0;
    float bonusCritRate = 0;
    float bonusCritDamage = 0;
    float bonusLuck = 0;
    /// Neither written nor read; the counts per level replaced it.
    int refreshCount = 0;
    std::vector<LevelRefreshData> refreshCountList;
    int resetCount = 0;
    std::vector<LevelChoiceData> levelChoices;
    std::vector<OptionChoiceCountData> optionChoiceCounts;
    RINGPATH_RECORD(HeroLevelSaveData, level, currentExp, randomSeed, bonusAttack, bonusDefense, bonusMaxHealth,
                    bonusCarryWeight, bonusAttackSpeed, bonusBackpackSlots, bonusRegen, bonusCritRate, bonusCritDamage,
                    bonusLuck, refreshCount, refreshCountList, resetCount, levelChoices, optionChoiceCounts)
};

/// What a manual reset costs.
struct ResetCost {
    bool isFirst = false;
    int cost = 0;
    std::string currency;
};

/// The hero's level: experience, levels 1 to 140 raised by hand one at a time, the bonus picked at each, the refreshes
/// of the offers, and a paid reset that gives all experience back. It lives for the whole process and is the slot's
/// save module "HeroLevel". The offers follow from the stored seed, the level and its refresh count, so they never
/// change by leaving and coming back.
class HeroLevelSystem : public BaseSaveModule<HeroLevelSaveData> {
public:
    static constexpr int BASE_EXP = 100;
    static constexpr int EXP_INCREMENT = 100;
    static constexpr const char* LEVEL_BONUS_KEY = "LevelBonus";
    static constexpr int REFRESH_UNLOCK_LEVEL = 4;
    static constexpr int MAX_LEVEL = 140;
    static constexpr int MAX_REFRESHES = 5;
    static constexpr int AD_REFRESHES = 2;

    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate();
    /// None until one is created.
    static HeroLevelSystem* Instance();

    std::string ModuleID() const override { return "HeroLevel"; }

    int Level = 1;
    int CurrentExp = 0;
    int BonusAttack = 0;
    int BonusDefense = 0;
    int BonusMaxHealth = 0;
    int BonusAttackSpeed = 0;
    int BonusBackpackSlots = 0;
    float BonusRegen = 0;
    float BonusCritRate = 0;
    /// In percent points.
    float BonusCritDamage = 0;
    float BonusLuck = 0;

    Event<int> OnLevelUp;
    Event<int> OnExpGained;

    /// Adds to the experience; no level is gained here.
    void AddExp(int amount);
    /// 100 x level for 1 to 140, else the largest int, so nothing beyond 140 can be paid for.
    static int GetExpRequired(int level);
    int ExpRequired() const { return GetExpRequired(Level); }
    bool IsMaxLevel() const { return Level >= MAX_LEVEL; }
    bool CanLevelUp() const { return Level < MAX_LEVEL && CurrentExp >= ExpRequired(); }
    /// Pays for the current level and raises it by one.
    bool TryLevelUp();
    /// The level was raised but no bonus was picked for it yet, so its offers are still owed.
    bool IsPickPending() const;

    std::vector<LevelUpOption> GenerateLevelUpOptions() const;
    LevelUpQuality GetQualityForType(LevelUpOptionType type) const;
    int GetRefreshCount(int level) const;
    int CurrentLevelRefreshCount() const { return GetRefreshCount(Level); }
    bool IsRefreshUnlocked() const { return Level >= REFRESH_UNLOCK_LEVEL; }
    bool CanRefresh() const { return IsRefreshUnlocked() && CurrentLevelRefreshCount() < MAX_REFRESHES; }
    int RemainingRefreshCount() const { return MAX_REFRESHES - CurrentLevelRefreshCount(); }
    bool CurrentRefreshNeedsAd() const { return CurrentLevelRefreshCount() < AD_REFRESHES; }
    int RemainingAdRefreshCount() const;
    int RemainingFreeRefreshCount() const;
    /// Spends one refresh of the current level; none when that is not allowed.
    std::optional<std::vector<LevelUpOption>> RefreshLevelUpOptions();
    void ApplyLevelUpOption(const LevelUpOption& option);
    int GetOptionChoiceCount(LevelUpOptionType type) const;
    /// The type picked at a level, if one was.
    std::optional<LevelUpOptionType> GetLevelChoice(int level) const;

    int ResetCount() const { return _resetCount; }
    ResetCost GetResetCost() const;
    /// The experience given back, 0 when no reset took place. Either inventory may be missing.
    int ExecuteManualReset(const std::shared_ptr<Inventory>& backpack, const std::shared_ptr<Inventory>& warehouse);

    /// Pushes the bonuses to the scene's hero.
    void ApplyBonusToHero();
    /// The bonuses as a modifier string; empty when none is above 0.
    std::string BonusModifiers() const;
    /// The same for a level record, such as a team member's.
    static std::string BonusModifiers(const HeroLevelSaveData& data);

protected:
    void OnCreate() override;
    void OnDestroy() override;

    HeroLevelSaveData OnCaptureData() override;
    void OnApplyData(const HeroLevelSaveData& data) override;
    std::optional<HeroLevelSaveData> OnCreateData() override;

private:
    static int DrawSeed();
    void OnHeroCreated(GameContext& context, Ref<Hero> hero, Vector2Int coordinate);
    void OnBattleEnd(GameContext& context);
    Routine FillHealthAfterArrival();

    int _randomSeed = 0;
    OrderedMap<int, int> _refreshCountPerLevel;
    OrderedMap<int, LevelUpOptionType> _levelChoices;
    OrderedMap<LevelUpOptionType, int> _optionChoiceCounts;
    int _resetCount = 0;

    RINGPATH_FIELDS(HeroLevelSystem, SaveModule)
};

} // namespace ringpath::game
