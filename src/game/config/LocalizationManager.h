#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Ordered.h"

namespace ringpath::game {

enum class Language { zh = 0, en = 1 };
RINGPATH_ENUM(Language, zh, en)

/// The translated texts: every comma-separated table of the folder "LocalizationCSV", each from keys to one text per
/// language, and the current language, which the preferences keep. A missing table, key or translation shows as a
/// placeholder such as "<缺少Key:name>"; there is no fallback to another language.
class LocalizationManager {
public:
    using Texts = OrderedMap<Language, std::string>;
    using Table = OrderedMap<std::string, Texts>;

    /// The preference that holds the current language's number.
    static constexpr std::string_view LanguageSaveKey = "Localization_Lang";

    /// Loads every table once, then tells the listeners the current language.
    static void Init();
    static std::string Get(std::string_view key, std::string_view tableName);
    static std::string Get(std::string_view key, std::string_view tableName, Language lang);
    /// Stores the choice at once and tells the listeners; nothing happens when it is the current one.
    static void SetLanguage(Language lang);

    /// A callback is never attached twice.
    static void AddListener(Callback<void(Language)> callback);
    static void RemoveListener(const Callback<void(Language)>& callback);

    static Language CurrentLanguage() { return Data().current; }
    static bool IsReady() { return Data().ready; }
    static const OrderedMap<std::string, Table>& allTables() { return Data().tables; }

    /// Reads one table's text; none when it has fewer than two lines.
    static std::optional<Table> ReadTable(std::string_view text);

private:
    struct State {
        Language current = Language::zh;
        bool ready = false;
        OrderedMap<std::string, Table> tables;
        Multicast<void(Language)> onLanguageChanged;
    };

    static State& Data();
};

} // namespace ringpath::game
