/*
 * Assembles the launch settings, locating the content from the program's own path, so the working
 * directory plays no part.
 */
#include "app/GameOptions.h"

#include "game/base/BuildingAutoSaveSystem.h"
#include "game/combat/GameSpeedController.h"
#include "game/presentation/screens/CanvasManager.h"

namespace ringpath::app {
namespace {

std::filesystem::path FindContentFolder()
{
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path besideProgram = programFolder / "content";
    // Programs are built into build/PRESET/bin.
    const std::filesystem::path inSourceTree = (programFolder / "../../../content").lexically_normal();
    // The source tree is used only if nothing lies beside the program: /src/build/PRESET/bin leads
    // to /src/content. With neither there, the folder beside the program is returned.
    return !is_directory(besideProgram) && is_directory(inSourceTree) ? inSourceTree : besideProgram;
}

} // namespace

EngineOptions GameOptions()
{
    return {.contentFolders = {FindContentFolder()},
            .startupHooks = {&game::CanvasManager::AutoInit, &game::GameSpeedController::AutoCreate,
                             &game::BuildingAutoSaveSystem::Initialize},
            .firstScene = "First"};
}

} // namespace ringpath::app
