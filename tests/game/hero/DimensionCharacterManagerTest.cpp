/*
 * Tests the manager that turns the current hero into a text code, imports such codes and keeps the
 * imported characters in a store. Codes come from the game's own cipher or from the openssl and
 * gzip command line tools, so both directions are checked against an independent implementation. A
 * code is base64 over a 16 byte vector followed by the enciphered record, which may be gzipped.
 * The fixture puts the password into the environment before any tool runs, and failed imports are
 * checked both by their message and by an unchanged store.
 */
#include "game/hero/DimensionCharacterManager.h"

#include "engine/core/Json.h"
#include "engine/storage/Files.h"
#include "game/hero/CharacterCode.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/items/HeroFixture.h"
#include "game/save/CrossSavePrefs.h"
#include "sdk/ServiceSettings.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ringpath::game {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

/// A folder of its own for the outside tools' files.
class ToolFolder {
public:
    ToolFolder()
    {
        // mkdtemp writes a unique ending over the six X characters in place, which is why the name
        // has to be a writable string.
        std::string name = (std::filesystem::temp_directory_path() / "ringpath-code-XXXXXX").string();
        path = mkdtemp(name.data());
    }
    ~ToolFolder() { std::filesystem::remove_all(path); }

    void Write(const std::string& name, std::string_view text) const
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a script reads it.
        std::ofstream(path / name, std::ios::binary) << text;
    }

    /// Runs a shell script in the folder and returns what it printed; it must succeed.
    std::string Run(const std::string& script) const
    {
        // The braces tie the whole script to the cd: if the folder cannot be entered, no command
        // runs elsewhere.
        const std::string command = "cd '" + path.string() + "' && { " + script + " ; }";
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        char buffer[4096];
        // Appends by the count read, so zero bytes in the output survive, and stops when a read
        // brings nothing.
        for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, read);
        // pclose waits for the shell to end and gives its status. The pipe was drained first, so
        // the shell cannot be stuck on a full one.
        EXPECT_EQ(pclose(pipe), 0) << script;
        return output;
    }

    std::filesystem::path path;
};

/// The key of the code cipher for the initialisation vector in the hex variable IV, as the tool derives it.
constexpr const char* ToolKey = "KEY=$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:\"$CODE_PASSWORD\" "
                                "-kdfopt hexsalt:$IV -kdfopt iter:100 PBKDF2 | tr -d ':\\n')";

class DimensionCharacterManagerTest : public HeroFixture {
protected:
    void SetUp() override
    {
        HeroFixture::SetUp();
        password = sdk::ServiceSettings::Text(DimensionCharacterManager::PASSWORD_SETTING);
        // The tools inherit the password through the environment. The scripts name only the
        // variable, so a failed script that gets printed does not show the value.
        setenv("CODE_PASSWORD", password.c_str(), 1);
        DimensionCharacterManager::AutoCreate();
        Step();
    }

    static DimensionCharacterManager& Manager() { return *DimensionCharacterManager::Instance(); }

    /// A code of this JSON, enciphered as the game does.
    std::string Code(std::string_view json) const { return CharacterCode::Seal(json, password).code; }

    static std::string Json(std::string_view id, int level, std::string_view more = "")
    {
        // Doubled braces stand for single ones in the format. The extra text lands inside the
        // object after the talent, so it has to begin with a comma.
        return fmt::format(R"({{"id":"{}","accountName":"灰爪","level":{},"wolfTalent":7{}}})", id, level, more);
    }

    /// Imports and returns the error text, empty on success.
    static std::string Import(std::string_view code)
    {
        // The text must be empty exactly when the character was stored, so callers can check this
        // one string alone.
        std::string error;
        const bool stored = Manager().ImportCharacter(code, error);
        EXPECT_EQ(stored, error.empty()) << error;
        return error;
    }

    std::string password;
    ToolFolder tools;
};

TEST_F(DimensionCharacterManagerTest, TheSettingHoldsOneFixedPasswordOfTwentyFiveCharacters)
{
    ASSERT_EQ(password.size(), 25u);
    // Letters, digits and underscores need no quoting in a shell. The cast matters because isalnum
    // is undefined for negative char values.
    for (const char c : password)
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_');
}

