/*
 * Runs the built ringpath-check as its own process on content with faults put in, then reads its
 * exit status and printed report. Most of the work is in preparing the overlay: a test writes
 * small files of its own, or takes a shipped table, changes a few rows and lays the result over
 * the original under the same relative path. Status 0 means no faults and 1 means some. Where a
 * test also compares the "Faults: N." line, a fault that is reported twice, or one it did not
 * foresee, fails it as well.
 */
#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "engine/render/Picture.h"
#include "game/presentation/effects/GraphicEffectManager.h"
#include "support/Process.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace ringpath {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// The tests only read from here; their changes go to a scratch folder.
const std::filesystem::path content = std::filesystem::path(RINGPATH_SOURCE_DIR) / "content";

class CheckTest : public testing::Test {
protected:
    // A test calls this after it has written its files, since the checker reads the overlay during
    // this call.
    Process::Result Check() const
    {
        return Process::Run({Process::Built("ringpath-check"), "--overlay", overlay.Path()});
    }

    /// A file of the content as it ships, to be laid over changed.
    static std::string Shipped(std::string_view file)
    {
        // A file that cannot be opened gives an empty string, with no error.
        std::ifstream original(content / file);
        return {std::istreambuf_iterator<char>(original), std::istreambuf_iterator<char>()};
    }

    /// A clip that plays, laid over the content under another name.
    void CopyClip(std::string_view from, std::string_view to) const
    {
        std::filesystem::create_directories((overlay.Path() / to).parent_path());
        // copy_file throws when the target exists, so each target can be used once in a test.
        std::filesystem::copy_file(content / from, overlay.Path() / to);
    }

    // GoogleTest builds a new fixture for each test, so the files of one test do not reach
    // another.
    ScratchFolder overlay;
};

// The counterpart of the fault tests: the character in the YAML comment is one that the next test
// has rejected inside a label, and here it must pass because no label shows it. The label's own
// characters must all be found in a font.
TEST_F(CheckTest, SoundContentPasses)
{
    overlay.Write("Sign.yaml", "# 𒀀 is never shown.\nLabel: {text: 狼 🐺 ▶}");
    const auto [status, output] = Check();
    EXPECT_EQ(status, 0) << output;
}

TEST_F(CheckTest, EveryFaultIsListedOnceWithItsPlace)
{
    struct Case {
        const char* file;
        const char* text;
        const char* report;
    };
    const Case cases[] = {
        {"Component.yaml", "name: A\nLabell: {}", "Component.yaml:2: Labell"},
        {"Field.yaml", "Label:\n  size: large", "Field.yaml:2: Label.size"},
        {"Nowhere.yaml", "use: no/such/widget", "Nowhere.yaml:1: "},
        {"Malformed.yaml", "a: [", "Malformed.yaml:"},
        {"Many.yaml", "many:\n  good: {}\n  bad: {asset: Nothing}", "Many.yaml:3: "},
        {"Scenes/Other.yaml", "children:\n  - {name: Eye, Camera: {size: 0}}", "Scenes/Other.yaml:2: "},
        {"Escaped.yaml", "name: A\nLabel: {text: \"\\U00012000\"}", "Escaped.yaml:2: no font has 𒀀 .U.12000"},
        {"table.csv", "a,b\n狼,𒀁", "table.csv:2: no font has 𒀁"},
        {"Circle.yaml", "{asset: Sprite, size: 10, sprite: Circle}", "Circle"},
        {"noise.ogg", "no sound", "noise.ogg: "},
    };
    for (const Case& each : cases)
        overlay.Write(each.file, each.text);

    const auto [status, output] = Check();
    EXPECT_EQ(status, 1);
    for (const Case& each : cases)
        EXPECT_THAT(output, ContainsRegex(each.report));
    // Ten cases must give "Faults: 10."; the full stop keeps a shorter number from matching the
    // start of a longer one.
    EXPECT_THAT(output, HasSubstr(fmt::format("Faults: {}.", std::size(cases))));
}

