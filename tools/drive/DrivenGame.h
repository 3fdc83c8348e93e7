#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "support/ScratchFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::drive {

/// The game as a script drives it: launched without a window at the layout's own size, on a fixed step, in a data
/// folder that is never the player's, and launched again as often as the script asks. Its clipboard outlives each
/// launch, and it opens no link.
class DrivenGame {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    /// `options.dataFolder` is used as it stands when it is given, and is otherwise a temporary folder. The wall clock
    /// starts at `options.wallClockStart` when it is given. Log lines of the level `shown` and above are printed.
    explicit DrivenGame(EngineOptions options, LogLevel shown = LogLevel::Off);
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;
    ~DrivenGame();

    /// Quits a running game first. With `saves`, its files are copied into the data folder; a temporary one is
    /// emptied before.
    void Launch(const std::filesystem::path& saves = {});
    /// As closing the window does.
    void Quit();
    /// Stops early when the game quits, which then ends as a window's would.
    void Step(int frames = 1);

    bool IsRunning() const { return running != nullptr; }
    /// What was logged since the last call: the errors, which the caller judges.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    const EngineOptions& Options() const { return options; }

private:
    void Fill(const std::filesystem::path& saves);

    EngineOptions options;
    std::unique_ptr<ScratchFolder> scratch;
    std::unique_ptr<Engine> running;
    std::vector<std::string> errors;
    std::string clipboard;
    LogLevel shown;
    std::int64_t wallClock = 1'750'000'000;
};

} // namespace ringpath::drive
