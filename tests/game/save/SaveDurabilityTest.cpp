/*
 * Breaks saves in three ways, by failing file operations, damaging a snapshot's bytes and killing
 * a saving process, and checks that what loads afterwards is a complete old or new state. SetState
 * writes one number into two modules, and NewestState loads the newest snapshot and returns that
 * number only if both parts agree. The kill test starts this same test program as a child that
 * saves rising numbers into a shared folder and prints each one once it is stored.
 */
#include "engine/core/Parse.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/Preferences.h"
#include "game/save/CrossSavePrefs.h"
#include "game/save/SaveTest.h"
#include "support/Process.h"

#include <csignal>
#include <cstdio>
#include <thread>

namespace ringpath {
namespace {

/// The state of a little game in which every part knows the same number, so that a torn save shows.
class SaveDurabilityTest : public SaveTest {
protected:
    void SetUp() override
    {
        SaveTest::SetUp();
        hero = Make("Hero");
        quest = Make("Quest");
        Step();
    }

    void SetState(int number)
    {
        // The 200 copies of the number make the record long, so a state mixed from two saves has
        // many places in which to show.
        hero->state = {number, "狼", std::vector<int>(200, number)};
        quest->state = {number, "任务", {number}};
    }

    /// The number that the slot's newest snapshot holds, when it loads whole and agrees with itself.
    std::optional<int> NewestState()
    {
        const std::vector<std::string> names = SnapshotNames();
        // Leftover pending records are dropped first, so that they cannot pass for the contents of
        // the file.
        Manager()->FlushPendingData();
        if (names.empty() || !Load(names.front()))
            return std::nullopt;
        const std::optional<Progress> savedHero = Pending("Hero");
        const std::optional<Progress> savedQuest = Pending("Quest");
        if (!savedHero || !savedQuest || savedHero->level != savedQuest->level ||
            savedHero->loot != std::vector<int>(200, savedHero->level))
            return std::nullopt;
        return savedHero->level;
    }

