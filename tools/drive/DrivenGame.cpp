#include "drive/DrivenGame.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Links.h"
#include "engine/render/Screen.h"
#include "engine/scene/Application.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>

namespace ringpath::drive {

DrivenGame::DrivenGame(EngineOptions options, LogLevel shown) : options(std::move(options)), shown(shown)
{
    if (this->options.wallClockStart)
        wallClock = *this->options.wallClockStart;
    if (this->options.dataFolder.empty()) {
        scratch = std::make_unique<ScratchFolder>();
        this->options.dataFolder = scratch->Path();
    }
}

DrivenGame::~DrivenGame()
{
    Quit();
}

void DrivenGame::Launch(const std::filesystem::path& saves)
{
    Quit();
    if (!saves.empty())
        Fill(saves);
    // A launch after another starts its clock on, as a player's would.
    options.wallClockStart = wallClock;
    Store::Clear();
    Log::SetTerminalLevel(LogLevel::Off);
    Log::OnLine().Add(Callback<void(const LogLine&)>::Unowned([this](const LogLine& line) {
        if (line.level == LogLevel::Error)
            errors.emplace_back(line.text);
        if (line.level >= shown && shown != LogLevel::Off) {
            // Flushed at once, since a run may be killed at any moment.
            fmt::print("{}\n", line.text);
            std::fflush(stdout);
        } else if (line.level == LogLevel::Warning) {
            fmt::print(stderr, "warning: {}\n", line.text);
        }
    }));
    Screen::SetSize(Vector2Int(Screen::layoutSize));
    Clipboard::SetBackend(
        {.read = Callback<std::string()>::Unowned([this] { return clipboard; }),
         .write = Callback<void(const std::string&)>::Unowned([this](const std::string& text) { clipboard = text; })});
    Links::SetBackend(Links::Backend::Unowned([](const std::string&) {
        Log::Info("A link was not opened: the game is being driven.");
        return false;
    }));
    try {
        running = std::make_unique<Engine>(options);
    } catch (const std::exception& error) {
        errors.emplace_back(error.what());
    }
}

void DrivenGame::Quit()
{
    if (!running)
        return;
    wallClock = WallClock::UnixSeconds() + 1;
    running.reset();
}

void DrivenGame::Step(int frames)
{
    for (int frame = 0; frame < frames && running; ++frame) {
        running->Step(frameSeconds);
        if (Application::IsQuitRequested())
            Quit();
    }
}

void DrivenGame::Fill(const std::filesystem::path& saves)
{
    if (!is_directory(saves))
        throw Error(fmt::format("{} is no folder.", saves.string()));
    if (scratch)
        for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder))
            std::filesystem::remove_all(entry.path());
    std::filesystem::copy(saves, options.dataFolder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // The game dates its files by its own clock and takes the newest snapshot by that date, so the prepared files
    // are dated a second before this launch: the game's own later saves must count as newer.
    const auto laid = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(wallClock - 1)));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(saves))
        if (entry.is_regular_file())
            std::filesystem::last_write_time(options.dataFolder / relative(entry.path(), saves), laid);
}

} // namespace ringpath::drive
