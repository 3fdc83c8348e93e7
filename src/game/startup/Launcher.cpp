/*
 * Runs the start-up load once and keeps track of the launcher that owns it. OnCreate claims the
 * singleton or destroys a twin's node, OnStart makes the surviving node outlive scene changes, and
 * OnDestroy gives the claim back. Load runs the plain initialisers, then awaits the asset
 * libraries one after another, and creates the persistent systems last. The claim and the load
 * flag sit in Process, outside the component, so both can be read when there is no launcher.
 */
#include "game/startup/Launcher.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "game/ads/AdUnlockSystem.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/base/research/BlueprintResearchSystem.h"
#include "game/base/unlock/BuildUnlockSystem.h"
#include "game/combat/buffs/BuffEx.h"
#include "game/combat/screens/HealthCanvas.h"
#include "game/combat/screens/SpeedCanvas.h"
#include "game/combat/skills/SkillReleasePool.h"
#include "game/config/DataManager.h"
#include "game/config/LocalizationManager.h"
#include "game/config/MythicEffectManager.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/InfiniteMapSystem.h"
#include "game/exploration/MapUnlockSystem.h"
#include "game/exploration/drops/GemPitySystem.h"
#include "game/exploration/drops/RareDropSystem.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/presentation/audio/AudioMixerManager.h"
#include "game/presentation/audio/BGMManager.h"
#include "game/presentation/effects/GraphicEffectManager.h"
#include "game/story/dialogue/DialogueSystem.h"
#include "game/story/letters/LetterSystem.h"
#include "game/story/quests/QuestSystem.h"
#include "game/story/tutorial/TutorialSystem.h"

#include <array>

namespace ringpath::game {
namespace {

constexpr int frameRate = 60;

// In this order: later systems read the unlocks, the queues and the story made before them.
constexpr std::array persistentSystems{
    &BuildUnlockSystem::AutoCreate,       &MapUnlockSystem::AutoCreate,  &CraftingManager::AutoCreate,
    &BlueprintResearchSystem::AutoCreate, &DialogueSystem::AutoCreate,   &QuestSystem::AutoCreate,
    &TutorialSystem::AutoCreate,          &LetterSystem::AutoCreate,     &HeroLevelSystem::AutoCreate,
    &AdUnlockSystem::AutoCreate,          &GemPitySystem::AutoCreate,    &RareDropSystem::AutoCreate,
    &InfiniteMapSystem::AutoCreate,       &WolfTalentSystem::AutoCreate,
};

// The fields live for different spans: singleton is cleared when its launcher is destroyed, while
// staticLoaded is not reset, so a launcher created later finds the load already begun.
struct Process {
    Ref<Launcher> singleton;
    bool staticLoaded = false;
};

Process& State()
{
    return Store::Get<Process>();
}

} // namespace

RINGPATH_REGISTER(Launcher)

Ref<Launcher> Launcher::Instance()
{
    return State().singleton;
}

// Turns true at the start of Load, so it does not tell that the libraries or systems are ready;
// only the first call's Task tells that.
bool Launcher::IsLoaded()
{
    return State().staticLoaded;
}

void Launcher::OnCreate()
{
    Process& state = State();
    if (state.singleton && state.singleton != this) {
        GetNode()->Destroy();
        return;
    }
    state.singleton = this;
}

void Launcher::OnStart()
{
    // A twin removing itself must not keep its node.
    if (Instance() != this)
        return;
    Application::SetTargetFrameRate(frameRate);
    GetNode()->KeepAcrossScenes();
}

void Launcher::OnDestroy()
{
    Process& state = State();
    // A twin being destroyed comes through here too; without the comparison it would clear the
    // first launcher's claim.
    if (state.singleton == this)
        state.singleton = nullptr;
}

Task Launcher::Load()
{
    Process& state = State();
    if (state.staticLoaded)
        co_return;
    // Set first, so that a call made while this one runs completes at once instead of loading twice.
    state.staticLoaded = true;

    // Under this node, the copy is carried along when OnStart keeps the node across scenes. A
    // missing template does not stop the load.
    if (const Ref<Node> root = Resources::Load<Node>(rootTemplate))
        doNotDestroyGameobject = Instantiate(root, GetNode());
    LocalizationManager::Init();
    AudioMixerManager::Init();
    BGMManager::singleton();
    DataManager::Init();
    MythicEffectManager::Init();

    co_await PrefabManager::LoadPrefabs();
    co_await SkillReleasePool::LoadPrefabs();
    co_await GraphicEffectManager::LoadPrefabs();
    co_await BuffEx::Init();
    co_await HealthCanvas::Load();
    co_await SpeedCanvas::Load();

    // Reached only when the awaits above have all succeeded; an error in one of them leaves these
    // systems uncreated.
    for (const auto autoCreate : persistentSystems)
        autoCreate();
    Log::Info("[Launcher] 加载完成");
}

} // namespace ringpath::game
