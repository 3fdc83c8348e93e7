/*
 * Runs every registered check in an engine of its own and prints the errors they log, then a count
 * of checks and faults. The exit code is a failure as soon as there is one fault, so a script can
 * rely on it alone.
 */
#include "app/GameOptions.h"
#include "check/Check.h"
#include "engine/core/Ordered.h"
#include "support/ScratchFolder.h"

#include <CLI/CLI.hpp>

using namespace ringpath;

namespace {

/// Each fault once, however many checks meet it.
OrderedSet<std::string> FindFaults(EngineOptions options)
{
    OrderedSet<std::string> faults;
    options.firstScene.clear();
    options.seed = 1;
    for (const auto& [name, check] : check::Checks()) {
        const ScratchFolder data;
        // A fresh data folder for each check keeps one check's saved data from reaching the next.
        // It is declared before the engine, so it outlives it.
        options.dataFolder = data.Path();
        Log::SetTerminalLevel(LogLevel::Off);
        Log::OnLine().Add(Callback<void(const LogLine&)>::Unowned([&faults](const LogLine& line) {
            if (line.level == LogLevel::Error)
                faults.emplace(line.text);
        }));

        const Engine engine(options);
        try {
            check();
        } catch (...) {
            // A check that throws ends only itself, and the loop goes on. An exception from the
            // engine's construction is not caught here and ends the run in main's handler.
            Log::Exception(name, std::current_exception());
        }
    }
    return faults;
}

} // namespace

int main(int argc, char** argv)
try {
    EngineOptions options = app::GameOptions();
    std::vector<std::filesystem::path> overlays;

    CLI::App program("Loads all of Ringpath's content and lists its faults.", "ringpath-check");
    program.add_option("--content-dir", options.contentFolders.front(), "The game's content")->type_name("FOLDER");
    program.add_option("--overlay", overlays, "Content to lay over it")->type_name("FOLDER");
    CLI11_PARSE(program, argc, argv);
    // Appended only after parsing: "--content-dir" writes through a reference to the vector's
    // first element, which growing the vector could invalidate.
    std::ranges::copy(overlays, std::back_inserter(options.contentFolders));

    const OrderedSet<std::string> faults = FindFaults(options);
    for (const std::string& fault : faults)
        fmt::print("{}\n", fault);
    fmt::print("Checks: {}. Faults: {}.\n", check::Checks().size(), faults.size());
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
