#include "engine/storage/KeyValueFile.h"
#include "engine/storage/Preferences.h"
#include "fuzz/FuzzOne.h"
#include "fuzz/StoredFile.h"

#include <fmt/ranges.h>

#include <optional>

// The preferences file as the player's folder may hold it, read as a launch reads it. Whatever it holds, nothing is
// lost: a file that does not read is set aside whole, and each value that did read comes back the same after a save
// and a relaunch.
namespace ringpath::fuzz {

namespace {

constexpr std::string_view probe = "fuzz.probe";

std::vector<std::string> Values(const std::vector<std::string>& keys)
{
    std::vector<std::string> values;
    for (const std::string& key : keys)
        values.push_back(fmt::format("{}|{}|{}", Preferences::GetInt(key, -7), Preferences::GetFloat(key, -7),
                                     Preferences::GetString(key, "-")));
    return values;
}

} // namespace

int FuzzOne(const std::uint8_t* data, std::size_t size)
{
    static const StoredFile stored("preferences.json");
    const std::string_view bytes = AsText(data, size);
    stored.Lay(bytes);

    std::vector<std::string> keys;
    try {
        keys = KeyValueFile::Parse(bytes).Keys();
        std::erase(keys, probe);
    } catch (const FormatError&) {
        Preferences::HasKey(probe);
        Require(stored.IsKept(bytes), "a file that does not read is set aside whole");
    }
    const std::vector<std::string> before = Values(keys);

    Preferences::SetInt(probe, 7);
    Require(Preferences::Save(), "the preferences save");
    stored.Relaunch();
    Require(Preferences::GetInt(probe) == 7, "a value set comes back");
    Require(Values(keys) == before, "every value that was read comes back the same",
            fmt::format("{}", fmt::join(before, ", ")));
    return 0;
}

} // namespace ringpath::fuzz
