/*
 * Sets preferences, then drops everything in memory with Restart or Relaunch to see what had
 * reached the disk. File failures must not escape as exceptions; Save reports them through its
 * result. A damaged file is kept, and a change stays pending until a save succeeds.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/StorageTest.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

struct PreferencesTest : StorageTest {
    const Path file = folder / "preferences.json";
};

TEST_F(PreferencesTest, OnlyWhatWasSavedSurvivesARestart)
{
    Preferences::SetInt("slot", 2);
    Preferences::SetFloat("volume", 0.3f);
    Preferences::SetString("语言", "中文");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    EXPECT_TRUE(Preferences::Save());
    // Set after the save, so the restart brings back 2.
    Preferences::SetInt("slot", 3);

    Restart();
    EXPECT_EQ(Preferences::GetInt("slot"), 2);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    EXPECT_EQ(Preferences::GetString("语言"), "中文");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    // The key exists but holds a number, so asking for text gives the fallback.
    EXPECT_EQ(Preferences::GetString("slot", "another type"), "another type");
}

TEST_F(PreferencesTest, ADamagedFileIsKeptWhicheverOperationFails)
{
    FailEachOperation(
        [&] { Files::Write(file, "{damaged"); },
        [] {
            Preferences::SetInt("slot", Preferences::GetInt("slot") + 1);
            Preferences::Save();
        },
        [&](bool threw, auto) {
            EXPECT_FALSE(threw);
            // The damaged text may have been set aside or may still be in place, depending on
            // which operation failed, but it must survive in one of the two.
            EXPECT_EQ(
                Files::ReadIfExists(folder / "preferences.json.bad").value_or(Files::ReadIfExists(file).value_or("")),
                "{damaged");
        });
    Restart();
    // The last run starts from a damaged file again, so the value counts up from 0.
    EXPECT_EQ(Preferences::GetInt("slot"), 1) << "after the last run, in which nothing failed";
}

TEST_F(PreferencesTest, NoFailedOperationLosesAValueOrHidesAFailedSave)
{
    bool wasSaved = false;
    FailEachOperation(
        [&] {
            Preferences::SetInt("old", 1);
            Preferences::Save();
            // Makes the work load the file anew, so that failures while reading are covered too.
            Restart();
        },
        [&] {
            Preferences::SetInt("new", 2);
            wasSaved = Preferences::Save();
        },
        [&](bool, auto) {
            Restart();
            EXPECT_EQ(Preferences::GetInt("old"), 1);
            // The result of Save must be true to the disk in both directions.
            EXPECT_EQ(Preferences::HasKey("new"), wasSaved);
        });
}

TEST_F(PreferencesTest, AChangeWaitsUntilASaveSucceeds)
{
    // Reading a missing key is no change, so nothing is written.
    Preferences::GetInt("slot");
    Preferences::SaveIfChanged();
    EXPECT_FALSE(Files::Exists(file));

    Preferences::SetInt("slot", 2);
    const FileFaults faults({.only = FileOperation::Write});
    EXPECT_FALSE(Preferences::Save());
    // The failed save must not have cleared the mark of a change, or this call would do nothing
    // and the 2 would be lost.
    Preferences::SaveIfChanged();
    Restart();
    EXPECT_EQ(Preferences::GetInt("slot"), 2);
}

using PreferencesInEngineTest = EngineTest;

TEST_F(PreferencesInEngineTest, QuittingSavesWhatChanged)
{
    Preferences::SetInt("slot", 2);
    // No Save is called; quitting, as part of the relaunch, has to do it.
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("slot"), 2);
}

} // namespace
} // namespace ringpath
