#pragma once

#include "engine/core/Ordered.h"
#include "game/base/unlock/UnlockCondition.h"
#include "game/save/BaseSaveModule.h"

#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

class ItemData;

/// Four lists, in this order: announced equipment recipes, announced building rows, announced recipes, and building
/// rows opened whatever their conditions.
struct BuildUnlockSaveData {
    std::vector<std::string> unlockedResources;
    std::vector<std::string> unlockedBuilds;
    std::vector<std::string> unlockedCrafts;
    std::vector<std::string> specialUnlockedBuilds;
    RINGPATH_RECORD(BuildUnlockSaveData, unlockedResources, unlockedBuilds, unlockedCrafts, specialUnlockedBuilds)
};

/// Which rows of the building, recipe and equipment tables are open, by the conditions of their `unlockResource`, and
/// the toasts that announce newly opened rows when the player obtains an item, builds or raises a building, or claims a
/// quest. An announced recipe stays open for good; a building row is open only while its conditions hold, and its
/// announcement only keeps the toast from repeating. It lives for the whole process, as the save module "BuildUnlock".
class BuildUnlockSystem : public BaseSaveModule<BuildUnlockSaveData> {
public:
    static constexpr std::string_view MODULE_ID = "BuildUnlock";
    /// Seconds that a toast stays.
    static constexpr float ToastSeconds = 5;

    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate();
    /// None while none lives.
    static BuildUnlockSystem* Instance();

    std::string ModuleID() const override { return std::string(MODULE_ID); }

    bool IsBuildUnlocked(std::string_view buildId) const;
    bool IsCraftUnlocked(std::string_view craftId) const;
    bool IsWeaponUnlocked(std::string_view weaponId) const;
    /// Whether a screen shows the upgrade to that building row: only its "建筑" conditions count.
    bool IsBuildUpgradeVisible(std::string_view buildId) const;

    /// All conditions hold. An unknown type holds; one whose system is absent fails.
    static bool AreConditionsMet(const std::vector<UnlockCondition>& conditions);
    /// In the hero's backpack or equipment, or the base's warehouse while the base is loaded; the name ignores case.
    static bool HasMaterial(std::string_view itemName);
    /// False outside the base.
    static bool HasConstructedBuilding(std::string_view buildName, int requiredLevel);

    /// Announces the rows that the item opens; called for every item that the player obtains.
    void CheckUnlockByItem(const ItemData* item);
    /// Announces the rows that wait for this building at up to this level.
    void CheckUnlockByBuildUpgrade(std::string_view buildName, int newLevel);
    void OnQuestClaimed(const std::string& questId);

    /// Opens a building row whatever its conditions.
    void UnlockBuild(std::string_view buildId);
    void ResetToDefault();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    BuildUnlockSaveData OnCaptureData() override;
    void OnApplyData(const BuildUnlockSaveData& data) override;
    std::optional<BuildUnlockSaveData> OnCreateData() override;

private:
    OrderedSet<std::string> _notifiedCraftUnlocks;
    OrderedSet<std::string> _notifiedWeaponUnlocks;
    OrderedSet<std::string> _notifiedBuildUnlocks;
    OrderedSet<std::string> _specialUnlockedBuilds;

    RINGPATH_FIELDS(BuildUnlockSystem, SaveModule)
};

} // namespace ringpath::game
