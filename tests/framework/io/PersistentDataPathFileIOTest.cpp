/*
 * Checks that text files are saved, loaded and listed inside the data folder, and that no folder
 * or file name reaches beyond it. Saving reports a refusal by throwing, while loading and listing
 * return no value and log an error, which the tests then expect. Files are also read directly from
 * disk, so a mistake shared by saving and loading would show.
 */
#include "framework/io/PersistentDataPathFileIO.h"

#include "engine/storage/UserFolders.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using testing::ElementsAre;
using IO = PersistentDataPathFileIO;

class PersistentDataPathFileIOTest : public EngineTest {};

TEST_F(PersistentDataPathFileIOTest, EachSaveAppendsALineInCallOrder)
{
    IO::SaveFile("logs", "run.txt", "第一行");
    IO::SaveFile("logs", "run.txt", "second");
    // Loading returns the whole text with the line break that each save adds.
    EXPECT_EQ(IO::LoadFile("logs", "run.txt"), "第一行\nsecond\n");
    EXPECT_EQ(Files::Read(UserFolders::Data() / "logs" / "run.txt"), "第一行\nsecond\n");
    // The data folder itself, by its own path too.
    IO::SaveFile("", "top.txt", "a");
    EXPECT_EQ(IO::LoadFile(UserFolders::Data().string(), "top.txt"), "a\n");
}

TEST_F(PersistentDataPathFileIOTest, AMissingFileOrFolderGivesNothingAndIsLogged)
{
    EXPECT_EQ(IO::LoadFile("logs", "absent.txt"), std::nullopt);
    ExpectError("absent.txt");
    EXPECT_EQ(IO::GetAllFilesName("nowhere"), std::nullopt);
    ExpectError("nowhere");
}

TEST_F(PersistentDataPathFileIOTest, ListsTheFilesOfAFolderByName)
{
    for (const char* name : {"b.txt", "a.txt", "c.log"})
        IO::SaveFile("notes", name, name);
    // Neither this file nor its folder appears below, so the listing does not descend.
    IO::SaveFile("notes/inner", "d.txt", "");
    // The names come back sorted, though b was saved first.
    EXPECT_THAT(IO::GetAllFilesName("notes"), testing::Optional(ElementsAre("a.txt", "b.txt", "c.log")));
}

TEST_F(PersistentDataPathFileIOTest, NoNameLeadsOutOfTheDataFolder)
{
    const Path outside = UserFolders::Data().parent_path();
    Files::Write(outside / "secret.txt", "keep");
    struct Case {
        const char* folder;
        const char* file;
    };
    // Folder and file are judged together, after the dots are resolved: "logs/../.." goes one down
    // and two up. The last two cases name a folder instead of a file.
    for (const auto& [folder, file] : {Case{"..", "secret.txt"},
                                       {"logs/../..", "secret.txt"},
                                       {"", "../secret.txt"},
                                       {"", "logs/../../secret.txt"},
                                       {"", ".."},
                                       {"", ""}}) {
        EXPECT_THROW(IO::SaveFile(folder, file, "overwritten"), FileError) << folder << " " << file;
        EXPECT_EQ(IO::LoadFile(folder, file), std::nullopt) << folder << " " << file;
        ExpectError("[PersistentDataPathFileIO]");
    }
    const std::string absolute = outside.string();
    EXPECT_THROW(IO::SaveFile(absolute, "secret.txt", "overwritten"), FileError);
    EXPECT_EQ(IO::GetAllFilesName(absolute), std::nullopt);
    ExpectError("outside the data folder");
    EXPECT_EQ(IO::GetAllFilesName("../"), std::nullopt);
    ExpectError("outside the data folder");
    // The system reads a path only up to a zero byte, so "..\0" would name the folder above.
    using namespace std::string_view_literals;
    EXPECT_EQ(IO::GetAllFilesName("..\0"sv), std::nullopt);
    ExpectError("[PersistentDataPathFileIO]");
    // The view literal keeps the zero byte; a plain literal would end before it and name a valid
    // file.
    EXPECT_THROW(IO::SaveFile("logs"sv, "run.txt\0"sv, "cut"), FileError);
    // Saving appends, so even one save that got through would have changed this text.
    EXPECT_EQ(Files::Read(outside / "secret.txt"), "keep");
}

} // namespace
} // namespace ringpath
