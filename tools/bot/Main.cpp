/*
 * Reads the command line, plays one game with the bot and reports it through the output streams
 * and the exit code. The flags write straight into local variables by reference, so the bot is
 * made only after parsing.
 */
#include "app/GameOptions.h"
#include "bot/Bot.h"

#include <CLI/CLI.hpp>

#include <map>
#include <string>

using namespace ringpath;

int main(int argc, char** argv)
try {
    EngineOptions options = app::GameOptions();
    int seed = 1;
    double minutes = 12 * 60;
    bool verbose = false;
    bot::HeroBuild build = bot::HeroBuild::Any;

    CLI::App program("Plays a new game of Ringpath to its last main quest without a window, as a player would, and "
                     "prints for each claimed quest the game time, level, expeditions and defeats. Exits 0 only when "
                     "the last quest was claimed and no error was logged.",
                     "ringpath-bot");
    program.add_option("--seed", seed, "The game's seed")->required();
    program.add_option("--data-dir", options.dataFolder, "Where saves and preferences lie; a temporary folder if none")
        ->type_name("FOLDER");
    program.add_option("--minutes", minutes, "The most game time to play, in minutes");
    const std::map<std::string, bot::HeroBuild> builds{{"any", bot::HeroBuild::Any},
                                                       {"crit", bot::HeroBuild::Crit},
                                                       {"thorns", bot::HeroBuild::Thorns},
                                                       {"bow", bot::HeroBuild::Bow}};
    // The transformer turns a word such as bow into its enumerator and refuses a word outside the
    // map, which ends in a parse error.
    program
        .add_option("--build", build, "The gear that the hero favours: crit, thorns (and shields), bow (and poison)")
        ->transform(CLI::CheckedTransformer(builds))
        ->type_name("any|crit|thorns|bow");
    program.add_flag("--verbose", verbose, "Writes each move with its game time to the standard error");
    // The macro returns from main itself when parsing throws, which includes a request for help,
    // so no game starts then.
    CLI11_PARSE(program, argc, argv);

    bot::Bot bot(options, seed);
    bot.verbose = verbose;
    bot.Prefer(build);
    const bool finished = bot.Play(minutes);
    // The table goes to standard output and the errors to standard error, so the two can be
    // redirected apart.
    fmt::print("{}", bot.Table());
    for (const std::string& error : bot.Errors())
        fmt::print(stderr, "error: {}\n", error);
    return finished ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