TEST_F(CheckTest, EverySoundMixerAndEffectFaultIsListedOnceWithItsPlace)
{
    // A jump clip under a number that nothing plays, and a click in the place of a longer track,
    // whose length is then reported as 0 s.
    CopyClip("SFX/fbx_jump_0.ogg", "SFX/fbx_jump_3.ogg");
    CopyClip("SFX/fbx_click_0.ogg", "SFX/BGM/Default.ogg");
    // SFXMixer has its three snapshots but lacks the group UISFX. It sends its output to
    // SFXMuteMixer, which is left bare below and so lacks the parameter "volume".
    overlay.Write("AudioMixer/SFXMixer.yaml", "asset: AudioMixer\noutput: {mixer: AudioMixer/SFXMuteMixer}\n"
                                              "groups: {SFX: ~}\nsnapshots: {Default: {}, Lowpass: {}, Bill: {}}");
    overlay.Write("AudioMixer/SFXMuteMixer.yaml", "asset: AudioMixer");
    // The parameter is there this time, and only the snapshot Bill is left out.
    overlay.Write("AudioMixer/BGMMuteMixer.yaml",
                  "asset: AudioMixer\ngroups: {Music: ~}\nparameters: {volume: Master}\n"
                  "snapshots: {Default: {}, Lowpass: {}}");
    overlay.Write("PrefabLibrary/GraphicEffect/hit_火球.yaml", "use: PrefabLibrary/GraphicEffect/hit\nwith: {pool: 0}");
    // The library is written from the enum with one name skipped, so that exactly one effect is
    // missing even after names are added to the enum. Doubled braces come out of fmt as single
    // ones, and {0} puts the same name in both places.
    std::string library = "asset: PrefabLib\nprefabs:\n";
    for (const game::GraphicEffectName name : EnumValues<game::GraphicEffectName>())
        if (name != game::GraphicEffectName::hit_铁壁)
            library += fmt::format("  - {{name: {0}, prefab: /PrefabLibrary/GraphicEffect/{0}}}\n", name);
    overlay.Write("PrefabLibrary/GraphicEffect.yaml", library);

    const char* const reports[] = {
        "SFX/fbx_jump_3: it is never played",
        "SFX/BGM/Default: it lasts 0 s",
        "AudioMixer/SFXMixer 没有分组 UISFX",
        "AudioMixer/SFXMuteMixer has no parameter \"volume\"",
        "AudioMixer/BGMMuteMixer has no snapshot \"Bill\"",
        "PrefabLibrary/GraphicEffect hit_火球: its poolMaxSize is 0",
        "缺少 hit_铁壁",
    };
    const auto [status, output] = Check();
    EXPECT_EQ(status, 1);
    for (const char* report : reports)
        EXPECT_THAT(output, HasSubstr(report));
    EXPECT_THAT(output, HasSubstr(fmt::format("Faults: {}.", std::size(reports)))) << output;
}

TEST_F(CheckTest, EveryMissingSoundIsAFault)
{
    // An overlay can add or replace files but not take one away, so the whole content is copied
    // and three clips are deleted from the copy. The checker is then pointed at the copy in place
    // of the shipped folder.
    const ScratchFolder copy;
    std::filesystem::copy(content, copy.Path(), std::filesystem::copy_options::recursive);
    const char* const missing[] = {"SFX/BGM/Building", "SFX/Single Keys/keypress-007", "SFX/default_ui_抽出_0"};
    for (const char* path : missing)
        std::filesystem::remove(copy.Path() / (std::string(path) + ".ogg"));

    const auto [status, output] = Process::Run({Process::Built("ringpath-check"), "--content-dir", copy.Path()});
    EXPECT_EQ(status, 1);
    for (const char* path : missing)
        EXPECT_THAT(output, HasSubstr(fmt::format("{}: there is no such", path)));
    EXPECT_THAT(output, HasSubstr(fmt::format("Faults: {}.", std::size(missing)))) << output;
}

