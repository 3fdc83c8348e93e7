#pragma once

#include "engine/core/Event.h"
#include "game/items/Inventory.h"
#include "game/save/BaseSaveModule.h"

#include <memory>

namespace ringpath::game {

class Build;

/// One building as a save holds it.
struct BuildData {
    std::string prefabName;
    /// The global card slot; -1 means any free slot.
    int slotIndex = -1;
    int level = 1;
    /// Only for a warehouse.
    std::shared_ptr<InventoryData> warehouseStorage;
    RINGPATH_RECORD(BuildData, prefabName, slotIndex, level, warehouseStorage)
};

struct BuildControllerSaveData {
    std::vector<BuildData> builds;
    RINGPATH_RECORD(BuildControllerSaveData, builds)
};

/// The base scene's list of buildings: it creates, upgrades and removes them, tells the rest of the game which stand
/// and at which level, shares the warehouse's inventory with the game context, and saves every building with its
/// card slot and level. It lives only while the base scene is loaded.
class BuildController : public BaseSaveModule<BuildControllerSaveData> {
public:
    static constexpr const char* MODULE_ID = "BuildControllerSaveData";
    static constexpr const char* ENLIGHTENMENT_BUILT_KEY = "Enlightenment_Built";

    std::string defaultPortalName = "传送门";
    std::string defaultBuildBenchName = "建筑台";
    int defaultPortalSlot = 1;
    int defaultBuildBenchSlot = 4;
    std::string enlightenmentPlatformName = "天赋台";
    int enlightenmentPlatformSlot = 7;

    /// After a creation with the name and starting level; after an upgrade with "name_level" and the new level.
    Event<const std::string&, int> OnBuildCreated;

    /// None when the name has no template. A negative or taken slot takes the first free one.
    Ref<Build> CreateBuild(const std::string& name, int slotIndex, int level);
    bool UpgradeBuild(const std::string& name);
    void RemoveBuild(Ref<Build> build);

    bool HasBuild(std::string_view name) const { return static_cast<bool>(GetBuild(name)); }
    /// Of the first built in list order; 0 when none stands.
    int GetBuildLevel(std::string_view name) const;
    Ref<Build> GetBuild(std::string_view name) const;
    std::shared_ptr<Inventory> GetWarehouseStorage() const;
    void UpdateWarehouseReference() const;
    const std::vector<Ref<Build>>& activeBuilds() const { return buildList; }

    std::string ModuleID() const override { return MODULE_ID; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    BuildControllerSaveData OnCaptureData() override;
    void OnApplyData(const BuildControllerSaveData& data) override;
    std::optional<BuildControllerSaveData> OnCreateData() override;

private:
    void ClearAllBuilds();
    /// The rows that wait for the building at this level are announced, and its station's queue resized.
    static void AnnounceLevel(const std::string& name, int level);

    std::vector<Ref<Build>> buildList;

    RINGPATH_FIELDS(BuildController, SaveModule, defaultPortalName, defaultBuildBenchName, defaultPortalSlot,
                    defaultBuildBenchSlot, enlightenmentPlatformName, enlightenmentPlatformSlot)
};

} // namespace ringpath::game
