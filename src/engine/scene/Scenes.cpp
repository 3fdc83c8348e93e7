/*
 * Queues scene requests and works on the front one each time `Advance` runs. Both ways of loading
 * share the queue, and an asynchronous request merely stays in front for one more call. A scene is
 * read before the old one is touched, so a failed read leaves the current scene alone.
 */
#include "engine/scene/Scenes.h"

#include "engine/async/CoroutineRunner.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace ringpath::engine {
namespace {

Ref<Node> ReadScene(const std::string& name)
{
    const std::string path = "Scenes/" + name;
    const Ref<Node> scene = Resources::Load<Node>(path);
    // A faulty scene was already logged by `Load`, so only a missing one is reported here.
    if (!scene && !Resources::Exists(path))
        Log::Error("There is no scene {}", name);
    if (scene && !scene->ComponentSpan().empty()) {
        Log::Error("The scene {} has components of its own; they belong on its children", name);
        return nullptr;
    }
    return scene;
}

} // namespace

const std::string& Scenes::ActiveName()
{
    return Store::Get<Scenes>().activeName;
}

void Scenes::Load(std::string name)
{
    Enqueue(std::move(name), false);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name)
{
    return Enqueue(std::move(name), true);
}

Event<const std::string&>& Scenes::OnLoaded()
{
    return Store::Get<Scenes>().onLoaded;
}

std::shared_ptr<SceneLoad> Scenes::Enqueue(std::string name, bool isAsync)
{
    auto load = std::make_shared<SceneLoad>();
    load->name = std::move(name);
    Store::Get<Scenes>().requests.push_back({load, isAsync});
    return load;
}

void Scenes::Advance()
{
    if (requests.empty())
        return;
    // A copy, which keeps the load alive after its request is popped.
    const auto [load, isAsync] = requests.front();
    const Ref<Node> scene = ReadScene(load->name);
    // On the first call progress goes from 0 to 0.9 and the request stays queued. On the next, 0.9
    // is no longer below `ready`, so the change goes ahead.
    if (scene && isAsync && load->progress < SceneLoad::ready) {
        load->progress = SceneLoad::ready;
        return;
    }

    // Popped before any handler runs, so a load requested during the change simply joins the
    // queue.
    requests.pop_front();
    load->isDone = true;
    if (!scene)
        return;
    ChangeTo(load->name, *scene);
    load->progress = 1;
    load->onComplete.RaiseGuarded();
}

void Scenes::ChangeTo(const std::string& name, const Node& sceneTemplate)
{
    World& world = World::Get();
    auto& coroutines = Store::Get<CoroutineRunner>();
    // What start-up hooks made before the first scene becomes part of it.
    if (!activeName.empty() || Time::FrameCount() > 0) {
        // Before, so that no last call resumes a task; after, for the tasks that the last calls started.
        coroutines.CancelThoseOfTheScene();
        world.DestroyChildrenOf({&world.SceneBranch()});
        coroutines.CancelThoseOfTheScene();
    }
    // Set between destruction and creation, so code that runs while the new scene is created sees
    // the new name.
    activeName = name;
    world.InstantiateScene(sceneTemplate);
    onLoaded.RaiseGuarded(name);
}

} // namespace ringpath::engine