TEST_F(DimensionCharacterManagerTest, AnExportedCodeOpensWithOpensslAndGzipAndCarriesTheRecordInItsFieldOrder)
{
    ASSERT_TRUE(hero->equipment->TryEquip(Make("FixSword", 1, BlueprintQuality::Fine)));
    HeroLevelSystem::AutoCreate();
    Step();
    HeroLevelSystem& levels = *HeroLevelSystem::Instance();
    levels.Level = 12;
    // Experience is set to something other than 0 so that the 0 expected in the record shows it
    // was left out.
    levels.CurrentExp = 55;
    levels.BonusAttack = 3;
    levels.BonusCritDamage = 25;

    const std::optional<std::string> code = Manager().ExportCurrentCharacter();
    ASSERT_TRUE(code);
    EXPECT_EQ(code->find_first_of("\r\n"), std::string::npos);
    tools.Write("code.txt", *code);
    // Undoes the code by hand: decode base64, take the first 16 bytes as the vector and the rest,
    // from byte 17 on, as the body. od and tr turn the vector into plain hex, which serves both as
    // the salt of the key and as the cipher's vector. The result is then unzipped.
    const std::string json =
        tools.Run(std::string("base64 -d code.txt > sealed && head -c 16 sealed > iv && tail -c +17 sealed > body && "
                              "IV=$(od -An -tx1 iv | tr -d ' \\n') && ") +
                  ToolKey + " && openssl enc -d -aes-128-cbc -K $KEY -iv $IV -in body | gzip -dc");

    EXPECT_THAT(json, StartsWith(R"({"id":")"));
    const Data data = ParseJson(json);
    std::vector<std::string> keys;
    // Collects the keys as they stand in the text, because the order of the fields is part of what
    // is checked.
    for (const Data& entry : data.items)
        keys.push_back(entry.key);
    EXPECT_THAT(keys, ::testing::ElementsAre("id", "accountName", "level", "wolfTalent", "equipmentData", "importTime",
                                             "levelData"));
    const auto record = FromJson<DimensionCharacterData>(json);
    EXPECT_THAT(record.id, ::testing::MatchesRegex("[0-9a-f]{8}"));
    EXPECT_EQ(record.level, 12);
    EXPECT_EQ(record.wolfTalent, WolfTalentType::Normal);
    EXPECT_THAT(record.importTime, ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}"));
    ASSERT_TRUE(record.equipmentData);
    ASSERT_EQ(record.equipmentData->items.size(), 1u);
    EXPECT_EQ(record.equipmentData->items[0]->SavedName(), "FixSword");
    // Only the level and the picked bonuses leave the slot.
    ASSERT_TRUE(record.levelData);
    EXPECT_EQ(record.levelData->level, 12);
    EXPECT_EQ(record.levelData->bonusAttack, 3);
    EXPECT_EQ(record.levelData->bonusCritDamage, 25);
    EXPECT_EQ(record.levelData->currentExp, 0);
    EXPECT_FALSE(WasLogged(password));

    // Every export is a new character with a new vector.
    const std::optional<std::string> again = Manager().ExportCurrentCharacter();
    ASSERT_TRUE(again);
    // The first 17 characters are the 7 up to the id's opening quote, the 8 of the id, and the
    // closing quote with its comma. The comparison is thus about the id alone.
    EXPECT_NE(CharacterCode::Open(*again, password).substr(0, 17), json.substr(0, 17));

    // Both come home with the items that this game knows.
    EXPECT_EQ(Import(*code), "");
    // The second code imports beside the first only because its id differs; the same id would be
    // refused as already imported.
    EXPECT_EQ(Import(*again), "");
    ASSERT_EQ(Manager().Characters.size(), 2u);
    EXPECT_EQ(Manager().Characters[0].equipmentData->items.at(0)->SavedName(), "FixSword");
}

TEST_F(DimensionCharacterManagerTest, CodesMadeWithOpensslImportWithOrWithoutGzip)
{
    tools.Write("packed.json", Json("0badc0de", 30));
    tools.Write("plain.json", Json("feedf00d", 31));
    // Ends right after the input option, so each use appends its input file and where the body
    // goes. Every run draws a new random vector and derives the key from it.
    const std::string seal = std::string("openssl rand 16 > iv && IV=$(od -An -tx1 iv | tr -d ' \\n') && ") + ToolKey +
                             " && openssl enc -aes-128-cbc -K $KEY -iv $IV -in ";
    // The vector goes before the body, the layout the game expects, and -w0 keeps the base64 on
    // one line.
    const std::string packed =
        tools.Run("gzip -c packed.json > packed && " + seal + "packed -out body && cat iv body | base64 -w0");
    const std::string plain = tools.Run(seal + "plain.json -out body && cat iv body | base64 -w0");

    EXPECT_EQ(Import(packed), "");
    // The added line break stands for one picked up in copying, and must not spoil the code.
    EXPECT_EQ(Import(plain + "\n"), "");
    ASSERT_EQ(Manager().Characters.size(), 2u);
    EXPECT_EQ(Manager().Characters[0].id, "0badc0de");
    EXPECT_EQ(Manager().Characters[1].level, 31);
    EXPECT_EQ(Manager().Characters[1].wolfTalent, WolfTalentType::Archer);
    EXPECT_TRUE(WasLogged("[DimensionCharacter] 导入成功: 灰爪, Lv.30,"));
    EXPECT_FALSE(WasLogged(password));
}

TEST_F(DimensionCharacterManagerTest, AStrangersBadCodeGetsItsMessageQuicklyAndChangesNothing)
{
    // One good import comes first, so the store has something to lose and the last case has an id
    // to collide with.
    ASSERT_EQ(Import(Code(Json("11111111", 5))), "");
    const std::string stored = CrossSavePrefs::GetString(DimensionCharacterManager::SAVE_KEY);
    const std::string good = Code(Json("22222222", 5));
    std::string altered = good;
    // Character 30 of the base64 falls in bytes 22 and 23, past the 16 of the vector and inside
    // the first enciphered block. Switching between A and B always changes it and stays within the
    // alphabet.
    altered[30] = altered[30] == 'A' ? 'B' : 'A';
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    std::string deepInRecord = R"({"id":"66666666","levelData":)";
    for (int i = 0; i < 10000; ++i)
        deepInRecord += R"({"levelChoices":)";
    // The 10000 nested objects and the record around them need 10001 closing braces, so the text
    // is well formed and only its depth is at fault.
    deepInRecord += "1" + std::string(10001, '}');
    const auto wearing = [](const std::vector<std::string>& itemNames) {
        // An item gets a comma before it unless the list is still empty, so any number of names
        // gives valid JSON.
        std::string items;
        for (const std::string& name : itemNames)
            items += fmt::format(R"({}{{"itemName":"{}"}})", items.empty() ? "" : ",", name);
        return Json("55555555", 5, fmt::format(R"(,"equipmentData":{{"inventoryName":"装备栏","items":[{}]}})", items));
    };
    // Each of these characters takes 3 bytes in UTF-8. The message may quote 32 of them, 96 bytes,
    // before its ellipsis, so the cut has to fall between characters.
    std::string longName;
    for (int i = 0; i < 5000; ++i)
        longName += "龙";

    // Each message is only the beginning of the expected one. The cut code keeps 44 characters,
    // which decode to 33 bytes: the vector and 17 more, not a whole number of 16 byte blocks. The
    // code that unpacks too large is small itself, since five million equal digits compress well.
    // Nineteen swords are one more than the 18 allowed.
    const struct {
        const char* what;
        std::string code;
        std::string message;
    } cases[] = {
        {"empty", "", "数据为空"},
        {"blank", " \t\n", "数据为空"},
        {"outside the alphabet", "不是角色码!!", "数据格式无效"},
        {"misplaced padding", "QUJD=RA==", "数据格式无效"},
        {"not enciphered", "aGVsbG8gd29ybGQsIGhlbGxvIHdvcmxkIQ==", "导入失败: "},
        {"another password", CharacterCode::Seal(Json("33333333", 5), "another_password_of_25_ch").code, "导入失败: "},
        {"altered", altered, "导入失败: "},
        {"cut", good.substr(0, 44), "导入失败: "},
        {"huge", std::string(3 << 20, 'A'), "导入失败: "},
        {"deeply nested", Code(deep), "导入失败: JSON is nested too deeply"},
        {"deeply nested in the record", Code(deepInRecord), "导入失败: JSON is nested too deeply"},
        {"unpacks too large", Code(Json("77777777", 5, R"(,"importTime":")" + std::string(5 << 20, '9') + "\"")),
         "导入失败: "},
        {"more items than slots", Code(wearing(std::vector<std::string>(19, "FixSword"))), "导入失败: 装备超过18件"},
        {"unknown item", Code(wearing({"FixSword", "<color=red>龙牙</color>"})),
         "导入失败: 未知物品“<color=red>龙牙</color>”"},
        {"long unknown item", Code(wearing({longName})), "导入失败: 未知物品“" + longName.substr(0, 32 * 3) + "…”"},
        {"not an object", Code("[1,2]"), "数据格式错误"},
        {"null", Code("null"), "数据格式错误"},
        {"wrong types", Code(R"({"id":"44444444","level":"high","equipmentData":7})"), "导入失败: "},
        {"already imported", Code(Json("11111111", 9)), "该角色已导入过"},
    };
    for (const auto& bad : cases) {
        // The time includes only the import, as the codes were all built beforehand. A second is
        // the limit even for the huge and the deeply nested ones.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THAT(Import(bad.code), StartsWith(bad.message)) << bad.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << bad.what;
        // Takes away the errors this case logged, so that they do not carry over to the next.
        TakeErrors();
    }
    EXPECT_EQ(Manager().Characters.size(), 1u);
    // The stored text must match to the letter, so a failed import may not even rewrite the store
    // differently.
    EXPECT_EQ(CrossSavePrefs::GetString(DimensionCharacterManager::SAVE_KEY), stored);
    EXPECT_FALSE(WasLogged(password));
}

