#include "engine/scene/Engine.h"

#include "engine/async/CoroutineRunner.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/scene/content/ContentIndex.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/UserFolders.h"

namespace ringpath::engine {

Engine::Engine(const EngineOptions& options)
{
    Require(!Store::Find<FrameLoop>(), "The engine is already running.");
    try {
        Start(options);
    } catch (...) {
        Store::Clear();
        throw;
    }
}

void Engine::Start(const EngineOptions& options)
{
    // The store is cleared youngest first: the log must outlast the world, and the world all that can pin it.
    Log::OnLine();
    World::Get();
    Store::Get<FrameLoop>();

    Store::Emplace<ContentIndex>(options.contentFolders);
    if (!options.dataFolder.empty())
        UserFolders::SetData(options.dataFolder);
    Store::Emplace<DataFolderLock>(UserFolders::Data());
    if (options.seed)
        Rng::Seed(*options.seed);
    if (options.wallClockStart)
        WallClock::Fix(*options.wallClockStart);

    for (auto* hook : options.startupHooks)
        Guarded(nullptr, hook);
    if (!options.firstScene.empty()) {
        Scenes::Load(options.firstScene);
        Store::Get<Scenes>().Advance();
        Require(!Scenes::ActiveName().empty(), "The first scene could not be loaded.");
    }
}

Engine::~Engine()
{
    World& world = World::Get();
    auto& coroutines = Store::Get<CoroutineRunner>();
    // Closing the window is a quit too, and the last calls may ask whether one has begun.
    Application::Quit();
    Application::OnQuit().RaiseGuarded();
    world.Quit();
    coroutines.CancelAll();
    world.DestroyChildrenOf({&world.SceneBranch(), &world.KeptBranch()});
    coroutines.CancelAll();
    world.FreeUnpinned();
    Preferences::SaveIfChanged();
    Store::Clear();
}

void Engine::Step(float seconds)
{
    Store::Get<FrameLoop>().Step(seconds);
}

} // namespace ringpath::engine
