/*
 * Keeps the values in one CrossSaveFile held by the Store, which reads the file when it is
 * constructed. Getters and setters work on memory, and Save writes the whole map. The file holds
 * text alone: a number set in this process keeps its type, while one read from disk is a string
 * that is parsed at each get. The mayOverwrite flag carries a failed read over to Save, which then
 * refuses to write.
 */
#include "game/save/CrossSavePrefs.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Ordered.h"
#include "engine/core/Parse.h"
#include "engine/core/Store.h"
#include "engine/storage/UserFolders.h"

#include <variant>

namespace ringpath::game {
namespace {

struct DataEntry {
    std::string key;
    std::string value;
    RINGPATH_RECORD(DataEntry, key, value)
};

struct DataWrapper {
    std::vector<DataEntry> entries;
    RINGPATH_RECORD(DataWrapper, entries)
};

using Value = std::variant<int, float, std::string>;

// Serves both the file and reads that ask for a type other than the stored one.
std::string TextOf(const Value& value)
{
    if (const int* number = std::get_if<int>(&value))
        return std::to_string(*number);
    if (const float* number = std::get_if<float>(&value))
        return NumberText(*number, "");
    return std::get<std::string>(value);
}

class CrossSaveFile {
public:
    CrossSaveFile() { Load(); }
    /// A store that never reads its file.
    struct Unread {};
    // The map starts empty and mayOverwrite stays true, so a Save replaces the old file without
    // having read it.
    explicit CrossSaveFile(Unread) {}

    OrderedMap<std::string, Value> values;

    void Save() const
    {
        // Thrown rather than skipped, so that CrossSavePrefs::Save logs it and returns false.
        if (!mayOverwrite)
            throw FileError(fmt::format("{} 无法读取，保留原样", filePath.string()));
        DataWrapper wrapper;
        for (const auto& [key, value] : values)
            wrapper.entries.push_back({key, TextOf(value)});
        Files::Write(filePath, ToJson(wrapper, JsonStyle::Indented));
    }

private:
    void Load()
    {
        std::optional<std::string> text;
        try {
            text = Files::ReadIfExists(filePath);
        } catch (const FileError& error) {
            // The file may well be whole; it is read again by the next process.
            mayOverwrite = false;
            Log::Warning("[CrossSavePrefs] 加载失败: {}", error.what());
            return;
        }
        // No file is the normal first run: the store stays empty and may be saved.
        if (!text)
            return;
        try {
            // The loop keeps the whole temporary wrapper alive, so its strings can be moved out.
            // When a key occurs twice, the later entry wins.
            for (DataEntry& entry : FromJson<DataWrapper>(*text).entries)
                values.insert_or_assign(std::move(entry.key), std::move(entry.value));
            Log::Info("[CrossSavePrefs] 加载数据: {}, {} 条记录", filePath.string(), values.size());
        } catch (const FormatError& error) {
            Log::Warning("[CrossSavePrefs] 加载失败: {}", error.what());
            values.clear();
            SetAside();
        }
    }

    /// So that the next `Save` does not overwrite what may still be recovered.
    void SetAside()
    {
        try {
            Log::Warning("[CrossSavePrefs] 已将无法读取的文件另存为: {}", Files::SetAside(filePath).string());
        } catch (const FileError& error) {
            // The damaged file is still in its place, so this store must not write there.
            mayOverwrite = false;
            Log::Warning("[CrossSavePrefs] 无法读取的文件未能移开，本次不会覆盖它: {}", error.what());
        }
    }

    Path filePath = UserFolders::Data() / CrossSavePrefs::FILE_NAME;
    bool mayOverwrite = true;
};

/// The store, read from its file at the first access unless `DeleteAll` came first.
CrossSaveFile& Loaded()
{
    return Store::Get<CrossSaveFile>();
}

// The pointer leads into the map, so it must be used before the entry is erased or the map
// cleared.
const Value* Find(std::string_view key)
{
    const auto& values = Loaded().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

template <class T, auto parse>
T NumberOr(std::string_view key, T defaultValue)
{
    const Value* value = Find(key);
    if (!value)
        return defaultValue;
    if (const T* number = std::get_if<T>(value))
        return *number;
    // After a SetString of "12", GetInt goes through the text and returns 12; text that does not
    // parse gives the default.
    return parse(TextOf(*value)).value_or(defaultValue);
}

void Set(std::string_view key, Value value)
{
    Loaded().values.insert_or_assign(std::string(key), std::move(value));
}

} // namespace

int CrossSavePrefs::GetInt(std::string_view key, int defaultValue)
{
    return NumberOr<int, &ParseInt>(key, defaultValue);
}

float CrossSavePrefs::GetFloat(std::string_view key, float defaultValue)
{
    return NumberOr<float, &ParseFloat>(key, defaultValue);
}

std::string CrossSavePrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    const Value* value = Find(key);
    return value ? TextOf(*value) : std::string(defaultValue);
}

void CrossSavePrefs::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void CrossSavePrefs::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void CrossSavePrefs::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

bool CrossSavePrefs::HasKey(std::string_view key)
{
    return Find(key) != nullptr;
}

void CrossSavePrefs::DeleteKey(std::string_view key)
{
    // The entry stays in the file until the next Save; a missing key changes nothing.
    Loaded().values.erase(key);
}

void CrossSavePrefs::DeleteAll()
{
    // Clearing a loaded store keeps its mayOverwrite, so a file that could not be read stays
    // protected. If there is no store yet, an unread one is put in place, or the next access would
    // construct one that brings the old values back.
    if (CrossSaveFile* file = Store::Find<CrossSaveFile>())
        file->values.clear();
    else
        Store::Emplace<CrossSaveFile>(CrossSaveFile::Unread{});
}

bool CrossSavePrefs::Save()
{
    try {
        // If this is the first access, the file is read here before it is written.
        Loaded().Save();
        return true;
    } catch (const FileError& error) {
        Log::Error("[CrossSavePrefs] 保存失败: {}", error.what());
        return false;
    }
}

} // namespace ringpath::game
