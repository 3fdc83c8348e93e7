#pragma once

#include "engine/storage/Files.h"
#include "fuzz/FuzzOne.h"
#include "support/ScratchFolder.h"

#include <fmt/ranges.h>

#include <string_view>
#include <vector>

namespace ringpath::fuzz {

/// A data folder that holds only one file, with the given bytes, for a target that reads a file of the player's
/// folder as a fresh launch does: with the store emptied, so that the file is read again at the first access.
class StoredFile {
public:
    explicit StoredFile(std::string_view fileName) : fileName(fileName) {}

    /// Empties the store and the folder, and writes the file.
    void Lay(std::string_view bytes) const;
    /// As a relaunch reads the folder: the store emptied, the files left as they are.
    void Relaunch() const;
    /// The file is in the folder as it was laid, under its name or set aside under another.
    bool IsKept(std::string_view bytes) const;
    Path File() const { return folder.Path() / fileName; }

private:
    ScratchFolder folder;
    std::string fileName;
};

/// What a store of values under keys (`Preferences`, `CrossSavePrefs`) gives for each key, read as each type.
template <class Values>
std::vector<std::string> Read(const std::vector<std::string>& keys)
{
    std::vector<std::string> values;
    for (const std::string& key : keys)
        values.push_back(fmt::format("{}|{}|{}|{}", Values::HasKey(key), Values::GetInt(key, -7),
                                     Values::GetFloat(key, -7), Values::GetString(key, "-")));
    return values;
}

/// Saves the store with a value of its own added and relaunches: that value and every one read before come back.
template <class Values>
void RequireKeptAcrossRelaunch(const StoredFile& stored, std::vector<std::string> keys)
{
    constexpr std::string_view probe = "fuzz.probe";
    std::erase(keys, probe);
    const std::vector<std::string> before = Read<Values>(keys);
    Values::SetInt(probe, 7);
    Require(Values::Save(), "the values save");
    stored.Relaunch();
    Require(Values::GetInt(probe) == 7, "a value set comes back");
    Require(Read<Values>(keys) == before, "every value that was read comes back the same",
            fmt::format("{}", fmt::join(before, ", ")));
}

} // namespace ringpath::fuzz
