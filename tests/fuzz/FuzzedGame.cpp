#include "fuzz/FuzzedGame.h"

#include "engine/scene/content/ContentIndex.h"
#include "fuzz/FuzzOne.h"
#include "support/ScratchFolder.h"

#include <fmt/ranges.h>

namespace ringpath::fuzz {

namespace {

EngineOptions OptionsFor(const std::string& firstScene)
{
    return {.contentFolders = {RINGPATH_SOURCE_DIR "/content", FuzzedGame::Overlay()},
            .seed = 1,
            .firstScene = firstScene};
}

} // namespace

drive::DrivenGame& FuzzedGame::Get(const std::string& firstScene)
{
    static drive::DrivenGame game(OptionsFor(firstScene));
    if (!game.IsRunning()) {
        game.Launch();
        Require(game.IsRunning(), "the game launches", fmt::format("{}", fmt::join(game.TakeErrors(), "\n")));
        game.TakeErrors();
    }
    return game;
}

void FuzzedGame::Step(int frames)
{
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