TEST_F(CheckTest, AnItemWithoutItsNameOrEitherDescriptionIsAFault)
{
    // The item table with three rows of two items taken out; the tooltip would show placeholders for them.
    const char* const missing[] = {"燧石_itemName", "燧石_describe2", "木棍_describe"};
    std::ifstream original(content / "LocalizationCSV/Item.csv");
    std::string table;
    // The comma after the key makes the match exact: 木棍_describe takes out its own row and leaves
    // 木棍_describe2 in the table.
    for (std::string line; std::getline(original, line);)
        if (std::ranges::none_of(missing,
                                 [&line](const char* key) { return line.starts_with(std::string(key) + ","); }))
            table += line + "\n";
    overlay.Write("LocalizationCSV/Item.csv", table);

    const auto [status, output] = Check();
    EXPECT_EQ(status, 1);
    for (const char* key : missing)
        EXPECT_THAT(output, ContainsRegex(fmt::format("ItemSO.*text for {}", key))) << output;
}

TEST_F(CheckTest, ADescriptionWithAPlaceholderThatAScreenLeavesWithoutANumberIsAFault)
{
    // The rounds after "@" count on the tooltip and not at the enchanting bench; a stick has one number anywhere.
    const struct {
        const char* key;
        const char* text;
        std::vector<const char*> screens;
    } cases[] = {
        {"猎手护腕_describe", "弓箭护甲穿透 +{0}%，战斗开始攻击 +{1}%（{2}回合）", {"the enchanting bench"}},
        {"木棍_describe", "攻击 +{0}，暴击 +{1}", {"the tooltip", "the enchanting bench", "the shops"}},
    };
    std::ifstream original(content / "LocalizationCSV/Item.csv");
    std::string table;
    for (std::string line; std::getline(original, line);) {
        // The whole row is replaced, with the same text in both columns after the key, so neither
        // keeps its shipped wording.
        for (const auto& entry : cases)
            if (line.starts_with(std::string(entry.key) + ","))
                line = fmt::format("{},{},{}", entry.key, entry.text, entry.text);
        table += line + "\n";
    }
    overlay.Write("LocalizationCSV/Item.csv", table);

    const auto [status, output] = Check();
    EXPECT_EQ(status, 1);
    for (const auto& entry : cases) {
        // The report names the item, which is the key up to its underscore: 木棍_describe gives 木棍.
        const std::string item = std::string(entry.key).substr(0, std::string_view(entry.key).find('_'));
        for (const char* screen : entry.screens)
            EXPECT_THAT(output, HasSubstr(fmt::format("{}: its description keeps a placeholder without a number on {}",
                                                      item, screen)))
                << output;
    }
    // One fault for each item and screen, however many placeholders are left: one screen for the
    // first item and three for the second.
    EXPECT_THAT(output, HasSubstr("Faults: 4.")) << output;
}

TEST_F(CheckTest, TwoItemsWhoseIconsAreDrawnAlikeAreAFault)
{
    // Stone's own icon, drawn as the log that wood shows; flint keeps a picture that differs only a little.
    overlay.Write("Sprites/Items/石头.yaml", "{asset: Sprite, size: 128, emoji: 🪵}");
    overlay.Write("Sprites/Items/燧石.yaml", "{asset: Sprite, size: 128, emoji: 🪵, hue: 20}");

    const auto [status, output] = Check();
    EXPECT_EQ(status, 1);
    // The pair counts once, under 石头, and not again under 木材. The shifted hue is enough to keep 燧石
    // out of the report.
    EXPECT_THAT(output, HasSubstr("ItemSO/资源/石头: its icon is drawn exactly as 木材's is")) << output;
    EXPECT_THAT(output, HasSubstr("Faults: 1.")) << output;
}

