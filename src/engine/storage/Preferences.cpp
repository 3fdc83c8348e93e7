/*
 * Holds one in-memory copy of the settings, fetched from the store, and serves all getters and
 * setters from it. Reads pass through `ValueOr`, which turns an absent, differently typed or
 * unreadable entry into the fallback; changes pass through `Edit`, which marks the copy as
 * changed. Nothing reaches the disk before `Save` or `SaveIfChanged`, and saving stays refused for
 * the whole run when loading ended in a `FileError`.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/storage/UserFolders.h"

namespace ringpath::engine {
namespace {

class PreferenceFile {
public:
    PreferenceFile()
    {
        try {
            LoadOrSetAside();
            // Also reached when the file was damaged, since `LoadOrSetAside` handles that
            // `FormatError` itself. A `FileError` skips this line.
            mayOverwrite = true;
        } catch (const FileError& error) {
            Log::Warning("The preferences start from their defaults: {}", error.what());
        }
    }

    const KeyValueFile& Values() const { return values; }
    bool IsChanged() const { return isChanged; }

    KeyValueFile& Edit()
    {
        isChanged = true;
        return values;
    }

    void Save()
    {
        if (!mayOverwrite)
            throw FileError(fmt::format("{} could not be read, so it is kept as it is", path.string()));
        values.Save(path);
        // Only once the write has returned: if it throws, the flag stays set and a later
        // `SaveIfChanged` tries again.
        isChanged = false;
    }

private:
    void LoadOrSetAside()
    {
        try {
            if (Files::Exists(path))
                values = KeyValueFile::Load(path);
        } catch (const FormatError& error) {
            Log::Warning("{}; it is kept as {}", error.what(), Files::SetAside(path).filename().string());
        }
    }

    Path path = UserFolders::Data() / "preferences.json";
    KeyValueFile values;
    bool mayOverwrite = false;
    bool isChanged = false;
};

PreferenceFile& Loaded()
{
    return Store::Get<PreferenceFile>();
}

template <class T>
T ValueOr(std::string_view key, T fallback)
{
    const KeyValueFile& values = Loaded().Values();
    try {
        // Tags must match exactly: a value set as an int and asked for as a float gives the
        // fallback, not a conversion.
        return values.Holds<T>(key) ? values.Get<T>(key) : fallback;
    } catch (const FormatError&) {
        return fallback; // Edited by hand into something that is not of its type.
    }
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback)
{
    return ValueOr(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    return ValueOr(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    return ValueOr(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value)
{
    Loaded().Edit().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Loaded().Edit().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Loaded().Edit().Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key)
{
    return Loaded().Values().Has(key);
}

void Preferences::DeleteKey(std::string_view key)
{
    // `Edit` marks the copy as changed whatever follows, so an absent key must not get that far.
    if (HasKey(key))
        Loaded().Edit().Remove(key);
}

bool Preferences::Save()
{
    try {
        Loaded().Save();
        return true;
    } catch (const FileError& error) {
        Log::Error("The preferences were not saved: {}", error.what());
        return false;
    }
}

void Preferences::SaveIfChanged()
{
    // `Find` rather than `Get`, so that quitting does not load a file that nobody asked for.
    if (const auto* file = Store::Find<PreferenceFile>(); file && file->IsChanged())
        Save();
}

} // namespace ringpath::engine
