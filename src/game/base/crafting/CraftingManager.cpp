/*
 * Runs one crafting queue per station and ties the queues to fuel values, building levels, product
 * items, saves, quests and the tutorial. OnCreate builds the stations from the table below and
 * forwards each queue's events with its station type attached; OnUpdate then advances them. A task
 * enters through StartCrafting, finishes inside its queue, is announced by OnTaskComplete, and
 * leaves when a claim method turns it into an item. The queues exist only once OnCreate has
 * claimed the process-wide slot, so GetQueue can return null and its users here test for that.
 */
#include "game/base/crafting/CraftingManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/base/BuildController.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "game/hero/ProcessSingleton.h"
#include "game/hub/GameContent.h"
#include "game/items/FuelSystem.h"
#include "game/items/ItemInstance.h"
#include "game/story/quests/QuestSystem.h"
#include "game/story/tutorial/TutorialSystem.h"

#include <array>

namespace ringpath::game {
namespace {

// One row joins a station to its building. Both name lookups, the creation of the queues and the
// size sync walk this table, so a station without a row would get no queue.
struct StationBuilding {
    CraftingStationType type;
    std::string_view buildName;
};

/// In the order of the enum.
constexpr std::array<StationBuilding, 4> StationBuildings = {{{CraftingStationType::Campfire, "篝火"},
                                                              {CraftingStationType::Workbench, "工作台"},
                                                              {CraftingStationType::EquipBench, "装备台"},
                                                              {CraftingStationType::Furnace, "熔炉"}}};

} // namespace

RINGPATH_REGISTER(CraftingManager)

bool CraftingManager::RequiresFuel(CraftingStationType type)
{
    // OnCreate passes this answer to each queue, which keeps it as a constant; StartCrafting reads
    // it from the queue.
    return type == CraftingStationType::Campfire || type == CraftingStationType::Furnace;
}

void CraftingManager::AutoCreate()
{
    if (Instance())
        return;
    Node::CreateKept<CraftingManager>(std::string(MODULE_ID));
}

CraftingManager* CraftingManager::Instance()
{
    return ProcessSingleton<CraftingManager>::Get();
}

std::string_view CraftingManager::StationToBuildName(CraftingStationType type)
{
    for (const StationBuilding& station : StationBuildings)
        if (station.type == type)
            return station.buildName;
    // Reached only by a value outside the enum, since each of the four stations has a row.
    return {};
}

std::optional<CraftingStationType> CraftingManager::StationOfBuild(std::string_view buildName)
{
    for (const StationBuilding& station : StationBuildings)
        if (station.buildName == buildName)
            return station.type;
    return std::nullopt;
}

std::optional<std::string> CraftingManager::GetRecipeMaterials(std::string_view recipeId)
{
    // An empty result means that neither table knows the ID, which differs from a row whose
    // materials text is empty.
    if (const CraftFormulaConfig* craft = DataManager::Find(DataManager::CraftFormulaConfigData(), recipeId))
        return craft->materialsRaw;
    if (const WeaponFormulaConfig* weapon = DataManager::Find(DataManager::WeaponFormulaConfigData(), recipeId))
        return weapon->materialsRaw;
    return std::nullopt;
}

std::shared_ptr<ItemInstance> CraftingManager::CreateResultItem(const std::string& recipeId, int count,
                                                                BlueprintQuality quality)
{
    // The recipe ID serves directly as the item name here, so a recipe and its product must be
    // named alike.
    const Ref<ItemData> data = PrefabManager::GetItemData(recipeId);
    if (!data) {
        Log::Warning("未找到物品数据: " + recipeId);
        return nullptr;
    }
    auto item = std::make_shared<ItemInstance>(data, count, false, quality);
    // Both durabilities are set together so that the excellent pickaxe starts full, at 80 of 80.
    // The other qualities keep what the item's constructor gave them.
    if (recipeId == AntlerPickaxe && quality == BlueprintQuality::Excellent && item->HasDurability())
        item->currentDurability = item->maxDurability = AntlerPickaxeExcellentDurability;
    return item;
}

void CraftingManager::OnCreate()
{
    // An instance that fails to claim the slot stops here, with no queues and without starting the
    // save module.
    if (!ProcessSingleton<CraftingManager>::Claim(this))
        return;
    GetNode()->KeepAcrossScenes();
    for (const StationBuilding& station : StationBuildings) {
        const CraftingStationType type = station.type;
        // Each station sits behind its own pointer, so growth of the vector moves no queue and the
        // addresses that GetQueue hands out stay valid. The listeners are added only once the
        // queue is in its final place.
        auto& added = _queues.emplace_back(std::make_unique<Station>(type, CraftingQueue(RequiresFuel(type))));
        added->queue.OnTaskComplete.Add(this, [this, type](const CraftingTask& task) { OnTaskComplete(type, task); });
        added->queue.OnQueueChanged.Add(this, [this, type] { OnQueueChanged(type); });
    }
    // Comes after the loop because OnApplyData skips a saved station for which no queue exists
    // yet.
    SaveModule::OnCreate();
}

void CraftingManager::OnDestroy()
{
    // Mirrors OnCreate: an instance that never held the slot never started the save module, so it
    // must not shut it down.
    if (ProcessSingleton<CraftingManager>::Release(this))
        SaveModule::OnDestroy();
}

void CraftingManager::OnUpdate()
{
    // The engine's frame time already carries the game speed of the current context.
    const float delta = Time::Delta();
    // Each station receives the whole frame time, so stations work side by side while the tasks
    // within one queue run one after another.
    for (const auto& station : _queues)
        station->queue.Update(delta);
}

CraftingQueue* CraftingManager::GetQueue(CraftingStationType type)
{
    for (const auto& station : _queues)
        if (station->type == type)
            return &station->queue;
    return nullptr;
}

const CraftingQueue* CraftingManager::GetQueue(CraftingStationType type) const
{
    // The cast only reuses the lookup above, which changes nothing, and the result is const again
    // for the caller.
    return const_cast<CraftingManager*>(this)->GetQueue(type);
}

bool CraftingManager::StartCrafting(CraftingStationType type, const std::string& recipeId, float craftTime,
                                    int resultCount, BlueprintQuality quality)
{
    CraftingQueue* queue = GetQueue(type);
    if (!queue)
        return false;
    // Stays 0 at a station without fuel, and the queue takes 0 to mean that the task burns none.
    float fuelRequired = 0;
    // An unknown recipe hands the parser an empty text instead of stopping the start.
    if (queue->RequiresFuel)
        fuelRequired = FuelSystem::ParseFuelRequired(GetRecipeMaterials(recipeId).value_or(std::string()));
    return queue->AddTask(recipeId, craftTime, resultCount, quality, fuelRequired);
}

void CraftingManager::AddFuel(CraftingStationType type, const ItemInstance* fuelItem, int quantity)
{
    if (!fuelItem)
        return;
    // An item without a positive fuel value ends the call before anything is added or logged.
    const int fuelValue = FuelSystem::GetFuelValue(fuelItem);
    if (fuelValue <= 0)
        return;
    // With 5 seconds per unit, 2 items of fuel value 3 give 3 × 5 × 2 = 30 seconds.
    const float seconds = static_cast<float>(fuelValue) * FuelSystem::SecondsPerFuelUnit * static_cast<float>(quantity);
    if (CraftingQueue* queue = GetQueue(type))
        queue->AddFuel(seconds);
    Log::Info("🔥 [{0}] 添加燃料: {1} x{2}，提供 {3} 秒", type, fuelItem->data->itemName, quantity, seconds);
}

void CraftingManager::UpdateQueueSizeByBuildLevel(std::string_view buildName)
{
    // A building that hosts no station is ignored, so any building's name may be passed.
    const std::optional<CraftingStationType> type = StationOfBuild(buildName);
    if (!type)
        return;
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    // Without a build controller the level counts as 1, which gives the queue its default 2
    // places.
    const int level = builds ? builds->GetBuildLevel(buildName) : 1;
    if (CraftingQueue* queue = GetQueue(*type))
        queue->SetQueueSizeByLevel(level);
}

void CraftingManager::SyncAllQueueSizes()
{
    for (const StationBuilding& station : StationBuildings)
        UpdateQueueSizeByBuildLevel(station.buildName);
}

std::vector<std::shared_ptr<ItemInstance>> CraftingManager::ClaimAllCompleted(CraftingStationType type)
{
    // Accepting each product makes the filtered claim below empty the station's completed list.
    return ClaimCompletedWhere(type, [](const std::shared_ptr<ItemInstance>&) { return true; });
}

std::vector<std::shared_ptr<ItemInstance>>
CraftingManager::ClaimCompletedWhere(CraftingStationType type,
                                     const std::function<bool(const std::shared_ptr<ItemInstance>&)>& place)
{
    std::vector<std::shared_ptr<ItemInstance>> placed;
    CraftingQueue* queue = GetQueue(type);
    if (!queue)
        return placed;
    // The queue removes a task when this callback returns true and keeps it when it returns false.
    queue->ClaimCompletedWhere([&](const CraftingTask& task) {
        std::shared_ptr<ItemInstance> item = CreateResultItem(task.recipeId, task.resultCount, task.quality);
        // Returning true without an item drops the task, which would otherwise occupy a place with
        // nothing to claim.
        if (!item)
            return true;
        // The item is built anew for each attempt, so a refused one is simply discarded and the
        // task alone carries the product forward.
        if (!place(item))
            return false;
        placed.push_back(std::move(item));
        return true;
    });
    return placed;
}

// Called from the queue's Update after the task has moved to the completed list and before
// OnQueueChanged, so a listener already finds it claimable.
void CraftingManager::OnTaskComplete(CraftingStationType type, const CraftingTask& task)
{
    const std::string quality = task.quality > BlueprintQuality::Normal
                                    ? "（" + BlueprintQualityHelper::GetQualityName(task.quality) + "）"
                                    : std::string();
    Log::Info("✅ [{0}] 制作完成: {1}{2} x{3}，等待领取", type, task.recipeId, quality, task.resultCount);
    // The preview is an instance of its own. Claiming builds another from the task, so changes to
    // the preview never reach the claimed product.
    OnCraftComplete(type, task, CreateResultItem(task.recipeId, task.resultCount, task.quality));
    if (TutorialSystem* tutorial = TutorialSystem::Instance())
        tutorial->NotifyCraftComplete(type);
    // Quests count at completion, not at the claim: a task that yields 3 reports 3 at once, and
    // claiming it reports nothing more.
    if (QuestSystem* quests = QuestSystem::Instance())
        quests->UpdateProgress(QuestConditionType::CraftItem, task.recipeId, task.resultCount);
}

CraftingManagerSaveData CraftingManager::OnCaptureData()
{
    CraftingManagerSaveData data;
    for (const auto& station : _queues)
        data.stations.push_back({.stationType = station->type, .queueData = station->queue.Export()});
    return data;
}

void CraftingManager::OnApplyData(const CraftingManagerSaveData& data)
{
    // A station that the record leaves out starts empty, so that nothing of another slot stays behind.
    for (const auto& station : _queues)
        station->queue.Import({});
    // Import replaces a queue's whole state, so the last of two records for one station wins. A
    // record whose type has no queue is skipped.
    for (const CraftingStationData& saved : data.stations)
        if (CraftingQueue* queue = GetQueue(saved.stationType))
            queue->Import(saved.queueData);
}

std::optional<CraftingManagerSaveData> CraftingManager::OnCreateData()
{
    // An empty record lists no stations, so applying it leaves each queue without tasks or fuel
    // and at the default size.
    return CraftingManagerSaveData{};
}

} // namespace ringpath::game
