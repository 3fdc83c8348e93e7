#include "engine/storage/KeyValueFile.h"
#include "engine/storage/Preferences.h"
#include "fuzz/FuzzOne.h"
#include "fuzz/StoredFile.h"

// The preferences file as the player's folder may hold it, read as a launch reads it. Whatever it holds, nothing is
// lost: a file that does not read is set aside whole, and each value that did read comes back the same after a save
// and a relaunch.
namespace ringpath::fuzz {

int FuzzOne(const std::uint8_t* data, std::size_t size)
{
    static const StoredFile stored("preferences.json");
    const std::string_view bytes = AsText(data, size);
    stored.Lay(bytes);

    std::vector<std::string> keys;
    try {
        keys = KeyValueFile::Parse(bytes).Keys();
    } catch (const FormatError&) {
    }
    Preferences::HasKey(""); // The first access reads the file.
    Require(stored.IsKept(bytes), "the file is kept whole, read or set aside");
    RequireKeptAcrossRelaunch<Preferences>(stored, keys);
    return 0;
}

} // namespace ringpath::fuzz
