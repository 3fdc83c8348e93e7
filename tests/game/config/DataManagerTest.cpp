/*
 * Checks how the configuration tables are read from text into keyed records, and how the
 * ingredient lists inside them are parsed. Each table test lays its own text over the content,
 * runs the load and then looks at the static tables of DataManager. Because those tables are
 * shared by the whole process, a test that loads several variants relaunches before each one. Rows
 * are split at '&' and keep their file order, and a faulty row stops the load with an error while
 * earlier rows stay.
 */
#include "game/config/DataManager.h"

#include "engine/core/Error.h"
#include "game/config/RecipeIngredient.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DataManagerTest : public EngineTest {
protected:
    /// Lays the six tables over the content, empty unless given.
    void Tables(const std::map<std::string, std::string>& given)
    {
        // A table that isn't given is laid as empty text, so the shipped rows can't leak into a
        // test's expectations.
        for (const std::string& name : DataManager::listName())
            AddContent("configData/" + name + ".txt", given.contains(name) ? given.at(name) : "");
    }

    // Collects the keys in the table's own order, which lets the tests check order as well as
    // presence.
    static std::vector<std::string> Ids(const auto& table)
    {
        std::vector<std::string> ids;
        for (const auto& [id, record] : table)
            ids.push_back(id);
        return ids;
    }

    // Builds a row with the five fields of a build formula: id, name, an empty unlock, the
    // materials and an empty note.
    static std::string Build(const std::string& id) { return id + "&名&&3木材&"; }
};

TEST_F(DataManagerTest, RowsEndAtTheFirstEmptyLineWhateverTheLineBreaks)
{
    struct Case {
        const char* name;
        std::string text;
    };
    const std::string a = Build("篝火"), b = Build("篝火_2"), c = Build("熔炉");
    // All variants must give the same three ids. The spacer row has an empty id and is skipped
    // without ending the table, whereas a wholly empty line ends it, so 木屋 is not read. The
    // expected order is that of the file; sorted by code point, 熔炉 would come first.
    const Case cases[] = {
        {"LF with a last break", a + "\n" + b + "\n" + c + "\n"},
        {"LF without a last break", a + "\n" + b + "\n" + c},
        {"CR LF", a + "\r\n" + b + "\r\n" + c + "\r\n"},
        {"CR", a + "\r" + b + "\r" + c + "\r"},
        {"a spacer row", a + "\n&note&&&\n" + b + "\n" + c + "\n"},
        {"an empty line in the middle", a + "\n" + b + "\n" + c + "\n\n" + Build("木屋") + "\n"},
    };
    for (const Case& each : cases) {
        // Without the relaunch, rows of the previous case would still be in the static tables.
        Relaunch();
        Tables({{"BuildFormulaConfig", each.text}});
        DataManager::Init();
        EXPECT_THAT(Ids(DataManager::BuildFormulaConfigData()), ElementsAre("篝火", "篝火_2", "熔炉")) << each.name;
    }
}

TEST_F(DataManagerTest, FieldsAreTakenExactlyAsWritten)
{
    // The first row has six fields for five columns, and the surplus one is dropped. Texts keep
    // their spaces, while numbers and booleans accept spaces around them, and booleans accept any
    // letter case.
    Tables({{"BuildFormulaConfig", "工作台& 名 &&3木材+2石头&多出来的&还有\n工作台 &&&&\nBench&&&&\nbench&&&&\n"},
            {"ItemDropConfig", "木材&木材&云杉原野&1&10&1.5&true&\n石头&石头&云杉原野& 1 &-10&1,5& FALSE &宝石\n"}});
    DataManager::Init();

    const BuildFormulaConfig* bench = DataManager::Find(DataManager::BuildFormulaConfigData(), "工作台");
    ASSERT_TRUE(bench);
    EXPECT_EQ(bench->name_key, " 名 ");
    EXPECT_EQ(bench->unlockResource, "");
    EXPECT_EQ(bench->note, "多出来的");
    // A trailing space or another letter case makes a different key, so these are four rows and
    // not duplicates.
    EXPECT_THAT(Ids(DataManager::BuildFormulaConfigData()), ElementsAre("工作台", "工作台 ", "Bench", "bench"));

    const ItemDropConfig* wood = DataManager::Find(DataManager::ItemDropConfigData(), "木材");
    const ItemDropConfig* stone = DataManager::Find(DataManager::ItemDropConfigData(), "石头");
    ASSERT_TRUE(wood && stone);
    EXPECT_FLOAT_EQ(wood->dropRatio, 1.5f);
    EXPECT_FLOAT_EQ(stone->dropRatio, 15) << "a comma only groups digits";
    EXPECT_TRUE(wood->isDrawings);
    EXPECT_FALSE(stone->isDrawings);
    EXPECT_EQ(stone->startLevel, 1);
    EXPECT_EQ(stone->endLevel, -10);
    EXPECT_EQ(stone->desc, "宝石");
}

