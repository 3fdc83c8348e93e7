/*
 * Checks the reading of localization tables from CSV, the lookup of texts with its visible
 * placeholders, and the choice of language. Parsing is tested directly on strings through
 * ReadTable, without loading anything. The lookup and language tests go through Init, which reads
 * the content tables and the saved language. The current language lives in static state and in the
 * preferences, so a relaunch is used to show that just the saved part carries over.
 */
#include "game/config/LocalizationManager.h"

#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

// Records the languages it is told, in order, so a repeated or needless announcement shows up as
// an extra entry.
struct Listener : Object {
    void OnChange(Language language) { heard.push_back(language); }

    std::vector<Language> heard;
};

class LocalizationManagerTest : public EngineTest {
protected:
    // Gives the text, or a word for the level at which the lookup ended. This keeps a missing cell
    // ("no text") apart from an empty one, which gives an empty string.
    static std::string Read(std::string_view table, std::string_view key, Language language)
    {
        const std::optional<LocalizationManager::Table> read = LocalizationManager::ReadTable(table);
        if (!read)
            return "no table";
        const auto texts = read->find(key);
        if (texts == read->end())
            return "no key";
        const auto text = texts->second.find(language);
        return text == texts->second.end() ? "no text" : text->second;
    }
};

TEST_F(LocalizationManagerTest, ReadsCellsByTheirLanguageColumns)
{
    struct Case {
        const char* table;
        const char* key;
        Language language;
        const char* text;
    };
    // Columns are found by header name, whatever their order, case or surrounding spaces, and of
    // two zh columns the last wins. A repeated key replaces the whole earlier row, so its English
    // text is gone too. Cells are trimmed even inside quotes, a written \n becomes a line break,
    // and rows with a blank key are skipped. A header without rows is no table at all.
    const Case cases[] = {
        {"key,zh,en\nhi,你好,Hello", "hi", Language::en, "Hello"},
        {"key,en,zh\nhi,Hello,你好", "hi", Language::zh, "你好"},
        {"key, ZH ,EN\r\nhi,你好,Hello\r\n", "hi", Language::en, "Hello"},
        {"key,zh,en\nhi,\"一, \"\"二\"\"\",x", "hi", Language::zh, "一, \"二\""},
        {"key,zh,en\nhi,一\\n二,x", "hi", Language::zh, "一\n二"},
        {"key,zh,en\nhi,\"  你好  \",x", "hi", Language::zh, "你好"},
        {"key,zh,en\nhi,你好", "hi", Language::en, "no text"},
        {"key,zh,en\nhi,你好", "hi", Language::zh, "你好"},
        {"key,zh,en\nhi,,x", "hi", Language::zh, ""},
        {"key,zh,en\n ,空,x\n\n   \n,又空,x", "", Language::zh, "no key"},
        {"key,zh,en\nhi,一,one\nhi,二", "hi", Language::en, "no text"},
        {"key,zh,en\n hi ,你好,x", "hi", Language::zh, "你好"},
        {"key,zh,note,zh\nhi,一,注,二", "hi", Language::zh, "二"},
        {"key,zh,en", "hi", Language::zh, "no table"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Read(each.table, each.key, each.language), each.text) << each.table;
}

TEST_F(LocalizationManagerTest, LooksUpOrShowsWhatIsMissing)
{
    EXPECT_EQ(LocalizationManager::Get("hi", "Fixture"), "<未初始化:hi>");
    AddContent("LocalizationCSV/Fixture.csv", "key,zh,en\nhi,你好,Hello\nzhOnly,只有中文\n");
    // A header alone doesn't count as a table, so looking into Solo reports the table, not the
    // key, as missing.
    AddContent("LocalizationCSV/Solo.csv", "key,zh,en");
    LocalizationManager::Init();

    EXPECT_EQ(LocalizationManager::Get("hi", "Fixture"), "你好");
    EXPECT_EQ(LocalizationManager::Get("hi", "Fixture", Language::en), "Hello");
    EXPECT_EQ(LocalizationManager::Get("zhOnly", "Fixture", Language::en), "<缺少语言:en>");
    EXPECT_EQ(LocalizationManager::Get("nope", "Fixture"), "<缺少Key:nope>");
    EXPECT_EQ(LocalizationManager::Get("hi", "Solo"), "<缺少表:Solo>");
    EXPECT_EQ(LocalizationManager::Get("language_change", "UI", Language::en), "English");
}

TEST_F(LocalizationManagerTest, TheLanguageIsKeptAndAnnouncedOnlyWhenItChanges)
{
    Listener listener;
    const Callback<void(Language)> onChange(&listener, &Listener::OnChange);
    LocalizationManager::AddListener(onChange);
    // Adding the same callback again must not double the calls, as the list heard below shows.
    LocalizationManager::AddListener(onChange);
    LocalizationManager::Init();
    LocalizationManager::SetLanguage(Language::zh);
    // Setting the language that is already current writes nothing, so the key appears only with
    // the change to English.
    EXPECT_FALSE(Preferences::HasKey(LocalizationManager::LanguageSaveKey));
    LocalizationManager::SetLanguage(Language::en);
    EXPECT_THAT(listener.heard, testing::ElementsAre(Language::zh, Language::en));

    // The relaunch drops the static state but keeps the preferences, from which Init takes English
    // again.
    Relaunch();
    LocalizationManager::Init();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Language::en);
}

} // namespace
} // namespace ringpath::game
