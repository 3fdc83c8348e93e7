#pragma once

#include "engine/core/Namespace.h"

#include <string>
#include <string_view>

namespace ringpath::engine {

/// Small settings that belong to no save slot, kept in "preferences.json" in the data folder and read on first use.
/// A damaged file is set aside. One that cannot be read is left alone, and nothing is saved until the next launch.
class Preferences {
public:
    // A key that is absent, or holds another type, gives the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// Returns whether the values are on disk. A failure is logged as an error, and leaves the file as it was.
    static bool Save();
    /// The engine calls this when the game quits.
    static void SaveIfChanged();
};

} // namespace ringpath::engine
