#include "engine/core/Json.h"
#include "fuzz/FuzzOne.h"
#include "fuzz/StoredFile.h"
#include "game/save/CrossSavePrefs.h"

// The cross-slot store's file as the player's folder may hold it, read as a launch reads it. Whatever it holds,
// nothing is lost: a file that does not read is set aside whole, and each value that did read comes back the same
// after a save and a relaunch.
namespace ringpath::fuzz {

using game::CrossSavePrefs;

namespace {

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
    return keys;
}

} // namespace

int FuzzOne(const std::uint8_t* data, std::size_t size)
{
    static const StoredFile stored(CrossSavePrefs::FILE_NAME);
    const std::string_view bytes = AsText(data, size);
    stored.Lay(bytes);

    const std::vector<std::string> keys = KeysIn(bytes);
    CrossSavePrefs::HasKey(""); // The first access reads the file.
    Require(stored.IsKept(bytes), "the file is kept whole, read or set aside");
    RequireKeptAcrossRelaunch<CrossSavePrefs>(stored, keys);
    return 0;
}

} // namespace ringpath::fuzz
