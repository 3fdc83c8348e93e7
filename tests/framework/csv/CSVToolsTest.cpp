/*
 * Follows CSV text on its way to usable data: a line into cells, a text into a CsvGrid, a grid
 * into dictionaries, and files from disk into text. The last test loads text assets into the
 * DataCore singleton, which keeps its tables between calls of Init, so the order of its steps
 * matters. Grid cells are addressed by column, then row.
 */
#include "framework/csv/CSVTools.h"

#include "engine/core/Regex.h"
#include "engine/storage/Files.h"
#include "framework/csv/DataCore.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class CSVToolsTest : public EngineTest {
protected:
    Ref<TextAsset> Table(const std::string& name, std::string_view text)
    {
        AddContent(name + ".csv", text);
        return Resources::Load<TextAsset>(name);
    }
};

TEST_F(CSVToolsTest, SplitsEveryShortLineAsTheTableGrammarDoes)
{
    // The branch reset (?|...) numbers groups anew in each alternative, so an empty, quoted or
    // plain cell lands in group 1 alike.
    const Regex grammar(R"re((?|()(?=[,\r\n])|"((?:[^"]|"")+)"|([^,\r\n]+)),?)re");
    std::vector<std::string> lines{""};
    for (std::size_t next = 0; next < lines.size(); ++next) {
        // A copy, because push_back below may reallocate lines and leave a reference dangling.
        const std::string line = lines[next];
        std::vector<std::string> cells;
        for (const Match& match : grammar.Matches(line))
            cells.push_back(match[1]);
        ASSERT_EQ(CSVTools::SplitCsvLine(line), cells) << line;

        // Lines shorter than seven characters add four longer ones, so the loop ends after all
        // 21845 strings of length 0 to 7.
        if (line.size() < 7)
            for (const char character : {'a', ',', '"', '\r'})
                lines.push_back(line + character);
    }
}

TEST_F(CSVToolsTest, UnescapesCellsAndDropsBlankEdges)
{
    struct Case {
        const char* text;
        std::vector<CsvGrid::Line> lines;
    };
    // The second argument fills in for a cell of two bare quotes, so "",,z gives 0, an empty cell
    // and z. Blank or filler cells at the right and bottom edges are dropped, while an empty line
    // between filled ones stays.
    for (const auto& [text, lines] : std::vector<Case>{
             {"a,b\r\nc,d\re,f\n\n", {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
             {"a,b\n\nc", {{"a", "b"}, {}, {"c"}}},
             {R"("狼,""灰""", x ,一\n二)", {{R"(狼,"灰")", " x ", "一\n二"}}},
             {R"("",,z)", {{"0", "", "z"}}},
             {"a,\n,b", {{"a"}, {"", "b"}}},
             {"a, ,c, ,0\n0, ,\"\"", {{"a", " ", "c"}}},
             {"", {}},
             {" ,0\n,,\n", {}},
         })
        EXPECT_EQ(CSVTools::SplitCsvGrid(text, "0"), CsvGrid(lines)) << text;
}

TEST_F(CSVToolsTest, TellsMissingCellsFromEmptyOnesAndFromTheOutside)
{
    const CsvGrid grid = CSVTools::SplitCsvGrid("id,text,id\n,a");
    EXPECT_EQ(grid.Columns(), 3);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cell(0, 1), "");
    // The second line ends after two cells, so this place lies inside the three columns but was
    // never written; column 3 is outside and throws.
    EXPECT_EQ(grid.Cell(2, 1), std::nullopt);
    EXPECT_THROW(grid.Cell(3, 1), Error);
    // Of two equal headings the last one is found.
    EXPECT_EQ(grid.FindColumn("id"), 2);
    EXPECT_EQ(grid.CellOrEmpty(grid.FindColumn("text"), 1), "a");
    EXPECT_EQ(grid.CellOrEmpty(grid.FindColumn("icon"), 1), "");

    CSVTools::DebugOutputGrid(grid);
    EXPECT_TRUE(WasLogged("id|text|id|\n|a||\n"));
}

TEST_F(CSVToolsTest, LaterKeysReplaceEarlierOnesInDictionaries)
{
    const CsvGrid grid = CSVTools::SplitCsvGrid("key,zh,en\nwolf,犬,dog\n\ndeer,鹿\nwolf,狼,wolf");
    // The heading line counts as an entry here, and wolf keeps its first place although its value
    // is replaced.
    EXPECT_THAT(CSVTools::BuildDictionary(grid),
                ElementsAre(Pair("key", "zh"), Pair("wolf", "狼"), Pair("deer", "鹿")));
    EXPECT_THAT(CSVTools::Build3DDictionary(grid),
                ElementsAre(Pair("zh", ElementsAre(Pair("wolf", "狼"), Pair("deer", "鹿"))),
                            Pair("en", ElementsAre(Pair("wolf", "wolf"), Pair("deer", "")))));
}

TEST_F(CSVToolsTest, ListsAndReadsFiles)
{
    const ScratchFolder folder;
    const std::string root = folder.Path();
    // UTF-16 little-endian text with its byte order mark; the s suffix keeps the zero byte from
    // ending the string.
    folder.Write("a.csv", "\xFF\xFE,\0\xFC\x72"s);
    folder.Write("notes.txt", "");
    folder.Write("more/deep/b.csv", "");

    EXPECT_THAT(CSVTools::GetAllCSVFilePath(root, false), ElementsAre(root + "/a.csv"));
    EXPECT_THAT(CSVTools::GetAllCSVFilePath(root, true), ElementsAre(root + "/a.csv", root + "/more/deep/b.csv"));
    EXPECT_THAT(CSVTools::GetAllCSVFilePath(root + "/none", true), IsEmpty());
    EXPECT_EQ(CSVTools::ReadCSVFile(root + "/a.csv"), ",狼");
    EXPECT_THROW(CSVTools::ReadCSVFile(root + "/none.csv"), FileError);
}

TEST_F(CSVToolsTest, TheTableStoreFindsCellsByNameAndRefusesRepeats)
{
    Qor::DataCore& store = Qor::DataCore::Singleton();
    const Ref<TextAsset> beasts = Table("Beasts", "name,hp,speed\n狼,30,\"\"\n鹿,20,7");
    const Ref<TextAsset> empty = Table("Empty", "");
    store.Init({empty, beasts});
    EXPECT_EQ(store("Beasts", "鹿", "hp"), "20");
    EXPECT_EQ(store("Beasts", "狼", "speed"), "0");
    EXPECT_EQ(store("Beasts", "name", "hp"), "hp");
    EXPECT_EQ(store.TableIndex().at("Beasts"), 1);
    EXPECT_THROW(store("Beasts", "熊", "hp"), Error);

    // A refused Init leaves the earlier tables in place, which is why Beasts still has three rows
    // below.
    EXPECT_THROW(store.Init({beasts, beasts}), Error);
    EXPECT_THROW(store.Init({Table("Twins", "name,hp\n狼,1\n狼,2")}), Error);
    EXPECT_EQ(store["Beasts"].Rows(), 3);
    store.Init({empty});
    EXPECT_THROW(store["Beasts"], Error);
}

} // namespace
} // namespace ringpath