TEST_F(DataManagerTest, ReadsEveryRecordsColumns)
{
    // Neighbouring columns hold different values wherever they are checked, so a reader that is
    // off by one column fails here.
    Tables({{"CraftFormulaConfig", "木棍&木棍&工作台_2&图纸:木棍图纸&2&1木材\nB&b&c&d&0&e\n"},
            {"WeaponFormulaConfig", "石斧&石斧&装备台&&1&2石头&q2&q3&q4&q5&q6\n"},
            {"ItemConfig", "木盾&注&装备&RightHand&0&Defense:3&2.5&盾牌|&30&0.5&1&12&1.5\n"
                           "木材&&资源&&0&&1&&0&0&0&1&0\n"},
            {"WeaponDropConfig", "木剑&木剑&云杉原野_Boss&2&3&0.25&True&\n"}});
    DataManager::Init();

    const CraftFormulaConfig& stick = *DataManager::CraftFormulaConfigData().at("木棍");
    EXPECT_EQ(stick.requiredBench, "工作台_2");
    EXPECT_EQ(stick.unlockResource, "图纸:木棍图纸");
    EXPECT_EQ(stick.resultCount, 2);
    EXPECT_EQ(stick.materialsRaw, "1木材");

    const WeaponFormulaConfig& axe = *DataManager::WeaponFormulaConfigData().at("石斧");
    EXPECT_EQ(axe.materialsRaw, "2石头");
    EXPECT_THAT((std::vector{axe.quality_2, axe.quality_3, axe.quality_4, axe.quality_5, axe.quality_6}),
                ElementsAre("q2", "q3", "q4", "q5", "q6"));

    const ItemConfig& shield = *DataManager::ItemConfigData().at("木盾");
    EXPECT_EQ(shield.category, "装备");
    EXPECT_EQ(shield.unlockResource, "RightHand");
    EXPECT_EQ(shield.modifiers, "Defense:3");
    EXPECT_FLOAT_EQ(shield.weight, 2.5f);
    // The cell is split at '|' and empty parts are kept: "盾牌|" gives two tags, the second empty.
    EXPECT_THAT(shield.tags, ElementsAre("盾牌", ""));
    EXPECT_FLOAT_EQ(shield.maxDurability, 30);
    EXPECT_FLOAT_EQ(shield.durabilityLossRate, 0.5f);
    EXPECT_EQ(shield.defaultQuality, 1);
    EXPECT_EQ(shield.price, 12);
    EXPECT_FLOAT_EQ(shield.useSpeed, 1.5f);
    // For the same reason an empty cell gives one empty tag, not an empty list.
    EXPECT_THAT(DataManager::ItemConfigData().at("木材")->tags, ElementsAre(""));

    EXPECT_EQ(DataManager::WeaponDropConfigData().at("木剑")->mapName, "云杉原野_Boss");
}

