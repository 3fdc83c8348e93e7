/*
 * Keeps one game for the whole process and relaunches it when it has quit. Its options add the
 * overlay folder after the game's own content folders and fix the seed, so that an input meets the
 * same random numbers on a fresh launch.
 */
#include "fuzz/FuzzedGame.h"

#include "app/GameOptions.h"
#include "engine/scene/content/ContentIndex.h"
#include "fuzz/FuzzOne.h"
#include "support/ScratchFolder.h"

#include <fmt/ranges.h>

namespace ringpath::fuzz {

namespace {

EngineOptions OptionsFor(const std::string& firstScene)
{
    static const ScratchFolder data;
    EngineOptions options = app::GameOptions();
    options.contentFolders.push_back(FuzzedGame::Overlay());
    options.dataFolder = data.Path();
    options.seed = 1;
    options.firstScene = firstScene;
    return options;
}

} // namespace

drive::DrivenGame& FuzzedGame::Get(const std::string& firstScene)
{
    // Never ended: the engine's statics may be gone by the time that a static game would quit at exit.
    static drive::DrivenGame* const game = new drive::DrivenGame(OptionsFor(firstScene));
    if (!game->IsRunning()) {
        game->Launch();
        Require(game->IsRunning(), "the game launches", fmt::format("{}", fmt::join(game->TakeErrors(), "\n")));
        // Drops what a successful launch logged, so that those errors are not taken for the
        // input's.
        game->TakeErrors();
    }
    return *game;
}

void FuzzedGame::Step(int frames)
{
    // Asks for no scene, so a target that needs one must call Get with it before the first Step.
    drive::DrivenGame& game = Get();
    game.Step(frames);
    game.TakeErrors();
}

const std::filesystem::path& FuzzedGame::Overlay()
{
    static const ScratchFolder overlay;
    return overlay.Path();
}

void FuzzedGame::IndexContent()
{
    Store::Emplace<ContentIndex>(Get().Options().contentFolders);
}

} // namespace ringpath::fuzz