TEST_F(CheckTest, ADropTableRowThatTheBoxesWouldMisreadIsAFault)
{
    // The boxes read the table up to its first empty line, each row with its eight fields.
    std::string table = Shipped("configData/ItemDropConfig.txt");
    // The lines are counted from the shipped table, whatever rows it has.
    const auto added = std::ranges::count(table, '\n') + 1;
    table += "木棍&木棍&云杉原野&1&50&0.5&False&&多余\n"
             "\n"
             "燧石刀&燧石刀&云杉原野&1&50&0.5&False&\n";
    overlay.Write("configData/ItemDropConfig.txt", table);

    const auto [status, output] = Check();
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr(fmt::format("configData/ItemDropConfig:{}: a row has 8 fields, not 9", added)))
        << output;
    EXPECT_THAT(output, HasSubstr(fmt::format("configData/ItemDropConfig:{}: an empty line ends the table", added + 1)))
        << output;
    // The row below the empty line must not be mentioned, since reading stops above it.
    EXPECT_THAT(output, Not(HasSubstr(fmt::format("ItemDropConfig:{}", added + 2)))) << output;
}

TEST_F(CheckTest, AShopThatWouldSellMoneyIsAFault)
{
    // The vending machine and the merchants draw goods from the rows of the first map's drop table.
    overlay.Write("configData/ItemDropConfig.txt",
                  Shipped("configData/ItemDropConfig.txt") + "钱币&钱币&云杉原野&1&50&0.5&False&\n");

    const auto [status, output] = Check();
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr("shop 售货机 sells 钱币 for 钱币, from the drop table of 云杉原野")) << output;
    EXPECT_THAT(output, HasSubstr("shop 神秘商人 sells 钱币 for 钱币")) << output;
}

TEST_F(CheckTest, AFormulaRowThatTheBaseWouldMisreadIsAFault)
{
    // Lays a shipped table over itself with rows added at its end. Each call starts again from the
    // shipped text, so a table's rows must all go into one call; a second call would drop the
    // first one's.
    const auto withRows = [&](const char* table, const std::string& rows) {
        std::ifstream original(content / fmt::format("configData/{}.txt", table));
        std::string text((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
        overlay.Write(fmt::format("configData/{}.txt", table), text + rows);
    };
    // The last row is sound: a building row may join a blueprint to other conditions.
    withRows("BuildFormulaConfig", "床_2&床&&2木材&\n"
                                   "篝火_1&篝火&&2木材&\n"
                                   "仓库_9&仓库&&2木材&\n"
                                   "熔炉_+6&熔炉&&2木材&\n"
                                   "仓库_6&仓库&建筑:篝火+图纸:燧石箭袋图纸&2木材&\n");
    // The 松子 row breaks two rules at once, with a blueprint joined to another condition and with
    // two times in its materials. The 琥珀 row names a wrong bench and gives a material without its
    // amount.
    withRows("CraftFormulaConfig", "浆果&浆果&篝火_2&&1&1木材\n"
                                   "松子&松子&工作台&材料:木材+图纸:木棍图纸&1&1木材+{5秒}+{8秒}\n"
                                   "琥珀&琥珀&装备台&&1&木材\n");
    // The colon in the condition is full-width, so it is not read as the 材料: of the rows above.
    withRows("WeaponFormulaConfig", "琥珀&琥珀&工作台&材料：木材&1&1木材&&&&&\n");

    // Eleven reports are about how the rows are written, four for buildings, five for crafting and
    // two for weapons. The last three follow from what the rows do, which makes 14. In the last
    // one, 木材 bought for 8 becomes 琥珀 sold for 18, a gain of 10 each time.
    const char* const reports[] = {
        "BuildFormulaConfig 床_2: no screen offers this building an upgrade",
        "BuildFormulaConfig 篝火_1: the first level is the row of the bare name",
        "BuildFormulaConfig 仓库_9: the level below it has no row",
        "BuildFormulaConfig 熔炉_+6: the screens look for a further level as \"熔炉_6\"",
        "CraftFormulaConfig 浆果: \"篝火_2\" is no bench of this table",
        "CraftFormulaConfig 松子: \"图纸:木棍图纸\" stands alone in a recipe's conditions",
        "CraftFormulaConfig 松子: a recipe names one time",
        "CraftFormulaConfig 琥珀: \"装备台\" is no bench of this table",
        "CraftFormulaConfig 琥珀: \"木材\" is not an amount followed by an item",
        "WeaponFormulaConfig 琥珀: \"工作台\" is no bench of this table",
        "WeaponFormulaConfig 琥珀: \"材料：木材\" is no condition that can be met",
        // What these rows make a new game miss, or give away.
        "CraftFormulaConfig 松子: nothing in a new game leads to it",
        "BuildFormulaConfig 仓库_9: nothing in a new game leads to it",
        "WeaponFormulaConfig 琥珀: 1 木材 at 8 from 售货机 cost 8, and the 1 琥珀 made of them sell for 18",
    };
    const auto [status, output] = Check();
    EXPECT_EQ(status, 1);
    for (const char* report : reports)
        EXPECT_THAT(output, HasSubstr(report));
    EXPECT_THAT(output, HasSubstr(fmt::format("Faults: {}.", std::size(reports)))) << output;
}

TEST_F(CheckTest, APictureThatIsCutShortIsAFault)
{
    const std::filesystem::path file = overlay.Path() / "torn.png";
    Picture({64, 64}).SavePng(file);
    // 50 bytes keep the PNG signature (8) and the header chunk (25), so the picture's size can
    // still be read and only its data is cut off. A check that stopped at the header would let it
    // pass.
    std::filesystem::resize_file(file, 50);
    const auto [status, output] = Check();
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr("torn"));
}

TEST_F(CheckTest, ABodysSkillThatTheSkillFolderLacksIsAFault)
{
    // The healer of the village with its first skill misspelt; its second one is there.
    std::ifstream original(content / "Body/卡咚咚.yaml");
    std::string body{std::istreambuf_iterator<char>(original), {}};
    // The length is in bytes, as std::string counts, and not in characters. If the shipped file no
    // longer holds this text, find gives npos and replace throws, so the test cannot go on with an
    // unchanged body.
    body.replace(body.find("{skillName: 咚咚拳}"), std::string_view("{skillName: 咚咚拳}").size(),
                 "{skillName: 咚咚掌}");
    overlay.Write("Body/卡咚咚.yaml", body);

    const auto [status, output] = Check();
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr("Body/卡咚咚: no skill in Skill/ is named 咚咚掌")) << output;
    // The second skill must stay out of the report, which shows that skills are looked up one by
    // one.
    EXPECT_THAT(output, Not(HasSubstr("治愈之光"))) << output;
}