TEST_F(DimensionCharacterManagerTest, ImportMendsTheIdTheLevelAndTheLevelRecord)
{
    const std::string withoutId = Code(R"({"accountName":"","level":0,"wolfTalent":2})");
    EXPECT_EQ(Import(withoutId), "");
    // The same code goes in twice because it has no id to compare. Each import gets a fresh one,
    // as the check on the first two entries shows.
    EXPECT_EQ(Import(withoutId), "");
    EXPECT_EQ(Import(Code(Json("aaaaaaaa", 500))), "");
    // A missing nested record may come as null, an empty object or an empty text.
    EXPECT_EQ(Import(Code(Json("bbbbbbbb", 4, R"(,"equipmentData":null,"levelData":{})"))), "");
    EXPECT_EQ(Import(Code(Json("cccccccc", 4, R"(,"equipmentData":"","levelData":"")"))), "");

    const auto& list = Manager().Characters;
    ASSERT_EQ(list.size(), 5u);
    EXPECT_FALSE(list[3].equipmentData);
    EXPECT_FALSE(list[4].equipmentData);
    // With no level record to read, one is made from the character's own level, here 4.
    EXPECT_EQ(list[3].levelData->level, 4);
    EXPECT_EQ(list[4].levelData->level, 4);
    EXPECT_THAT(list[0].id, ::testing::MatchesRegex("[0-9a-f]{8}"));
    EXPECT_NE(list[0].id, list[1].id);
    // Levels are brought into the range from 1 to 200: the 0 becomes 1 here and the 500 becomes
    // 200 below, in the level record as well.
    EXPECT_EQ(list[0].level, 1);
    ASSERT_TRUE(list[0].levelData);
    EXPECT_EQ(list[0].levelData->level, 1);
    EXPECT_EQ(list[0].DisplayName(), "异次元角色");
    EXPECT_EQ(list[2].level, 200);
    EXPECT_EQ(list[2].levelData->level, 200);
    // The import time is the importer's, not the exporter's.
    EXPECT_FALSE(list[2].importTime.empty());
}

