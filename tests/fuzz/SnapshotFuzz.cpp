#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Files.h"
#include "fuzz/FuzzOne.h"
#include "fuzz/FuzzedGame.h"
#include "game/save/SaveManager.h"
#include "game/startup/Launcher.h"
#include "game/startup/PlayGameCanvas.h"

#include <fmt/format.h>

// A snapshot file as the player's first slot may hold it, taken up by the title screen as when the player starts the
// game, and on into the base when it loads. A snapshot that loads always reaches a running base; one that does not is
// refused and kept as it was, never overwritten.
namespace ringpath::fuzz {

using namespace game;

namespace {

constexpr const char* titleScene = "First";
constexpr std::string_view fileName = "snapshot_20250615_150640.es3";

/// Runs frames until the task is done, and returns its result.
template <class Task>
auto Finish(const Task& task, std::string_view what)
{
    for (int frame = 0; frame < 600 && !task.IsDone(); ++frame)
        FuzzedGame::Step();
    Require(task.IsDone(), what);
    return task.Result();
}

void Enter(const std::string& scene)
{
    Scenes::Load(scene);
    FuzzedGame::Step(3);
    Require(Scenes::ActiveName() == scene, "the scene is reached", scene);
}

} // namespace

int FuzzOne(const std::uint8_t* data, std::size_t size)
{
    FuzzedGame::Get(titleScene);
    if (!Launcher::IsLoaded())
        Finish(Launcher::Instance()->Load(), "the game loads what it needs at start-up");
    if (Scenes::ActiveName() != titleScene)
        Enter(titleScene);
    const Ref<PlayGameCanvas> title = World::Find<PlayGameCanvas>(Search::IncludeInactive);
    Require(static_cast<bool>(title), "the title screen is there");

    const Ref<SaveManager> saves = SaveManager::Instance();
    saves->ClearSlot(0);
    const Path file = saves->GetSlotPath(0) / fileName;
    const std::string_view bytes = AsText(data, size);
    Files::Write(file, bytes);

    if (!Finish(title->LoadSlotSnapshotIfAvailable(0, {}), "the title screen finishes taking up the slot")) {
        Require(Files::ReadIfExists(file) == bytes, "a snapshot that does not load is kept as it was");
        return 0;
    }
    Enter(PlayGameCanvas::NextScene);
    FuzzedGame::Step(30);
    Require(Scenes::ActiveName() == PlayGameCanvas::NextScene, "the restored base keeps running");
    Enter(titleScene);
    return 0;
}

} // namespace ringpath::fuzz
