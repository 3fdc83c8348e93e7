#include "engine/core/Json.h"
#include "fuzz/FuzzOne.h"
#include "fuzz/StoredFile.h"
#include "game/save/CrossSavePrefs.h"

#include <fmt/ranges.h>

// The cross-slot store's file as the player's folder may hold it, read as a launch reads it. Whatever it holds,
// nothing is lost: a file that does not read is set aside whole, and each value that did read comes back the same
// after a save and a relaunch.
namespace ringpath::fuzz {

using game::CrossSavePrefs;

namespace {

constexpr std::string_view probe = "fuzz.probe";

/// The keys that the file names, whether or not the store takes them.
std::vector<std::string> KeysIn(std::string_view bytes)
{
    std::vector<std::string> keys;
    try {
        const Data document = ParseJson(bytes);
        const Data* entries = document.IsMap() ? document.Find("entries") : nullptr;
        for (const Data& entry : entries && entries->IsList() ? entries->items : std::vector<Data>{})
            if (const Data* key = entry.IsMap() ? entry.Find("key") : nullptr; key && key->IsScalar())
                keys.push_back(key->text);
    } catch (const FormatError&) {
    }
    std::erase(keys, probe);
    return keys;
}

std::vector<std::string> Values(const std::vector<std::string>& keys)
{
    std::vector<std::string> values;
    for (const std::string& key : keys)
        values.push_back(fmt::format("{}|{}|{}|{}", CrossSavePrefs::HasKey(key), CrossSavePrefs::GetInt(key, -7),
                                     CrossSavePrefs::GetFloat(key, -7), CrossSavePrefs::GetString(key, "-")));
    return values;
}

} // namespace

int FuzzOne(const std::uint8_t* data, std::size_t size)
{
    static const StoredFile stored(CrossSavePrefs::FILE_NAME);
    const std::string_view bytes = AsText(data, size);
    stored.Lay(bytes);

    const std::vector<std::string> keys = KeysIn(bytes);
    const std::vector<std::string> before = Values(keys);
    Require(stored.IsKept(bytes), "the file is kept whole, read or set aside");

    CrossSavePrefs::SetInt(probe, 7);
    Require(CrossSavePrefs::Save(), "the store saves");
    stored.Relaunch();
    Require(CrossSavePrefs::GetInt(probe) == 7, "a value set comes back");
    Require(Values(keys) == before, "every value that was read comes back the same",
            fmt::format("{}", fmt::join(before, ", ")));
    return 0;
}

} // namespace ringpath::fuzz
