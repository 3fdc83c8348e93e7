#pragma once

#include "engine/core/Event.h"
#include "game/base/crafting/CraftingQueue.h"
#include "game/base/crafting/CraftingStationType.h"
#include "game/save/BaseSaveModule.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringpath::game {

class ItemInstance;

struct CraftingStationData {
    CraftingStationType stationType = CraftingStationType::Campfire;
    CraftingQueue::SaveData queueData;
    RINGPATH_RECORD(CraftingStationData, stationType, queueData)
};

struct CraftingManagerSaveData {
    std::vector<CraftingStationData> stations;
    RINGPATH_RECORD(CraftingManagerSaveData, stations)
};

/// Every crafting station's queue, advanced each frame in every scene by the scaled frame time, so that crafting goes
/// on during expeditions at the game's speed. The benches start tasks and claim them here; the queues take no
/// materials and place no products. It lives for the whole process, as the save module "CraftingManager".
class CraftingManager : public BaseSaveModule<CraftingManagerSaveData> {
public:
    static constexpr std::string_view MODULE_ID = "CraftingManager";
    static constexpr std::string_view AntlerPickaxe = "鹿角镐";
    static constexpr float AntlerPickaxeExcellentDurability = 80;

    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate();
    /// None while none lives.
    static CraftingManager* Instance();

    /// The building that hosts the station: "篝火", "工作台", "装备台" or "熔炉".
    static std::string_view StationToBuildName(CraftingStationType type);
    /// The station that the building of exactly that name hosts, or none.
    static std::optional<CraftingStationType> StationOfBuild(std::string_view buildName);
    /// Whether the station's recipes burn fuel for their time: the campfire's and the furnace's.
    static bool RequiresFuel(CraftingStationType type);
    /// The materials text of the recipe row with that ID, from the craft table and else the weapon table.
    static std::optional<std::string> GetRecipeMaterials(std::string_view recipeId);
    /// The product of a task, or none without an item definition of that name.
    static std::shared_ptr<ItemInstance> CreateResultItem(const std::string& recipeId, int count,
                                                          BlueprintQuality quality);

    std::string ModuleID() const override { return std::string(MODULE_ID); }

    CraftingQueue* GetQueue(CraftingStationType type);
    const CraftingQueue* GetQueue(CraftingStationType type) const;

    /// Queues a product; a fuel station's task must find the fuel that the recipe's "{N秒}" names. Takes no
    /// materials: the caller checks `CanAddTask` and the fuel, pays, and then calls this. False when refused.
    bool StartCrafting(CraftingStationType type, const std::string& recipeId, float craftTime, int resultCount,
                       BlueprintQuality quality);
    /// Burns for the item's fuel value × 5 seconds × quantity. Takes nothing from any inventory.
    void AddFuel(CraftingStationType type, const ItemInstance* fuelItem, int quantity);
    /// The queue of the station that the building hosts gets level + 1 places, between 2 and 6.
    void UpdateQueueSizeByBuildLevel(std::string_view buildName);
    void SyncAllQueueSizes();

    /// Every unclaimed product of the station, one item per task; a task whose product has no definition is gone.
    std::vector<std::shared_ptr<ItemInstance>> ClaimAllCompleted(CraftingStationType type);
    /// Offers each unclaimed product in turn to `place`, which stores it somewhere and says whether it did. A task
    /// whose product is refused stays unclaimed; one whose product has no definition is dropped. Returns the
    /// products placed.
    std::vector<std::shared_ptr<ItemInstance>>
    ClaimCompletedWhere(CraftingStationType type,
                        const std::function<bool(const std::shared_ptr<ItemInstance>&)>& place);

    /// With the station, the task and a preview of its product (none without a definition).
    Event<CraftingStationType, const CraftingTask&, const std::shared_ptr<ItemInstance>&> OnCraftComplete;
    Event<CraftingStationType> OnQueueChanged;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    CraftingManagerSaveData OnCaptureData() override;
    void OnApplyData(const CraftingManagerSaveData& data) override;
    std::optional<CraftingManagerSaveData> OnCreateData() override;

private:
    struct Station {
        CraftingStationType type;
        CraftingQueue queue;
    };

    void OnTaskComplete(CraftingStationType type, const CraftingTask& task);

    /// In the order of the enum, which is also the order of updates and saves.
    std::vector<std::unique_ptr<Station>> _queues;

    RINGPATH_FIELDS(CraftingManager, SaveModule)
};

} // namespace ringpath::game
