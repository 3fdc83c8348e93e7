/*
 * Keeps the list of the base's buildings and carries it through saving and loading. CreateBuild
 * makes the node, lists it, gives it a card and tells the unlock, crafting, quest and tutorial
 * systems, skipping those that are absent. OnApplyData clears the base and replays the saved
 * entries through CreateBuild, while OnCaptureData turns the list back into entries. The
 * warehouse's inventory is also published in the game context, and a load prefers that one to the
 * saved items.
 */
#include "game/base/BuildController.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/base/Build.h"
#include "game/base/BuildingCard.h"
#include "game/base/CardGridController.h"
#include "game/base/PendingWarehouse.h"
#include "game/base/Warehouse.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/base/unlock/BuildUnlockSystem.h"
#include "game/config/PrefabManager.h"
#include "game/hub/GameContent.h"
#include "game/save/CrossSavePrefs.h"
#include "game/story/quests/QuestSystem.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(BuildController)

namespace {

constexpr int TUTORIAL_CARD_COUNT = 10;

} // namespace

void BuildController::OnCreate()
{
    GameContent::Context().buildCtrl = this;
    buildList.clear();
    // While the base stands, this module answers for the buildings; the stand-in gives way first.
    PendingWarehouse::Withdraw();
    SaveModule::OnCreate();
}

void BuildController::OnDestroy()
{
    SaveModule::OnDestroy();
    GameContext::Vacate(GameContent::Context().buildCtrl, this);
    PendingWarehouse::Stand();
}

// Returns null for an unknown name, an empty template or a template without a Build. These cases
// are tested before Instantiate, so a refusal leaves no node behind.
Ref<Build> BuildController::CreateBuild(const std::string& name, int slotIndex, int level)
{
    const PrefabManager::Templates& templates = PrefabManager::builds();
    const auto found = templates.find(name);
    if (found == templates.end() || !found->second) {
        Log::Warning("找不到建筑预制体: {}", name);
        return nullptr;
    }
    if (!found->second->Get<Build>())
        return nullptr;
    const Ref<Node> node = Instantiate(found->second, GetNode());
    node->SetLocalPosition({});
    node->SetLocalRotation({});
    node->SetName(name);
    const Ref<Build> build = node->Get<Build>();
    build->Initialize(this, name, {0, 0}, false, level);
    // Listed before the warehouse reference is updated, because that update searches this list.
    buildList.push_back(build);

    const Ref<CardGridController> grid = CardGridController::Instance();
    if (grid)
        grid->CreateCard(build, slotIndex);
    if (build.As<Warehouse>())
        UpdateWarehouseReference();
    AnnounceLevel(name, level);
    OnBuildCreated(name, level);
    if (QuestSystem* quests = QuestSystem::Instance())
        quests->NotifyBuildCreated(name, level);
    // Tests for equality, so the tutorial is tried when a creation brings the grid to exactly 10
    // buildings, not at 9 or 11.
    if (grid && grid->BuildingCount() == TUTORIAL_CARD_COUNT)
        if (TutorialSystem* tutorial = TutorialSystem::Instance())
            tutorial->TryStartTutorial(TutorialSystem::Buildings);
    return build;
}

// Raises the level by one and reports it as a creation under a combined id. "Forge" at level 2
// becomes level 3 and is announced as "Forge_3", while AnnounceLevel still gets the plain name. No
// upper limit is applied here.
bool BuildController::UpgradeBuild(const std::string& name)
{
    const Ref<Build> build = GetBuild(name);
    if (!build)
        return false;
    ++build->Level;
    AnnounceLevel(name, build->Level);
    const std::string id = fmt::format("{0}_{1}", name, build->Level);
    OnBuildCreated(id, build->Level);
    if (QuestSystem* quests = QuestSystem::Instance())
        quests->NotifyBuildCreated(id, build->Level);
    return true;
}

// Both callers store the level in the building first, as the crafting call is given only the name.
void BuildController::AnnounceLevel(const std::string& name, int level)
{
    if (BuildUnlockSystem* unlocks = BuildUnlockSystem::Instance())
        unlocks->CheckUnlockByBuildUpgrade(name, level);
    if (CraftingManager* crafting = CraftingManager::Instance())
        crafting->UpdateQueueSizeByBuildLevel(name);
}

void BuildController::RemoveBuild(Ref<Build> build)
{
    if (!build)
        return;
    // Drops the published inventory too; otherwise the next load would take it as the earlier one
    // and put the removed items into a new warehouse.
    if (build.As<Warehouse>())
        GameContent::Context().warehouseStorage = nullptr;
    if (const Ref<CardGridController> grid = CardGridController::Instance())
        grid->RemoveCard(build);
    std::erase(buildList, build);
    build->GetNode()->Destroy();
}

int BuildController::GetBuildLevel(std::string_view name) const
{
    const Ref<Build> build = GetBuild(name);
    // 0 means not built; a loaded building has at least level 1.
    return build ? build->Level : 0;
}

