#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ordered.h"
#include "game/config/BlueprintQuality.h"
#include "game/save/BaseSaveModule.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

class Inventory;
class ItemData;
class ItemInstance;

/// One researched blueprint in a save: its base name and the best quality researched.
struct BlueprintQualityEntry {
    std::string blueprintName;
    int quality = 0;
    RINGPATH_RECORD(BlueprintQualityEntry, blueprintName, quality)
};

struct BlueprintResearchSaveData {
    std::vector<BlueprintQualityEntry> blueprintQualities;
    /// The older form, full names whose suffix stands for the quality; read when present, always written empty.
    std::vector<std::string> researchedBlueprints;
    RINGPATH_RECORD(BlueprintResearchSaveData, blueprintQualities, researchedBlueprints)
};

/// The blueprints that the slot has researched, each with the best quality researched, and which formula each
/// blueprint unlocks. Researching consumes one blueprint and nothing else; the recorded quality decides what the
/// equipment bench offers and how well that blueprint drops later. It lives for the whole process, on a node of its
/// own, as the save module "BlueprintResearch".
class BlueprintResearchSystem : public BaseSaveModule<BlueprintResearchSaveData> {
public:
    static constexpr const char* MODULE_ID = "BlueprintResearch";
    static constexpr std::string_view BlueprintConditionPrefix = "图纸:";

    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate();
    /// None while none lives.
    static BlueprintResearchSystem* Instance();

    /// Blueprint base name to formula ID, from every formula whose condition is "图纸:" and the blueprint; a craft
    /// formula wins over a weapon formula. Built on first use and kept for the process.
    static const OrderedMap<std::string, std::string>& BlueprintToRecipe();
    /// Whether some formula names the definition's base name; false without a definition.
    static bool IsBlueprint(const ItemData* itemData);
    /// None when no formula names the blueprint.
    static std::optional<std::string> GetRecipeForBlueprint(std::string_view blueprintName);

    std::optional<BlueprintQuality> GetResearchedQuality(std::string_view baseName) const;
    bool IsResearchedWithQuality(std::string_view baseName, BlueprintQuality quality) const;
    /// By the quality that the name's suffix gives; a name without one asks for any quality.
    bool IsResearched(std::string_view blueprintName) const;
    bool CanResearch(std::string_view blueprintName) const { return !IsResearched(blueprintName); }
    bool IsRecipeUnlockedByBlueprint(std::string_view recipeId) const;
    /// `Normal` when no researched blueprint unlocks the formula.
    BlueprintQuality GetRecipeUnlockedQuality(std::string_view recipeId) const;
    /// Formula ID to the quality researched, for each researched blueprint that has a formula.
    OrderedMap<std::string, BlueprintQuality> GetResearchedRecipes() const;

    /// The backpack's stacks, then the warehouse's, that are blueprints not yet researched at their own quality.
    std::vector<std::shared_ptr<ItemInstance>> GetAvailableBlueprints() const;
    /// Takes one unit from the chosen stack and records its quality; refusals are logged and change nothing.
    bool ResearchBlueprint(const std::shared_ptr<ItemInstance>& blueprintItem, Inventory* sourceInventory);
    void ResetToDefault();

    /// With the base name and the quality researched.
    Event<const std::string&, BlueprintQuality> OnBlueprintResearched;

    std::string ModuleID() const override { return MODULE_ID; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    BlueprintResearchSaveData OnCaptureData() override;
    void OnApplyData(const BlueprintResearchSaveData& data) override;
    std::optional<BlueprintResearchSaveData> OnCreateData() override;

private:
    void Record(const std::string& baseName, BlueprintQuality quality);

    OrderedMap<std::string, BlueprintQuality> _researchedBlueprints;

    RINGPATH_FIELDS(BlueprintResearchSystem, SaveModule)
};

} // namespace ringpath::game