TEST_F(DimensionCharacterManagerTest, SlotsCountBackFromMinusOneAndSurviveARelaunch)
{
    for (const char* id : {"00000001", "00000002", "00000003"})
        ASSERT_EQ(Import(Code(Json(id, 10, R"(,"equipmentData":{"inventoryName":"装备栏","items":[]})"))), "");
    // Index -1 is position 0 of the list and -3 is position 2.
    EXPECT_EQ(Manager().GetBySlotIndex(-1)->id, "00000001");
    EXPECT_EQ(Manager().GetBySlotIndex(-3)->id, "00000003");
    // Covers both sides of the valid range. The smallest int is included because its negation does
    // not fit in an int.
    for (const int outside : {0, 1, -4, std::numeric_limits<int>::min()})
        EXPECT_EQ(Manager().GetBySlotIndex(outside), nullptr) << outside;

    const std::vector<SaveSlotPreview> previews = Manager().GetAllPreviews();
    ASSERT_EQ(previews.size(), 3u);
    EXPECT_EQ(previews[1].slotIndex, -2);
    EXPECT_TRUE(previews[1].hasData && previews[1].isDimensionCharacter && !previews[1].isCurrentSlot);
    EXPECT_EQ(previews[1].dimensionId, "00000002");
    EXPECT_EQ(previews[1].dimensionAccountName, "灰爪");
    EXPECT_EQ(previews[1].wolfTalent, WolfTalentType::Archer);
    // An import was never played in a slot, so its preview shows the import time in that place.
    EXPECT_EQ(previews[1].lastPlayTime, Manager().Characters[1].importTime);
    EXPECT_TRUE(previews[1].equipmentData);

    EXPECT_TRUE(Manager().DeleteBySlotIndex(-2));
    // Deleting the middle one left two, so -3 names nobody any more, and the third character now
    // answers to -2.
    EXPECT_FALSE(Manager().DeleteBySlotIndex(-3));
    EXPECT_FALSE(Manager().DeleteBySlotIndex(0));
    EXPECT_EQ(Manager().GetBySlotIndex(-2)->id, "00000003");
    EXPECT_TRUE(WasLogged("[DimensionCharacter] 删除成功: 灰爪"));

    // Starts over with what was stored. The manager has to be created again before it can be
    // asked.
    Relaunch();
    DimensionCharacterManager::AutoCreate();
    Step();
    ASSERT_EQ(Manager().Characters.size(), 2u);
    EXPECT_EQ(Manager().Characters[1].id, "00000003");
    EXPECT_TRUE(Manager().DeleteCharacter("00000001"));
    // Deleting by id a second time finds nothing and reports that, leaving the other character in
    // place.
    EXPECT_FALSE(Manager().DeleteCharacter("00000001"));
    EXPECT_EQ(Manager().Characters.size(), 1u);
}