TEST_F(DataManagerTest, AFaultyRowNamesItsTableLineAndColumn)
{
    struct Case {
        const char* table;
        std::string text;
        const char* report;
    };
    // A report reads table:line:column, all counted from 1. A short row names the first column
    // that is missing, so 12 fields out of 13 give column 13; a repeated id names column 1 of the
    // later row.
    const Case cases[] = {
        {"ItemConfig", "木材&&资源&&0&&1&&0&0&0&1\n", "configData/ItemConfig:1:13: the row has 12 fields"},
        {"ItemConfig", "木材&&资源&&0&&1&&0&0&0&1&0\n石头&&资源&&0&&heavy&&0&0&0&1&0\n",
         "configData/ItemConfig:2:7: \"heavy\" is no number"},
        {"CraftFormulaConfig", "木棍&&工作台&&1.5&1木材\n",
         "configData/CraftFormulaConfig:1:5: \"1.5\" is no whole number"},
        {"ItemDropConfig", "木材&&云杉原野&1&2&0.5&yes&\n",
         "configData/ItemDropConfig:1:7: \"yes\" is no True or False"},
        {"BuildFormulaConfig", Build("信箱") + "\n" + Build("篝火") + "\n" + Build("篝火") + "\n",
         "configData/BuildFormulaConfig:3:1: \"篝火\" is already a row"},
    };
    for (const Case& each : cases) {
        Relaunch();
        Tables({{each.table, each.text}, {"BuildFormulaConfig", Build("信箱")}});
        // Init has to throw. Reaching the line after it records a failure, but the checks below
        // still run.
        try {
            DataManager::Init();
            ADD_FAILURE() << each.report;
        } catch (const FormatError& error) {
            EXPECT_THAT(error.what(), HasSubstr(each.report));
        }
        // 信箱 is a build row in every case, also in the last one, where it stands ahead of the
        // repeated 篝火. It shows that a failed load doesn't roll back what was already read.
        EXPECT_TRUE(DataManager::BuildFormulaConfigData().contains("信箱")) << "the rows before it stay";
        EXPECT_TRUE(DataManager::WeaponFormulaConfigData().empty()) << "the tables after it stay empty";
    }
}

TEST_F(DataManagerTest, AMissingTableEndsTheLoadAfterTheTablesBeforeIt)
{
    Tables({{"BuildFormulaConfig", Build("信箱")}});
    // The loaders take the table name as an argument, so they can be run one at a time, and the
    // third can be pointed at a name that has no content.
    DataManager::listFunction()[0]("BuildFormulaConfig");
    try {
        DataManager::listFunction()[2]("NoSuchTable");
        ADD_FAILURE() << "a missing table loaded";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("configData/NoSuchTable"));
    }
    EXPECT_TRUE(DataManager::BuildFormulaConfigData().contains("信箱"));
    EXPECT_TRUE(DataManager::ItemConfigData().empty());
}

TEST_F(DataManagerTest, TheRealTablesLoad)
{
    // Nothing is laid over the content here, so this reads the shipped tables and fails if one of
    // them has a faulty row.
    DataManager::Init();
    EXPECT_FALSE(DataManager::ItemConfigData().empty());
    EXPECT_FALSE(DataManager::BuildFormulaConfigData().empty());
    EXPECT_FALSE(DataManager::CraftFormulaConfigData().empty());
}

} // namespace

// Prints an ingredient in failure messages. GoogleTest finds it by argument-dependent lookup,
// which doesn't look into an unnamed namespace, so it has to stand directly in the namespace of
// RecipeIngredient.
void PrintTo(const RecipeIngredient& ingredient, std::ostream* out)
{
    *out << ingredient.Amount << " " << ingredient.ItemName;
}

namespace {

TEST(RecipeIngredientTest, ReadsBothFormsAndDropsWhatFitsNeither)
{
    struct Case {
        const char* raw;
        std::vector<RecipeIngredient> ingredients;
    };
    // The list is split at '+', and each part is read as name:count or as a count followed by a
    // name. "4木材:x" fails the first form because x is no number, so it falls to the second and the
    // name keeps ":x". A space before the colon stays in the name, a negative count is kept, and
    // equal names are not merged. Blank parts, a bare number and a count too large for int are
    // dropped without affecting the rest.
    const Case cases[] = {
        {"木材:3+2 石头", {{"木材", 3}, {"石头", 2}}},
        {"木材 : 3", {{"木材 ", 3}}},
        {"木材:多+4木材:x", {{"木材:x", 4}}},
        {"木材:-2", {{"木材", -2}}},
        {"++1木材+ +", {{"木材", 1}}},
        {"  ", {}},
        {"", {}},
        {"99999999999木材+1石头", {{"石头", 1}}},
        {"3+2木材+2木材", {{"木材", 2}, {"木材", 2}}},
        {"{30秒}+2木材", {{"木材", 2}}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(RecipeIngredient::ParseList(each.raw), each.ingredients) << each.raw;
}

} // namespace
} // namespace ringpath::game
