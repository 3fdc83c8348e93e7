// Loading the translation tables and looking texts up.
#include "game/config/LocalizationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/core/Text.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Preferences.h"
#include "game/config/ConfigRow.h"

namespace ringpath::game {

LocalizationManager::State& LocalizationManager::Data()
{
    // The static methods share this one state, so what `Init` loads is what `Get` reads and what a
    // language change updates.
    return Store::Get<State>();
}

void LocalizationManager::Init()
{
    // The order matters: the saved language and the tables are in place and `ready` is set before
    // the listeners run, so a listener can call `Get` at once. One added later is not told the
    // language and has to ask `CurrentLanguage`.
    State& state = Data();
    if (state.ready)
        return;
    if (Preferences::HasKey(LanguageSaveKey)) {
        state.current = static_cast<Language>(Preferences::GetInt(LanguageSaveKey));
        Log::Info("<color=yellow>读取语言缓存: {}</color>", state.current);
    }
    state.tables.clear();
    // A file that cannot be read or parsed is left out, and `Get` then reports its table as
    // missing. A path without a slash serves whole as the name, because `npos + 1` is 0.
    for (const std::string& path : Resources::List("LocalizationCSV"))
        if (const std::optional<std::string> text = Resources::LoadText(path))
            if (std::optional<Table> table = ReadTable(*text))
                state.tables[path.substr(path.rfind('/') + 1)] = std::move(*table);
    state.ready = true;
    Log::Info("<color=green>本地化系统初始化完成，共 {} 张表</color>", state.tables.size());
    state.onLanguageChanged(state.current);
}

std::optional<LocalizationManager::Table> LocalizationManager::ReadTable(std::string_view text)
{
    const std::vector<std::string> lines = Text::Split(text, "\n");
    if (lines.size() < 2)
        return std::nullopt;
    // Column 0 holds the keys, so languages start at 1: the header "key,zh,en" gives zh 1 and en
    // 2. Columns that name no language are ignored.
    OrderedMap<Language, int> columns;
    const std::vector<std::string> header = SplitQuotedLine(lines[0], true);
    for (int column = 1; column < static_cast<int>(header.size()); ++column)
        for (const Language language : EnumValues<Language>())
            if (Text::EqualsIgnoreCase(Text::Trim(header[column]), EnumName(language)))
                columns[language] = column;
    Table table;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        if (Text::IsBlank(lines[index]))
            continue;
        const std::vector<std::string> cells = SplitQuotedLine(lines[index], true);
        std::string key = Text::Trim(cells[0]);
        if (key.empty())
            continue;
        Texts texts;
        // A short row leaves its last languages out, and `Get` shows the placeholder for them; an
        // empty cell is stored as an empty text. Line breaks are written as a backslash and an n,
        // since the file was already split at real ones.
        for (const auto& [language, column] : columns)
            if (column < static_cast<int>(cells.size()))
                texts[language] = Text::Replace(Text::Trim(cells[column]), "\\n", "\n");
        // When a key is repeated, the later row replaces all texts of the earlier one.
        table[std::move(key)] = std::move(texts);
    }
    return table;
}

std::string LocalizationManager::Get(std::string_view key, std::string_view tableName)
{
    return Get(key, tableName, CurrentLanguage());
}

std::string LocalizationManager::Get(std::string_view key, std::string_view tableName, Language lang)
{
    const State& state = Data();
    if (!state.ready)
        return fmt::format("<未初始化:{}>", key);
    const auto table = state.tables.find(tableName);
    if (table == state.tables.end())
        return fmt::format("<缺少表:{}>", tableName);
    const auto texts = table->second.find(key);
    if (texts == table->second.end())
        return fmt::format("<缺少Key:{}>", key);
    const auto text = texts->second.find(lang);
    if (text == texts->second.end())
        return fmt::format("<缺少语言:{}>", lang);
    return text->second;
}

void LocalizationManager::SetLanguage(Language lang)
{
    State& state = Data();
    if (lang == state.current)
        return;
    // Changed and saved before the listeners run, so one that asks for texts already gets the new
    // language.
    state.current = lang;
    Preferences::SetInt(LanguageSaveKey, static_cast<int>(lang));
    Preferences::Save();
    Log::Info("<color=yellow>语言切换为: {}</color>", lang);
    state.onLanguageChanged(lang);
}

void LocalizationManager::AddListener(Callback<void(Language)> callback)
{
    // Removal comes first, while `callback` still holds its value; the next line moves it away.
    RemoveListener(callback);
    Data().onLanguageChanged.Add(std::move(callback));
}

void LocalizationManager::RemoveListener(const Callback<void(Language)>& callback)
{
    Data().onLanguageChanged.Remove(callback);
}

} // namespace ringpath::game
