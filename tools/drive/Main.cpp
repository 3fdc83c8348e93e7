/*
 * Turns the command line into engine options, an optional seed and a log level, then builds a
 * Driver from them and has it run the parsed script. A std::exception thrown on the way, whether
 * from the options, the script or the run, ends as one line on standard error and a failing exit
 * status.
 */
#include "app/GameOptions.h"
#include "drive/Driver.h"

#include <CLI/CLI.hpp>

using namespace ringpath;

int main(int argc, char** argv)
try {
    EngineOptions options = app::GameOptions();
    // Stays empty unless the option is given, so that a seed of 0 differs from none.
    std::optional<int> seed;
    std::optional<std::int64_t> clock;
    std::string script;
    const std::map<std::string, LogLevel> levels{
        {"info", LogLevel::Info}, {"warning", LogLevel::Warning}, {"error", LogLevel::Error}, {"off", LogLevel::Off}};
    std::string level = "off";

    CLI::App program("Plays a script against Ringpath without a window, as fast as it can. Targets are names, paths, "
                     "quoted texts or X,Y in the 1080 x 1920 layout, counted from the top left.",
                     "ringpath-drive");
    program.add_option("--data-dir", options.dataFolder, "Where saves and preferences lie; a temporary folder if none")
        ->type_name("FOLDER");
    program.add_option("--seed", seed, "Overrides the script's seed");
    program
        .add_option("--clock", clock,
                    "The wall clock's start, in seconds since 1970, so that a run launched after "
                    "another dates its saves later")
        ->type_name("SECONDS");
    program.add_option("--log-level", level, "The least of the game's log that is printed, flushed line by line")
        ->check(CLI::IsMember(levels))
        ->capture_default_str();
    program.add_option("SCRIPT", script, "The script, or - for standard input")->required();
    // Leaves main here on a bad command line and on --help, with the exit code CLI11 chooses.
    CLI11_PARSE(program, argc, argv);

    options.wallClockStart = clock;
    // The Driver is built before the script is read, so its own errors come first.
    drive::Driver(options, seed, levels.at(level)).Run(drive::Script::Read(script));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
