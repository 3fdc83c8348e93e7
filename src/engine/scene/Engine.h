#pragma once

#include "engine/core/Namespace.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ringpath::engine {

struct EngineOptions {
    /// Each is laid over those before it.
    std::vector<std::filesystem::path> contentFolders;
    /// Where saves and preferences lie; the player's own when empty. It is locked against other copies of the game.
    std::filesystem::path dataFolder;
    /// For a repeatable run: the seed of the global random streams, and the Unix time at which the wall clock starts.
    std::optional<int> seed;
    std::optional<std::int64_t> wallClockStart;
    /// Run in order before the first scene.
    std::vector<void (*)()> startupHooks;
    /// May be empty.
    std::string firstScene;
};

/// One launch of the game, from start-up to shutdown; one at a time. It has no window and no clock of its own:
/// whoever owns it runs its frames.
class Engine {
public:
    /// Throws an `Error` of one plain sentence when the game cannot start.
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Quits as closing the window does, and clears the `Store`.
    ~Engine();

    /// Runs one frame, `seconds` of real time after the last.
    void Step(float seconds);

private:
    void Start(const EngineOptions& options);
};

} // namespace ringpath::engine
