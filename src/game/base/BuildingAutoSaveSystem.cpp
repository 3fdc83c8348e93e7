/*
 * Turns change events from the base's systems into snapshot saves, either at once or after a quiet
 * interval. Loading the base scene creates the single instance, and loading another scene destroys
 * it. The instance subscribes a frame after its start; from then on, events either mark the state
 * dirty or call SaveNow. The per-frame update watches the time since the last change, and both
 * routes end in TriggerAutoSave, where a flag keeps two saves from overlapping.
 */
#include "game/base/BuildingAutoSaveSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/ads/AdUnlockSystem.h"
#include "game/base/BuildController.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/base/research/BlueprintResearchSystem.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hub/GameContent.h"
#include "game/save/SaveManager.h"
#include "game/story/quests/QuestSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(BuildingAutoSaveSystem)

namespace {

// The store finds its entries by type, so the reference gets a wrapper type of its own.
struct InstanceSlot {
    Ref<BuildingAutoSaveSystem> instance;
};

} // namespace

Ref<BuildingAutoSaveSystem> BuildingAutoSaveSystem::Instance()
{
    return Store::Get<InstanceSlot>().instance;
}

void BuildingAutoSaveSystem::Initialize()
{
    Scenes::OnLoaded().Add(&BuildingAutoSaveSystem::OnSceneLoadedStatic);
}

void BuildingAutoSaveSystem::OnSceneLoadedStatic(const std::string& scene)
{
    if (scene == SCENE_NAME) {
        CreateInstance();
        return;
    }
    // The slot is emptied here as well as in OnDestroy, so Instance() gives none from this point,
    // whenever the node's destruction takes effect.
    if (const Ref<BuildingAutoSaveSystem> instance = Instance())
        instance->GetNode()->Destroy();
    Store::Get<InstanceSlot>().instance = nullptr;
}

void BuildingAutoSaveSystem::CreateInstance()
{
    // Loading the base scene again while an instance stands keeps that one. The slot is not filled
    // here: OnCreate of the new component does it.
    if (Instance())
        return;
    Node::Create("[BuildingAutoSaveSystem]")->Add<BuildingAutoSaveSystem>();
    Log::Info("[BuildingAutoSave] 自动创建实例");
}

void BuildingAutoSaveSystem::OnCreate()
{
    // A second instance removes its own node and leaves the slot to the first.
    if (const Ref<BuildingAutoSaveSystem> other = Instance(); other && other != this) {
        GetNode()->Destroy();
        return;
    }
    Store::Get<InstanceSlot>().instance = this;
}

void BuildingAutoSaveSystem::OnStart()
{
    // Subscribing waits for the next frame: a start in frame 100 stores 101, and the first update
    // at or after frame 101 subscribes. The initial -1 tells OnUpdate that the start has not run
    // yet.
    subscribeFrame = Time::FrameCount() + 1;
}

void BuildingAutoSaveSystem::SubscribeEvents()
{
    // Set before the lookups, so this runs once per instance; a system that is absent at this
    // moment is passed over.
    isSubscribed = true;
    if (CraftingManager* crafting = CraftingManager::Instance()) {
        crafting->OnCraftComplete.Add(this, [this](CraftingStationType, const CraftingTask&,
                                                   const std::shared_ptr<ItemInstance>&) { MarkDirty(); });
        crafting->OnQueueChanged.Add(this, [this](CraftingStationType) { MarkDirty(); });
    }
    if (BlueprintResearchSystem* research = BlueprintResearchSystem::Instance())
        research->OnBlueprintResearched.Add(this, [this](const std::string&, BlueprintQuality) { MarkDirty(); });
    if (const Ref<BuildController> builds = GameContent::Context().buildCtrl)
        builds->OnBuildCreated.Add(this, &BuildingAutoSaveSystem::OnBuildCreated);
    if (AdUnlockSystem* unlocks = AdUnlockSystem::Instance())
        unlocks->OnUnlockChanged.Add(this, &BuildingAutoSaveSystem::OnUnlockChanged);
    if (QuestSystem* quests = QuestSystem::Instance()) {
        quests->OnQuestCompleted.Add(this, [this](const std::string&) { MarkDirty(); });
        quests->OnQuestClaimed.Add(this, [this](const std::string&) { MarkDirty(); });
    }
    if (HeroLevelSystem* levels = HeroLevelSystem::Instance())
        levels->OnLevelUp.Add(this, &BuildingAutoSaveSystem::OnLevelUp);
    Log::Info("[BuildingAutoSave] 已订阅数据变化事件");
}

