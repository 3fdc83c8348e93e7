/*
 * Takes the SaveManager through saving, loading, listing, pruning and recovery, with real files in
 * a slot folder and a clock that the tests move by hand. State travels along two routes: live
 * modules are captured and restored directly, while pending records hold the data of modules that
 * are not there. Relaunch drops what is in memory, so what a test reads afterwards comes from
 * disk. Many tests set the live, pending and stored levels to different numbers, so that the
 * result shows which source was used.
 */
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/FileFaults.h"
#include "game/save/SaveTest.h"

namespace ringpath {
namespace {

using SaveManagerTest = SaveTest;

TEST_F(SaveManagerTest, OnlyTheCurrentSlotIsClamped)
{
    // Slots run from 0 to 9, so -3 becomes 0 and 12 becomes 9.
    for (auto [asked, slot] : {std::pair{-3, 0}, {12, 9}, {4, 4}}) {
        Manager()->SetCurrentSlot(asked);
        EXPECT_EQ(Manager()->CurrentSlotIndex(), slot) << asked;
    }
    // GetSlotPath takes the index as given, even 12, and creates the folder, unlike GetSnapshots,
    // which leaves the disk alone.
    EXPECT_EQ(Manager()->GetSlotPath(12), SlotFolder(12));
    EXPECT_TRUE(Files::Exists(SlotFolder(12)));
    EXPECT_EQ(SaveManager::Instance(), Manager()) << "one manager";
}

TEST_F(SaveManagerTest, ASnapshotHoldsTheLiveModulesAndThePendingRecordsOfTheRest)
{
    const Ref<ProgressModule> hero = Make("Hero");
    Step();
    hero->state = {3, "狼", {1, 2}};
    Manager()->UpdatePendingData("AdUnlock", SavedRecord::Of(Unrelated{7}));
    // An empty record must not wipe the one set just before: level 7 is still expected after the
    // relaunch.
    Manager()->UpdatePendingData("AdUnlock", {});
    int completions = 0;
    EXPECT_TRUE(Save([&] { ++completions; }));
    EXPECT_EQ(completions, 1);
    // The name comes from the clock, to the second, which is why two saves within one second share
    // a file.
    EXPECT_EQ(SnapshotNames(),
              std::vector<std::string>{"snapshot_" + WallClock::Now().ToString("yyyyMMdd_HHmmss") + ".es3"});
    EXPECT_TRUE(WasLogged("✅ 存档完成："));
    EXPECT_TRUE(WasLogged("[SaveManager] 存档路径: " + (options.dataFolder / "Saves" / "").string()));

    Relaunch();
    // Made before the load, so the module is restored directly and does not have to fetch a
    // pending record later.
    const Ref<ProgressModule> newHero = Make("Hero");
    ASSERT_TRUE(Load(SnapshotNames().front(), [&] { ++completions; }));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(newHero->state.name, "狼");
    EXPECT_EQ(newHero->state.loot, (std::vector<int>{1, 2}));
    EXPECT_TRUE(newHero->HasRestored());
    Unrelated adUnlock;
    EXPECT_TRUE(Manager()->TryGetPendingData("AdUnlock", adUnlock));
    EXPECT_EQ(adUnlock.level, 7);
    EXPECT_FALSE(Pending("AdUnlock")) << "a record of another type counts as absent";
}

TEST_F(SaveManagerTest, SavesOfOneSecondShareAFileAndASlotKeepsTheNewestThirty)
{
    const Ref<ProgressModule> hero = Make("Hero");
    Step();
    for (int level = 1; level <= 2; ++level) {
        hero->state.level = level;
        EXPECT_TRUE(Save());
    }
    ASSERT_EQ(SnapshotNames().size(), 1u);
    const std::string first = SnapshotNames().front();

    // Thirty-one more seconds bring the total to 32 files. Keeping 30 drops those of levels 2 and
    // 3, so the oldest one left holds level 4.
    for (int level = 3; level <= 33; ++level) {
        WallClock::Advance(1);
        hero->state.level = level;
        EXPECT_TRUE(Save());
    }
    const std::vector<std::string> names = SnapshotNames();
    ASSERT_EQ(names.size(), 30u);
    EXPECT_EQ(std::ranges::count(names, first), 0) << "the oldest went first";

    // A level that no snapshot holds, so that the values below can only come from the loads.
    hero->state.level = 0;
    Manager()->FlushPendingData();
    ASSERT_TRUE(Load(names.front()));
    EXPECT_EQ(hero->state.level, 33);
    ASSERT_TRUE(Load(names.back()));
    EXPECT_EQ(hero->state.level, 4);
}

TEST_F(SaveManagerTest, WithNothingToSaveNoFileIsMadeAndTheSaveStillCompletes)
{
    bool completed = false;
    // A caller may wait for the callback before moving on, so it has to run even when there is
    // nothing to write.
    EXPECT_TRUE(Save([&] { completed = true; }));
    EXPECT_TRUE(completed);
    EXPECT_TRUE(SnapshotNames().empty());
    EXPECT_FALSE(Manager()->SlotHasData(0));
}

TEST_F(SaveManagerTest, SlotsAreListedDeletedAndClearedByIndex)
{
    EXPECT_TRUE(Manager()->GetSnapshots(3).empty());
    EXPECT_FALSE(Files::Exists(SlotFolder(3))) << "asking makes no folder";

    // A file without the snapshot name pattern makes the slot count as used, but is not listed as
    // a snapshot.
    Files::Write(SlotFolder(3) / "hand-made.es3", "{}");
    EXPECT_TRUE(Manager()->SlotHasData(3));
    EXPECT_TRUE(Manager()->GetSnapshots(3).empty());

    Manager()->SetCurrentSlot(3);
    Make("Hero");
    Step();
    EXPECT_TRUE(Save());
    ASSERT_EQ(SnapshotNames(3).size(), 1u);
    EXPECT_FALSE(Manager()->DeleteSnapshot(3, "snapshot_19990101_000000.es3"));
    // Has to be checked before the real deletion below, which logs the same text.
    EXPECT_FALSE(WasLogged("删除快照"));
    EXPECT_TRUE(Manager()->DeleteSnapshot(3, SnapshotNames(3).front()));
    EXPECT_TRUE(WasLogged("删除快照"));
    EXPECT_TRUE(SnapshotNames(3).empty());

    // Only the hand-made file is left by now, and clearing must take it along with the folder
    // itself.
    Manager()->ClearSlot(3);
    EXPECT_FALSE(Files::Exists(SlotFolder(3)));
    EXPECT_FALSE(Manager()->SlotHasData(3));
}

TEST_F(SaveManagerTest, AHandWrittenSnapshotIsReadUncheckedAndForgiving)
{
    const Ref<ProgressModule> hero = Make("Hero");
    // The old name and loot are there to be replaced; a load that merged fields would leave them
    // behind.
    hero->state = {2, "旧", {9}};
    Step();
    // In the format string, doubled braces are literal ones, and the single {} takes the type tag.
    // The text carries no checksum, and its unknown "mood" field is ignored.
    Files::Write(
        SlotFolder() / "fixture.es3",
        fmt::format(R"({{"version": 1, "entries": {{"Hero": {{"type": "{}", "value": {{"level": 4, "mood": 1}}}}}}}})",
                    KeyValueFile::TagOf<Progress>()));
    ASSERT_TRUE(Load("fixture.es3"));
    EXPECT_EQ(hero->state.level, 4);
    EXPECT_EQ(hero->state.name, "") << "a missing field takes its default";
    EXPECT_TRUE(hero->state.loot.empty());
}

TEST_F(SaveManagerTest, ALoadTakesTheFileAndLeavesOtherPendingRecords)
{
    const Ref<ProgressModule> hero = Make("Hero");
    Step();
    hero->state.level = 5;
    EXPECT_TRUE(Save());
    // The file has no Quest entry, so this record must outlive the load, while Hero is taken from
    // the file.
    Manager()->UpdatePendingData("Quest", SavedRecord::Of(Progress{.level = 9}));
    hero->state.level = 6;
    ASSERT_TRUE(Load(SnapshotNames().front()));
    EXPECT_EQ(hero->state.level, 5);
    EXPECT_EQ(Pending("Quest").value().level, 9);
}

/// A load that cannot take all of its file changes nothing and says so.
TEST_F(SaveManagerTest, ALoadThatCannotTakeTheWholeFileChangesNothing)
{
    const Ref<ProgressModule> hero = Make("Hero");
    Step();
    hero->state.level = 5;
    EXPECT_TRUE(Save());
    const std::string good = Files::Read(SlotFolder() / SnapshotNames().front());

    KeyValueFile wrongType;
    wrongType.Set("Hero", Unrelated{3});
    KeyValueFile unreadable;
    // Tagged with the right type, but its level is text where a number belongs, so the entry
    // cannot be read. No Quest module is live here, and the load must still be refused.
    unreadable.SetTagged("Quest", KeyValueFile::TagOf<Progress>(), ParseJson(R"({"level": "high"})"));
    KeyValueFile noModule;
    noModule.Set("Unknown", Progress{});
    std::string badChecksum = good;
    // The nine characters replaced are exactly "level":5 with its quotes. The result is valid JSON
    // of the right type, so only the checksum can give it away.
    badChecksum.replace(badChecksum.find(R"("level":5)"), 9, R"("level":6)");
    struct Case {
        const char* what;
        std::optional<std::string> contents;
    };
    // An absent value stands for no file at all, which is why the previous case's file is deleted
    // at the start of each round.
    for (const auto& [what, contents] : {Case{"missing", std::nullopt},
                                         {"cut", good.substr(0, good.size() / 2)},
                                         {"checksum", badChecksum},
                                         {"empty", KeyValueFile().Serialize()},
                                         {"no module", noModule.Serialize()},
                                         {"module's type", wrongType.Serialize()},
                                         {"module without a live one", unreadable.Serialize()}}) {
        SCOPED_TRACE(what);
        Files::Delete(SlotFolder() / "bad.es3");
        if (contents)
            Files::Write(SlotFolder() / "bad.es3", *contents);
        hero->state.level = 1;
        // Live level 1, pending level 2 and the level 5 of the good file are all different, so a
        // partly applied load would show in one of the checks below.
        Manager()->UpdatePendingData("Hero", SavedRecord::Of(Progress{.level = 2}));
        bool completed = false;
        EXPECT_FALSE(Load("bad.es3", [&] { completed = true; }));
        // Unlike a failed save, a failed load does not run the callback.
        EXPECT_FALSE(completed);
        if (!contents)
            EXPECT_TRUE(WasLogged("找不到存档文件: " + (SlotFolder() / "bad.es3").string()));
        EXPECT_EQ(hero->state.level, 1);
        EXPECT_EQ(Pending("Hero").value().level, 2);
    }
}

TEST_F(SaveManagerTest, AnUnreadableEntryOfNoModuleIsSkipped)
{
    KeyValueFile file;
    file.Set("Hero", Progress{.level = 3});
    // Loot must be a list, so this entry of a known type cannot be read. It is skipped without
    // failing the load, because Hero can still be taken.
    file.SetTagged("Extra", KeyValueFile::TagOf<Progress>(), ParseJson(R"({"loot": 5})"));
    // The type tag is unknown here, so the fields are kept as they are and can be asked for under
    // the same tag.
    file.SetTagged("Future", "SomeLaterRecord", ParseJson(R"({"x": 1})"));
    file.Save(SlotFolder() / "mixed.es3");
    ASSERT_TRUE(Load("mixed.es3"));
    EXPECT_EQ(Pending("Hero").value().level, 3);
    EXPECT_FALSE(Pending("Extra"));
    EXPECT_TRUE(WasLogged("跳过无法加载的存档模块：Extra"));
    EXPECT_TRUE(Manager()->TryGetPendingRecord("Future", "SomeLaterRecord").Fields().Find("x"))
        << "a record of a type that this build lacks passes through";
}

TEST_F(SaveManagerTest, AModuleWhoseCaptureFailsIsSavedFromItsPendingRecord)
{
    const Ref<ProgressModule> hero = Make("Hero");
    const Ref<ProgressModule> quest = Make("Quest");
    Step();
    hero->state.level = 4;
    EXPECT_TRUE(Save());
    hero->state.level = 5;
    // The first save left Hero's level 4 as a pending record. With capturing broken, the second
    // save writes that record instead of the live 5, and Quest is still saved as usual.
    hero->capturesFail = true;
    quest->state.level = 8;
    EXPECT_TRUE(Save());
    ExpectError("捕获存档模块数据出错：Hero");

    hero->capturesFail = false;
    Relaunch();
    EXPECT_EQ(Pending("Hero").value().level, 4);
    EXPECT_EQ(Pending("Quest").value().level, 8);
}

TEST_F(SaveManagerTest, EmptyPendingDataIsFilledFromTheNewestSnapshotThatIsWhole)
{
    const Ref<ProgressModule> hero = Make("Hero");
    Step();
    hero->state.level = 1;
    EXPECT_TRUE(Save());
    WallClock::Advance(1);
    hero->state.level = 2;
    EXPECT_TRUE(Save());
    const std::string newest = SnapshotNames().front();
    // Cuts the newest file in the middle of its JSON, so that only the older snapshot, with level
    // 1, can be loaded.
    Files::Write(SlotFolder() / newest, "{\"version\":1,\"entr");

    Relaunch();
    // No load is called here: asking for a record while nothing is pending makes the manager look
    // through the snapshots, newest first.
    EXPECT_EQ(Pending("Hero").value().level, 1);
    ExpectError(newest);
    EXPECT_EQ(SnapshotNames().size(), 2u) << "nothing is deleted";

    // A newest snapshot that the disk will not give up is passed over in the same way.
    Relaunch();
    WallClock::Advance(1);
    KeyValueFile file;
    file.Set("Hero", Progress{.level = 3});
    file.SetTagged("Extra", KeyValueFile::TagOf<Progress>(), ParseJson(R"({"loot": 5})"));
    file.Save(SlotFolder() / newest);
    {
        // The newest file is readable again by now, so only the failed read can explain falling
        // back to level 1. The older file must still be read after that failure.
        const FileFaults faults({.only = FileOperation::Read});
        EXPECT_EQ(Pending("Hero").value().level, 1);
    }
    ExpectError(newest);
    // The pending data now holds the older snapshot. Emptying it makes the next request search the
    // disk again, this time without a fault.
    Manager()->FlushPendingData();
    EXPECT_EQ(Pending("Hero").value().level, 3);
    EXPECT_TRUE(WasLogged("[SaveManager] 跳过无法加载的模块：Extra，原因："));
}

TEST_F(SaveManagerTest, OnTheFirstScreenNothingIsFilledAutomatically)
{
    Make("Hero");
    Step();
    EXPECT_TRUE(Save());
    AddContent("Scenes/First.yaml", "children: []");
    Relaunch();
    // A good snapshot with Hero exists, so a missing record can only mean that this scene held
    // back the automatic fill.
    Scenes::Load("First");
    Step();
    EXPECT_FALSE(Pending("Hero"));
    EXPECT_TRUE(WasLogged("找不到待还原的数据：Hero"));
}

TEST_F(SaveManagerTest, AFailedSaveWritesNothingPrunesNothingAndSaysSo)
{
    // With room for one snapshot, a successful second save would delete the first, so an unchanged
    // list also proves that a failed save prunes nothing.
    Manager()->maxSnapshotsPerSlot = 1;
    const Ref<ProgressModule> hero = Make("Hero");
    Step();
    hero->state.level = 1;
    EXPECT_TRUE(Save());
    const std::vector<std::string> before = SnapshotNames();
    WallClock::Advance(1);
    hero->state.level = 2;

    int completions = 0;
    {
        // Failing only the rename lets the new contents be written but not put in place, which is
        // when a partial file could be left behind.
        const FileFaults faults({.only = FileOperation::Rename});
        EXPECT_FALSE(Save([&] { ++completions; }));
    }
    ExpectError("存储模块失败：Hero\n");
    // The callback runs once even though the save failed, so a caller waiting for it is not stuck.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SnapshotNames(), before);
    EXPECT_EQ(Files::List(SlotFolder()).size(), 1u) << "no partial file is left";
    EXPECT_EQ(Pending("Hero").value().level, 2) << "the state travels on";
    {
        const FileFaults faults({.only = FileOperation::Rename});
        // The returned task is dropped without being awaited, so its failure is logged a second
        // time, besides the save's own message.
        Manager()->SaveSnapshotAsync();
    }
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_EQ(errors.size(), 2u) << "the save's own line, and the dropped task's";
    EXPECT_TRUE(std::ranges::all_of(
        errors, [&](const std::string& error) { return Text::Contains(error, SlotFolder().string()); }));

    // A slot folder that cannot be made fails the save, and the caller still moves on.
    Manager()->SetCurrentSlot(4);
    {
        const FileFaults faults({.only = FileOperation::CreateFolder});
        EXPECT_FALSE(Save([&] { ++completions; }));
    }
    EXPECT_EQ(completions, 2);
    ExpectError("[SaveManager] 存档失败：");
    EXPECT_EQ(Pending("Hero").value().level, 2);
}

TEST_F(SaveManagerTest, AFailedPruneIsOnlyAWarning)
{
    Manager()->maxSnapshotsPerSlot = 1;
    Make("Hero");
    Step();
    EXPECT_TRUE(Save());
    WallClock::Advance(1);
    // Stays active to the end of the test. The new snapshot is written before pruning, so a failed
    // deletion leaves two files despite the limit of one, and the save still counts as successful.
    const FileFaults faults({.only = FileOperation::Delete});
    EXPECT_TRUE(Save());
    EXPECT_EQ(SnapshotNames().size(), 2u);
}

} // namespace
} // namespace ringpath
