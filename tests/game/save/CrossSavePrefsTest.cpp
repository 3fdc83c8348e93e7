/*
 * Stores values through CrossSavePrefs, restarts to drop what is in memory, and checks what comes
 * back from cross_save.json. Values are kept as text in a list of key and value entries and
 * converted when read, with the caller's default standing in where the text does not convert. The
 * later tests make file operations fail one at a time and check that neither the old contents nor
 * the truth of Save's result is lost.
 */
#include "game/save/CrossSavePrefs.h"

#include "engine/core/Json.h"
#include "engine/storage/StorageTest.h"

namespace ringpath {
namespace {

using game::CrossSavePrefs;

struct CrossSavePrefsTest : StorageTest {
    const Path file = folder / "cross_save.json";
};

TEST_F(CrossSavePrefsTest, ValuesAreStoredAsTextAndReadAsTheTypeAsked)
{
    CrossSavePrefs::SetInt("AdUnlock_TotalAds", 5);
    CrossSavePrefs::SetString("CDK_RedeemedCodes", "abc");
    CrossSavePrefs::SetFloat("ratio", 0.25f);
    CrossSavePrefs::SetString("empty", "");
    EXPECT_EQ(CrossSavePrefs::GetString("AdUnlock_TotalAds"), "5");
    // The key exists, but "abc" is no number, so the default is returned. An empty string is
    // likewise a real value when read as text, yet falls back to the default when read as a
    // number.
    EXPECT_EQ(CrossSavePrefs::GetInt("CDK_RedeemedCodes", 7), 7);
    EXPECT_EQ(CrossSavePrefs::GetString("empty", "default"), "");
    EXPECT_EQ(CrossSavePrefs::GetInt("empty", 3), 3);
    EXPECT_EQ(CrossSavePrefs::GetInt("missing", 4), 4);
    EXPECT_TRUE(CrossSavePrefs::Save());

    Restart();
    EXPECT_EQ(CrossSavePrefs::GetInt("AdUnlock_TotalAds", 0), 5);
    EXPECT_EQ(CrossSavePrefs::GetFloat("ratio", 0), 0.25f);
    EXPECT_EQ(CrossSavePrefs::GetFloat("AdUnlock_TotalAds", 0), 5.0f);
    EXPECT_EQ(CrossSavePrefs::GetString("empty", "default"), "");
    // Four different keys were set above, and each takes one entry.
    EXPECT_EQ(ParseJson(Files::Read(file)).Find("entries")->items.size(), 4u);

    CrossSavePrefs::DeleteKey("ratio");
    EXPECT_FALSE(CrossSavePrefs::HasKey("ratio"));
}

TEST_F(CrossSavePrefsTest, HandWrittenFilesAreForgiven)
{
    struct Case {
        const char* text;
        int value;
    };
    // In the third case the key appears twice: the last entry wins, and the spaces in " 2 " are
    // ignored. In the fourth, "x" is no number, so -1 comes back, and the unknown field does no
    // harm.
    for (auto [text, value] : {Case{R"({})", -1},
                               {R"({"entries": null})", -1},
                               {R"({"entries": [{"key": "a", "value": "1"}, {"key": "a", "value": " 2 "}]})", 2},
                               {R"({"entries": [{"key": "a", "value": "x"}], "extra": 3})", -1}}) {
        SCOPED_TRACE(text);
        Files::Write(file, text);
        Restart();
        EXPECT_EQ(CrossSavePrefs::GetInt("a", -1), value);
        // The .bad copy is for text that does not parse as JSON; odd but valid contents must not
        // be moved there.
        EXPECT_FALSE(Files::Exists(folder / "cross_save.json.bad"));
    }
}

TEST_F(CrossSavePrefsTest, DeleteAllForgetsTheFileUntilTheNextSave)
{
    CrossSavePrefs::SetInt("HasDefeatedVillageChief", 1);
    EXPECT_TRUE(CrossSavePrefs::Save());
    Restart();
    CrossSavePrefs::DeleteAll();
    EXPECT_FALSE(CrossSavePrefs::HasKey("HasDefeatedVillageChief"));
    // DeleteAll empties only the values in memory. The file stays until Save writes an empty list
    // over it.
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_TRUE(CrossSavePrefs::Save());
    EXPECT_TRUE(ParseJson(Files::Read(file)).Find("entries")->items.empty());
}

TEST_F(CrossSavePrefsTest, AFileThatCannotBeParsedIsSetAsideWhicheverOperationFails)
{
    FailEachOperation(
        [&] { Files::Write(file, R"({"entries": [{"key": "a")"); },
        [] {
            CrossSavePrefs::SetInt("a", CrossSavePrefs::GetInt("a", 0) + 1);
            CrossSavePrefs::Save();
        },
        [&](bool threw, auto) {
            EXPECT_FALSE(threw);
            // When setting the file aside is the operation that fails, the broken text must still
            // be in its old place, so the main file is looked at if there is no .bad copy.
            EXPECT_EQ(
                Files::ReadIfExists(folder / "cross_save.json.bad").value_or(Files::ReadIfExists(file).value_or("")),
                R"({"entries": [{"key": "a")");
        });
    Restart();
    EXPECT_EQ(CrossSavePrefs::GetInt("a", 0), 1) << "after the last run, in which nothing failed";
}

TEST_F(CrossSavePrefsTest, NoFailedOperationLosesAValueOrHidesAFailedSave)
{
    bool wasSaved = false;
    FailEachOperation(
        [&] {
            // This value is on disk and reloaded before the tested run, so it has to survive
            // whichever operation fails.
            CrossSavePrefs::SetInt("WolfTalent_Unlocked_Fang", 1);
            CrossSavePrefs::Save();
            Restart();
        },
        [&] {
            CrossSavePrefs::SetInt("TowerCleared_塔", 1);
            wasSaved = CrossSavePrefs::Save();
        },
        [&](bool, auto) {
            Restart();
            EXPECT_EQ(CrossSavePrefs::GetInt("WolfTalent_Unlocked_Fang", 0), 1);
            // Fails both ways: when Save reports success for a value that is gone, and when it
            // reports failure for one that was stored.
            EXPECT_EQ(CrossSavePrefs::HasKey("TowerCleared_塔"), wasSaved);
        });
}

} // namespace
} // namespace ringpath
