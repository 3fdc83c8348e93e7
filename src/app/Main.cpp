/*
 * Turns the command line into engine options and runs the game until its window's loop returns.
 * Defaults come first and the parser overwrites those that are given; Play then sets up the log,
 * fonts, window, engine and sound in that order. An exception that gets out of this ends in main
 * as a message and a failing exit code.
 */
#include "app/GameOptions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Window.h"
#include "engine/render/text/Fonts.h"
#include "engine/storage/UserFolders.h"

#include <CLI/CLI.hpp>

using namespace ringpath;

namespace {

constexpr const char* title = "环途 · Ringpath";

void OpenLogFile()
try {
    Log::OpenFile(UserFolders::Logs() / "ringpath.log");
} catch (const FileError& error) {
    // The handler covers the whole function, so a log file that cannot be opened costs only the
    // file and the game still starts.
    Log::Info("No log file is kept: {}", error.what());
}

void Play(const EngineOptions& options, LogLevel terminalLevel)
{
    Log::SetTerminalLevel(terminalLevel);
    OpenLogFile();
    Log::Info("Ringpath " RINGPATH_VERSION);
    // A missing font ends the start, instead of being an error in every frame.
    Fonts::Instance();

    Window window(title);
    // Declared after the window, the engine is destroyed before it.
    Engine engine(options);
    Audio::OpenDevice();
    window.Run(engine);
}

} // namespace

int main(int argc, char** argv)
try {
    const std::map<std::string, LogLevel> levels{
        {"info", LogLevel::Info}, {"warning", LogLevel::Warning}, {"error", LogLevel::Error}, {"off", LogLevel::Off}};
    EngineOptions options = app::GameOptions();
    std::string level = "warning";

    CLI::App program("环途 · Ringpath: a wolf walks ring-shaped maps, carries loot home and builds a base.",
                     "ringpath");
    program.set_version_flag("--version", "Ringpath " RINGPATH_VERSION);
    program.add_option("--data-dir", options.dataFolder, "Where saves and preferences lie")->type_name("FOLDER");
    program.add_option("--content-dir", options.contentFolders.front(), "The game's content")->type_name("FOLDER");
    program.add_option("--log-level", level, "The least that is logged to the terminal")
        ->check(CLI::IsMember(levels))
        ->capture_default_str();
    // On a bad argument, and also for --help and --version, this macro returns from main with the
    // parser's exit code, so nothing below runs.
    CLI11_PARSE(program, argc, argv);

    Play(options, levels.at(level));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    // Started from the desktop's menu, the game has no terminal to be read in.
    Desktop::Tell(title, error.what());
    return EXIT_FAILURE;
}