void BuildingAutoSaveSystem::UnsubscribeEvents()
{
    // The handlers hold a pointer to this component, so they must be gone before it is. Each
    // system is looked up again because it may have ended first.
    if (CraftingManager* crafting = CraftingManager::Instance()) {
        crafting->OnCraftComplete.RemoveAll(this);
        crafting->OnQueueChanged.RemoveAll(this);
    }
    if (BlueprintResearchSystem* research = BlueprintResearchSystem::Instance())
        research->OnBlueprintResearched.RemoveAll(this);
    if (const Ref<BuildController> builds = GameContent::Context().buildCtrl)
        builds->OnBuildCreated.RemoveAll(this);
    if (AdUnlockSystem* unlocks = AdUnlockSystem::Instance())
        unlocks->OnUnlockChanged.RemoveAll(this);
    if (HeroLevelSystem* levels = HeroLevelSystem::Instance())
        levels->OnLevelUp.RemoveAll(this);
    if (QuestSystem* quests = QuestSystem::Instance()) {
        quests->OnQuestCompleted.RemoveAll(this);
        quests->OnQuestClaimed.RemoveAll(this);
    }
}

void BuildingAutoSaveSystem::OnDestroy()
{
    UnsubscribeEvents();
    // The comparison matters for a duplicate that OnCreate turned away: its end must not clear the
    // slot of the instance that stays.
    if (InstanceSlot* slot = Store::Find<InstanceSlot>(); slot && slot->instance == this)
        slot->instance = nullptr;
}

void BuildingAutoSaveSystem::OnQuit()
{
    // Closing the window inside the quiet interval would otherwise lose the last change.
    if (_pendingSave)
        SaveNow();
}

void BuildingAutoSaveSystem::OnUpdate()
{
    if (!isSubscribed && subscribeFrame >= 0 && Time::FrameCount() >= subscribeFrame)
        SubscribeEvents();
    // Each new change restarts the wait. With a delay of 2, changes at 10.0 and 11.5 are saved by
    // the first update at or after 13.5. While a save is running the flag simply stays set, and a
    // later update picks it up.
    if (_pendingSave && !_isSaving && Time::UnscaledNow() - _lastChangeTime >= saveDelay) {
        // Cleared before the save starts, so that a change arriving during the save can set it
        // again.
        _pendingSave = false;
        TriggerAutoSave();
    }
}

void BuildingAutoSaveSystem::MarkDirty()
{
    _lastChangeTime = Time::UnscaledNow();
    _pendingSave = true;
}

void BuildingAutoSaveSystem::SaveNow()
{
    // Calls off the timed save that OnUpdate would otherwise still start.
    _pendingSave = false;
    TriggerAutoSave();
}

void BuildingAutoSaveSystem::OnBuildCreated(const std::string& /*id*/, int /*level*/)
{
    SaveNow();
}

void BuildingAutoSaveSystem::OnUnlockChanged()
{
    SaveNow();
}

void BuildingAutoSaveSystem::OnLevelUp(int /*level*/)
{
    MarkDirty();
}

Task BuildingAutoSaveSystem::TriggerAutoSave()
{
    if (_isSaving || !SaveManager::HasInstance())
        co_return;
    // Set before the first suspension, so a call that comes in while the snapshot is being written
    // returns above.
    _isSaving = true;
    Log::Info("[BuildingAutoSave] 自动存档中...");
    try {
        co_await SaveManager::Instance()->SaveSnapshotAsync();
        Log::Info("[BuildingAutoSave] 自动存档完成");
    } catch (const std::exception& error) {
        // A failed save is logged and goes no further, so the line below still runs; if the flag
        // stayed set, no later auto-save could start.
        Log::Error("[BuildingAutoSave] 自动存档失败: {}", error.what());
    }
    _isSaving = false;
}

} // namespace ringpath::game
