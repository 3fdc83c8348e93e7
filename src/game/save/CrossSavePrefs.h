#pragma once

#include "engine/core/Namespace.h"

#include <string>
#include <string_view>

namespace ringpath::game {

/// Account-wide values that belong to no save slot: they outlive slot changes, new games and deleted slots. Held in
/// memory, read from "cross_save.json" in the data folder at the first access, and written only by `Save`, in full
/// or not at all. A file that cannot be parsed is set aside as "cross_save.json.bad"; one that cannot be read is left
/// alone, and then nothing is saved over it in this process.
class CrossSavePrefs {
public:
    static constexpr std::string_view FILE_NAME = "cross_save.json";

    // A key that is missing, empty, or whose text does not parse as the type gives the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    /// An empty string is a value, not a missing one.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Also for the rest of the process: the file is not read afterwards, and is unchanged until the next `Save`.
    static void DeleteAll();

    /// Returns whether the values are on disk. A failure is logged as an error, and leaves the file as it was.
    static bool Save();
};

} // namespace ringpath::game
