#pragma once

#include "drive/DrivenGame.h"

#include <string>

namespace ringpath::fuzz {

/// The real game without a window, for the targets that read through a running one: launched as the game launches
/// itself, on the first input, and kept for the rest of the run, with a folder of the target's own laid over the
/// content and a temporary data folder. Errors that the game logs about a damaged input are the game's own business
/// and are dropped; a target judges the outcome.
class FuzzedGame {
public:
    /// The first call launches the game into this scene, or into none when it is empty; later calls return it as it
    /// is, launched again if it has quit.
    static drive::DrivenGame& Get(const std::string& firstScene = {});
    /// Runs frames of the launched game.
    static void Step(int frames = 1);
    /// Laid over the content. A file added here after the launch is found once the content is indexed again.
    static const std::filesystem::path& Overlay();
    static void IndexContent();
};

} // namespace ringpath::fuzz