TEST_F(DimensionCharacterManagerTest, ADamagedStoreLoadsEmptyAndTheClipboardCarriesText)
{
    CrossSavePrefs::SetString(DimensionCharacterManager::SAVE_KEY, "{\"characters\":[{\"level\":");
    // The running manager has already loaded its list. It is destroyed at once so that the next
    // one reads the damaged text, which breaks off in the middle of a value.
    Manager().GetNode()->DestroyNow();
    DimensionCharacterManager::AutoCreate();
    Step();
    ExpectError("[DimensionCharacter] 加载失败: ");
    // A store that does not parse costs the list but not the manager, which goes on empty.
    EXPECT_TRUE(Manager().Characters.empty());

    // Empty text is not reported as copied.
    DimensionCharacterManager::CopyToClipboard("");
    EXPECT_FALSE(WasLogged("已复制到剪贴板"));
    DimensionCharacterManager::CopyToClipboard("abc");
    EXPECT_EQ(DimensionCharacterManager::GetFromClipboard(), "abc");
}

TEST_F(DimensionCharacterManagerTest, WithoutAHeroThereIsNothingToExport)
{
    // The hero goes at once, without waiting for a step, so the export below already finds none
    // and returns an empty result with a log line.
    hero->GetNode()->DestroyNow();
    EXPECT_FALSE(Manager().ExportCurrentCharacter());
    EXPECT_TRUE(WasLogged("[DimensionCharacter] 无法导出：找不到当前角色"));
}

} // namespace
} // namespace ringpath::game
