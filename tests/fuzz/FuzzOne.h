#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ringpath::fuzz {

/// One fuzz target: reads one input through the game's own code. A fault is a crash, a sanitizer's report or an
/// exception that escapes; what the game is meant to refuse, it refuses quietly. Each target's file defines it once.
int FuzzOne(const std::uint8_t* data, std::size_t size);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the run as a crash would, naming the rule that the input broke, when a target's own check fails.
[[noreturn]] void Broken(std::string_view rule, std::string_view detail = {});

/// For a target that runs without the game: no log on the terminal, whose lines would drown libFuzzer's.
void Quiet();

inline void Require(bool holds, std::string_view rule, std::string_view detail = {})
{
    if (!holds)
        Broken(rule, detail);
}

} // namespace ringpath::fuzz
