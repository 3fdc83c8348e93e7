/*
 * Runs file operations in a scratch folder while FileFaults makes chosen ones fail, and checks
 * what is left on disk. FailEachOperation repeats a piece of work with the failure moved one
 * operation further each time, until a run passes untouched. Failures that cannot be simulated
 * this way use real processes: a writer killed midway, and a child with its own environment. The
 * rule behind most tests is that a file holds either its old or its new contents, and that a
 * failure is reported.
 */
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/StorageTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace ringpath {
namespace {

using testing::ElementsAre;

struct FilesTest : StorageTest {
    const Path file = folder / "存档.json";
};

TEST_F(FilesTest, AWriteLeavesTheOldContentsExactlyWhenItThrows)
{
    int failures = 0;
    FailEachOperation([&] { Files::Write(file, "old"); }, [&] { Files::Write(file, "new contents"); },
                      [&](bool threw, FileFaults::Mode mode) {
                          failures += threw;
                          // Throwing and keeping the old contents must go together: a write that
                          // threw after replacing the file would fail here.
                          EXPECT_EQ(Files::Read(file), threw ? "old" : "new contents");
                          // After a single failure the clean-up can still work, so nothing else
                          // may remain. When everything fails from then on, the clean-up fails
                          // too, and only files ending in .json are compared.
                          EXPECT_THAT(Names(mode == FileFaults::Mode::Once ? "*" : "*.json"), ElementsAre("存档.json"));
                      });
    EXPECT_EQ(failures, 2 * 6) << "inspect, open, write, flush, close and rename, in both modes";
}

TEST_F(FilesTest, AFailedFirstWriteLeavesNoFile)
{
    // Neither folder exists beforehand, so creating them is among the operations that fail in
    // turn.
    const Path nested = folder / "Saves/Slot1/a.es3";
    FailEachOperation(
        [] {}, [&] { Files::Write(nested, "new"); },
        [&](bool threw, auto) { EXPECT_EQ(Files::ReadIfExists(nested), threw ? std::nullopt : std::optional("new")); });
}

TEST_F(FilesTest, AFailedReadIsNeverTakenForAnAbsentOrShortFile)
{
    const std::string contents(100'000, 'x');
    FailEachOperation([&] { Files::Write(file, contents); },
                      [&] {
                          // A failed read has to throw. An empty or shortened result would be
                          // compared here and fail. EXPECT_TRUE keeps 100,000 characters out of
                          // the failure message.
                          EXPECT_TRUE(Files::ReadIfExists(file) == contents);
                          EXPECT_THAT(Names(), ElementsAre("存档.json"));
                      },
                      [](bool, auto) {});
}

TEST_F(FilesTest, ShortWritesAreCarriedOn)
{
    const FileFaults faults({.mode = FileFaults::Mode::ShortWrites});
    Files::Write(file, "0123456789");
    Files::Append(file, "abc");
    // Proves that a write really was cut short, without which the test would show nothing.
    EXPECT_TRUE(faults.HasStruck());
    EXPECT_EQ(Files::Read(file), "0123456789abc");
}

TEST_F(FilesTest, AKilledWriterLeavesAWholeFile)
{
    const std::string first(300'000, 'a');
    // Another letter and another length, so that any mixture of the two differs from both.
    const std::string second(200'000, 'b');
    Files::Write(file, first);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child never leaves this loop, so it cannot run on into the rest of the test.
        while (writer == 0) {
            Files::Write(file, second);
            Files::Write(file, first);
        }

        // Waits from 0 to 19 * 370 = 7030 microseconds spread the kills over different moments of
        // a write.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(writer, SIGKILL);
        // The writer must be gone before the file is read.
        waitpid(writer, nullptr, 0);
        const std::string found = Files::Read(file);
        ASSERT_TRUE(found == first || found == second) << found.size();
    }
}

TEST_F(FilesTest, ListsByPatternWithWriteTimesFinerThanASecond)
{
    WallClock::Fix(1'700'000'000);
    // The last name makes snapshot_c.es3 a folder, which matches the pattern but must not be
    // listed.
    for (const char* name : {"snapshot_b.es3", "snapshot_a.es3", "other.es3", "snapshot_c.es3/inner"}) {
        Files::Write(folder / name, "");
        WallClock::Advance(0.25);
    }
    ASSERT_THAT(Names("snapshot_*.es3"), ElementsAre("snapshot_a.es3", "snapshot_b.es3"));
    // snapshot_a is written second, one advance of 0.25 s after the start, hence the 250,000,000
    // nanoseconds.
    EXPECT_EQ(Files::List(folder, "*_a.*").at(0).writeTime.UnixNanoseconds(), 1'700'000'000'250'000'000);
    EXPECT_THAT(Files::List(folder / "absent"), testing::IsEmpty());
}

TEST_F(FilesTest, DeletingTellsWhetherThereWasAnything)
{
    Files::Write(file, "");
    // A folder is refused with an error, which is not the same as the `false` for a missing file.
    EXPECT_THROW(Files::Delete(folder), FileError);
    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Delete(file));
    Files::Write(file, "");
    EXPECT_TRUE(Files::DeleteFolder(folder));
    EXPECT_FALSE(Files::DeleteFolder(folder));
}

TEST_F(FilesTest, SettingAsideKeepsEarlierBadFiles)
{
    for (const char* contents : {"first", "second"}) {
        Files::Write(file, contents);
        Files::SetAside(file);
    }
    // The first file set aside keeps its name; the later one takes a number instead of replacing
    // it.
    EXPECT_THAT(Names(), ElementsAre("存档.json.bad", "存档.json.bad2"));
    EXPECT_EQ(Files::Read(folder / "存档.json.bad"), "first");
}

TEST_F(FilesTest, OnlyOneCopyHoldsTheDataFolder)
{
    // The lock is a temporary and is released as soon as the statement ends.
    const auto lockAgain = [&] { DataFolderLock(folder / "new"); };
    {
        const DataFolderLock lock(folder / "new");
        EXPECT_THAT(lockAgain, testing::ThrowsMessage<FileError>(testing::HasSubstr("already running")));
    }
    EXPECT_NO_THROW(lockAgain());
}

TEST_F(FilesTest, AFullDiskAndAReadOnlyFolderSayWhichTheyAreAndKeepWhatWasThere)
{
    Files::Write(file, "old");
    for (const auto [mode, isFull] :
         {std::pair{FileFaults::Mode::DiskFull, true}, {FileFaults::Mode::ReadOnly, false}}) {
        SCOPED_TRACE(isFull ? "full" : "read-only");
        const FileFaults faults({.mode = mode});
        // One change replaces a file, the other needs two new folders, one inside the other.
        for (const auto& change : std::vector<std::function<void()>>{
                 [&] { Files::Write(file, "new"); }, [&] { Files::CreateFolder(folder / "狼" / "窝"); }}) {
            try {
                change();
                ADD_FAILURE() << "the change was made";
            } catch (const FileError& error) {
                EXPECT_EQ(error.IsDiskFull(), isFull) << error.what();
                EXPECT_EQ(error.IsReadOnly(), !isFull) << error.what();
            }
        }
        // The faults are still in force here, so only changes are refused.
        EXPECT_EQ(Files::Read(file), "old") << "reading goes on";
        EXPECT_THAT(Names(), ElementsAre("存档.json"));
        // No copy can write to a folder that cannot be written, so the game starts there without a lock.
        if (!isFull) {
            // Tried both with a folder that does not exist yet and with one that does.
            for (const Path& locked : {folder / "new", folder})
                EXPECT_NO_THROW([&] { const DataFolderLock lock(locked); }()) << locked;
        }
    }
}

TEST_F(FilesTest, UserFoldersFollowTheXdgRules)
{
    const auto inAnotherEnvironment = [] {
        // Forgets the data folder that the fixture set, so that the environment decides.
        Store::Clear();
        setenv("HOME", "/wolf", 1);
        setenv("XDG_DATA_HOME", "/data", 1);
        // A relative path does not count under the XDG rules, so the logs fall back to
        // .local/state under HOME.
        setenv("XDG_STATE_HOME", "relative", 1);
        fmt::print(stderr, "{} {}", UserFolders::Data().string(), UserFolders::Logs().string());
        _exit(0);
    };
    // The statement runs in a child process, which keeps the changed environment away from other
    // tests. The pattern is matched against stderr, where the paths are printed.
    EXPECT_EXIT(inAnotherEnvironment(), testing::ExitedWithCode(0), "^/data/ringpath /wolf/.local/state/ringpath$");
}

} // namespace
} // namespace ringpath