Ref<Build> BuildController::GetBuild(std::string_view name) const
{
    // With several buildings of one name, the first in creation order wins.
    for (const Ref<Build>& build : buildList)
        if (build && Build::NameOf(*build->GetNode()) == name)
            return build;
    return nullptr;
}

std::shared_ptr<Inventory> BuildController::GetWarehouseStorage() const
{
    // The first warehouse in the list decides, even if its storage is null.
    for (const Ref<Build>& build : buildList)
        if (const Ref<Warehouse> warehouse = build.As<Warehouse>())
            return warehouse->storage();
    return nullptr;
}

void BuildController::UpdateWarehouseReference() const
{
    GameContent::Context().warehouseStorage = GetWarehouseStorage();
}

BuildControllerSaveData BuildController::OnCaptureData()
{
    BuildControllerSaveData data;
    for (const Ref<Build>& build : buildList) {
        if (!build)
            continue;
        BuildData& entry = data.builds.emplace_back();
        entry.prefabName = Build::NameOf(*build->GetNode());
        const Ref<BuildingCard> card = build->GetNode()->Get<BuildingCard>();
        // A building without a card is saved with -1, which asks for any free slot on loading.
        entry.slotIndex = card ? card->globalSlotIndex : -1;
        entry.level = build->Level;
        if (const Ref<Warehouse> warehouse = build.As<Warehouse>(); warehouse && warehouse->storage())
            entry.warehouseStorage = std::make_shared<InventoryData>(warehouse->ExportStorage());
    }
    return data;
}

// The starting base: a portal and a build bench, plus the enlightenment platform when the
// cross-save flag is 1.
std::optional<BuildControllerSaveData> BuildController::OnCreateData()
{
    BuildControllerSaveData data;
    data.builds.push_back({.prefabName = defaultPortalName, .slotIndex = defaultPortalSlot});
    data.builds.push_back({.prefabName = defaultBuildBenchName, .slotIndex = defaultBuildBenchSlot});
    if (CrossSavePrefs::GetInt(ENLIGHTENMENT_BUILT_KEY) == 1) {
        data.builds.push_back({.prefabName = enlightenmentPlatformName, .slotIndex = enlightenmentPlatformSlot});
        Log::Info("[BuildController] 跨存档自动建造天赋台");
    }
    return data;
}

void BuildController::OnApplyData(const BuildControllerSaveData& data)
{
    // Removes cards and nodes but leaves the published warehouse inventory, which is read next.
    // That read must stay ahead of the loop, because creating a warehouse points the context at
    // the new storage; the shared pointer keeps the earlier inventory alive until it is copied.
    ClearAllBuilds();
    // The inventory of an earlier visit carries what the merchant changed meanwhile; it wins over the saved items.
    const std::shared_ptr<Inventory> earlier = GameContent::Context().warehouseStorage;
    const Ref<CardGridController> grid = CardGridController::Instance();
    // With 12 global slots, -1 to 11 pass silently, while 12 or -2 is logged. The index is handed
    // on unchanged either way.
    for (const BuildData& entry : data.builds) {
        // -1 asks for any free slot; any other place that the grid lacks was written by something else.
        if (grid && (entry.slotIndex < -1 || entry.slotIndex >= grid->TotalGlobalSlots()))
            Log::Warning("[BuildController] 存档中的槽位 {} 不存在，{} 放到空槽位", entry.slotIndex, entry.prefabName);
        // A saved level of 0 is raised to 1; a level of 4 stays 4.
        const Ref<Build> build = CreateBuild(entry.prefabName, entry.slotIndex, std::max(entry.level, 1));
        const Ref<Warehouse> warehouse = build.As<Warehouse>();
        if (!warehouse)
            continue;
        if (earlier) {
            const InventoryData copy = earlier->Export();
            warehouse->ImportStorage(&copy);
        } else {
            warehouse->ImportStorage(entry.warehouseStorage.get());
        }
        // Repeated after the import, so that the context holds whatever storage the warehouse has
        // now.
        UpdateWarehouseReference();
    }
    // Checked after the loop, so that a platform from the save keeps its own slot and level and no
    // second one is added.
    if (CrossSavePrefs::GetInt(ENLIGHTENMENT_BUILT_KEY) == 1 && !HasBuild(enlightenmentPlatformName)) {
        CreateBuild(enlightenmentPlatformName, enlightenmentPlatformSlot, 1);
        Log::Info("[BuildController] 跨存档自动建造天赋台（加载存档时）");
    }
}

// Does not go through RemoveBuild, which would erase from the list during this loop and drop the
// published inventory that OnApplyData still needs.
void BuildController::ClearAllBuilds()
{
    const Ref<CardGridController> grid = CardGridController::Instance();
    for (const Ref<Build>& build : buildList) {
        if (!build)
            continue;
        if (grid)
            grid->RemoveCard(build);
        build->GetNode()->Destroy();
    }
    buildList.clear();
}

} // namespace ringpath::game
