/*
 * Prints a broken rule to stderr before aborting, so the reason is out when the process dies.
 */
#include "fuzz/FuzzOne.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdlib>

namespace ringpath::fuzz {

void Quiet()
{
    Log::SetTerminalLevel(LogLevel::Off);
}

void Broken(std::string_view rule, std::string_view detail)
{
    fmt::print(stderr, "Broken: {}\n{}\n", rule, detail);
    std::abort();
}

} // namespace ringpath::fuzz