    Ref<ProgressModule> hero;
    Ref<ProgressModule> quest;
};

TEST_F(SaveDurabilityTest, EachFailedOperationLeavesTheOldStateOrTheNewOneWholeAndSaysWhich)
{
    struct Case {
        const char* what;
        bool inANewSecond;
        int kept;
    };
    // The first case saves twice within one second, so the new state replaces the same file. The
    // second moves the clock and keeps one snapshot, so a new file is written and the old one is
    // deleted.
    for (const auto& [what, inANewSecond, kept] :
         {Case{"replacing the file of the same second", false, 30}, {"pruning the old file", true, 1}}) {
        for (const auto mode : {FileFaults::Mode::Once, FileFaults::Mode::FromThenOn}) {
            bool struck = true;
            // Each round lets one more operation through before the failure. The loop ends after
            // the first save that finishes without meeting a fault, so every operation of the save
            // gets its turn to fail.
            for (int skip = 0; struck; ++skip) {
                SCOPED_TRACE(fmt::format("{}: operation {} fails in mode {}", what, skip, static_cast<int>(mode)));
                Manager()->ClearSlot(0);
                Manager()->maxSnapshotsPerSlot = kept;
                SetState(1);
                ASSERT_TRUE(Save());
                const std::vector<std::string> before = SnapshotNames();
                if (inANewSecond)
                    WallClock::Advance(1);
                SetState(2);
                bool saved = false;
                {
                    // The faults last only for this block, since NewestState below needs working
                    // reads. HasStruck has to be asked while the object is still alive.
                    const FileFaults faults({.skip = skip, .mode = mode});
                    saved = Save();
                    struck = faults.HasStruck();
                }
                TakeErrors();
                EXPECT_EQ(NewestState(), saved ? 2 : 1);
                if (!saved)
                    EXPECT_EQ(SnapshotNames(), before);
                // With one snapshot kept, a failed prune leaves the old file beside the new one,
                // so two are allowed.
                EXPECT_LE(SnapshotNames().size(), static_cast<std::size_t>(std::max(kept, 2)));
            }
        }
    }
}

TEST_F(SaveDurabilityTest, ACutOrFlippedSnapshotNeverLoadsAsAnotherState)
{
    SetState(3);
    ASSERT_TRUE(Save());
    const Path file = SlotFolder() / SnapshotNames().front();
    const std::string whole = Files::Read(file);

    std::vector<std::string> damaged;
    for (std::size_t length = 0; length < whole.size(); length += 7)
        damaged.push_back(whole.substr(0, length));
    // Flipping a single bit often leaves valid JSON: '5' with its lowest bit flipped is '4', a
    // different but readable number. Only a check over the contents can catch that.
    for (std::size_t at = 0; at < whole.size(); ++at)
        for (const char flip : {'\x01', '\x20', '\x80'})
            damaged.push_back(std::string(whole).replace(at, 1, 1, static_cast<char>(whole[at] ^ flip)));
    int refused = 0;
    for (const std::string& contents : damaged) {
        Files::Write(file, contents);
        // The live state differs from the 3 in the file, so a refused load and a successful one
        // can be told apart.
        SetState(4);
        const std::optional<int> state = NewestState();
        refused += !state;
        if (state) {
            // Some damage may still load, which is allowed only if the state is the one that was
            // saved.
            EXPECT_EQ(*state, 3);
        } else {
            EXPECT_EQ(hero->state.level, 4) << "a refused load changes nothing";
        }
    }
    // Guards the test itself: if most damaged files loaded, the loop would prove little about
    // refusal.
    EXPECT_GT(refused, static_cast<int>(damaged.size()) * 9 / 10);
    TakeErrors();
}

// Passes the shared folder to the child process. Without it the test below stops at its first
// assertion.
constexpr const char* folderVariable = "RINGPATH_SAVE_FOLDER";

/// Run by the next test in a process of its own, which it kills.
TEST_F(SaveDurabilityTest, DISABLED_SavesUntilKilled)
{
    const char* folder = std::getenv(folderVariable);
    ASSERT_TRUE(folder);
    options.dataFolder = folder;
    Relaunch();
    hero = Make("Hero");
    quest = Make("Quest");
    Step();
    // Continues from the last stored number, so numbers keep rising over the rounds instead of
    // starting again at 1.
    for (int number = CrossSavePrefs::GetInt("a", 0) + 1;; ++number) {
        // Each number gets a second of its own, so each save makes a new snapshot, and a higher
        // number also means a newer file name after a restart.
        WallClock::Fix(1'750'000'000 + number);
        SetState(number);
        bool saved = Save();
        for (const char* key : {"a", "b"}) {
            CrossSavePrefs::SetInt(key, number);
            Preferences::SetInt(key, number);
        }
        // The call stands before && so that it runs even if an earlier save failed; the other
        // order would skip it.
        saved = CrossSavePrefs::Save() && saved;
        saved = Preferences::Save() && saved;
        if (saved) {
            std::printf("saved %d\n", number);
            // Output to a pipe is buffered, so a kill could swallow the line without this flush. A
            // line that arrives means that the snapshot and both stores were saved.
            std::fflush(stdout);
        }
    }
}

TEST_F(SaveDurabilityTest, AKilledSaveLeavesTheOldStateOrTheNewOneWhole)
{
    const ScratchFolder shared;
    options.dataFolder = shared.Path();
    const std::vector<std::string> command{
        std::string(folderVariable) + "=" + shared.Path().string(), Process::Built("ringpath-tests"),
        "--gtest_filter=SaveDurabilityTest.DISABLED_SavesUntilKilled", "--gtest_also_run_disabled_tests"};

    int reported = 0;
    for (int round = 0, rounds = RunLength(20); round < rounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        // The parent's game is closed while the child writes to the folder, and launched again
        // only after the child is dead.
        Quit();
        {
            Process child(command);
            while (child.IsRunning() && child.Output().find("saved") == std::string::npos)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Spreads the kills over 30 ms so that they land at different points of a save: round
            // 1 waits 7.919 ms, round 4 wraps round to 1.676 ms.
            std::this_thread::sleep_for(std::chrono::microseconds(round * 7919 % 30'000));
            child.Signal(SIGKILL);
            const Process::Result result = child.Wait();
            // A process ended by a signal reports 128 plus the signal's number, here 137, which
            // shows that the child did not end by itself first.
            ASSERT_EQ(result.status, 128 + SIGKILL) << result.output;
            const std::size_t last = result.output.rfind("saved ");
            ASSERT_NE(last, std::string::npos);
            reported = ParseInt(result.output.substr(last + 6, result.output.find('\n', last) - last - 6)).value();
        }
        Relaunch();
        const std::optional<int> snapshot = NewestState();
        ASSERT_TRUE(snapshot);
        // The child may die while storing the number after the last reported one, or after storing
        // it but before printing, so one more than reported is also right.
        EXPECT_GE(*snapshot, reported);
        EXPECT_LE(*snapshot, reported + 1);
        EXPECT_LE(SnapshotNames().size(), 31u) << "a kill may fall between the new file and the pruning";
        for (const auto& [store, a, b] :
             {std::tuple{"the account-wide store", CrossSavePrefs::GetInt("a", 0), CrossSavePrefs::GetInt("b", 0)},
              {"the preferences", Preferences::GetInt("a"), Preferences::GetInt("b")}}) {
            SCOPED_TRACE(store);
            // Both keys are written by the same save, so different values would mean a
            // half-written store.
            EXPECT_EQ(a, b);
            EXPECT_GE(a, reported);
            EXPECT_LE(a, reported + 1);
        }
    }
}

} // namespace
} // namespace ringpath