TEST_F(CheckTest, AnEffectOrHeroBuffOnNoItemIsAFault)
{
    // The item table with these two entries taken out of the only rows that name them, the rows' other modifiers
    // left for their descriptions; the enchantments and mythic effects name neither.
    const char* const names[] = {"Doom:", "CritEveryN:"};
    std::ifstream original(content / "configData/ItemConfig.txt");
    std::string table;
    for (std::string line; std::getline(original, line);) {
        std::vector<std::string> fields = Text::Split(line, "&");
        constexpr std::size_t modifiers = 5;
        // The modifiers are the sixth field; a line with fewer fields passes through without a
        // change to them.
        if (fields.size() > modifiers) {
            std::vector<std::string> entries = Text::Split(fields[modifiers], ",");
            std::erase_if(entries, [&](const std::string& entry) {
                return std::ranges::any_of(names, [&](const char* name) { return entry.starts_with(name); });
            });
            // The field stays in its place even when no entry is left in it, so the fields after
            // it do not move.
            fields[modifiers] = Text::Join(entries, ",");
        }
        table += Text::Join(fields, "&") + "\n";
    }
    overlay.Write("configData/ItemConfig.txt", table);

    const auto [status, output] = Check();
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, HasSubstr("DoomEffect: no item, enchantment or mythic effect carries it")) << output;
    EXPECT_THAT(output, HasSubstr("CritEveryN: no item carries it")) << output;
    // Nothing carries them, so nothing in a new game reaches them either.
    EXPECT_THAT(output, HasSubstr("buff CritEveryN: nothing in a new game leads to it")) << output;
    EXPECT_THAT(output, HasSubstr("effect DoomEffect: nothing in a new game leads to it")) << output;
    // Two names, each reported once as carried by nothing and once as out of reach.
    EXPECT_THAT(output, HasSubstr("Faults: 4.")) << output;
}

} // namespace
} // namespace ringpath
