/*
 * Checks how a save module and the save manager hand a record to each other, in both directions. A
 * test puts a record in the manager's pending data, makes a module with the same identifier and
 * steps one frame, in which the module restores from that record or from its defaults. In the
 * other direction, a save or the destruction of the module's node writes the state back to the
 * pending data, where the test reads it. A test that wants the module's own state saved steps
 * first, because a save before the first frame keeps the pending record.
 */
#include "game/save/SaveTest.h"

namespace ringpath {
namespace {

using SaveModuleTest = SaveTest;

TEST_F(SaveModuleTest, AModuleRestoresOnceFromThePendingRecordOrElseFromItsDefaults)
{
    // The record is in place before the module exists, so the module's first frame finds it. Hero
    // has no defaults and Quest has no record, which leaves each of them one source to restore
    // from.
    Manager()->UpdatePendingData("Hero", SavedRecord::Of(Progress{.level = 3}));
    const Ref<ProgressModule> hero = Make("Hero");
    const Ref<ProgressModule> quest = Make("Quest");
    quest->defaults = Progress{.name = "新游戏"};
    Step();
    EXPECT_EQ(hero->state.level, 3);
    EXPECT_EQ(quest->state.name, "新游戏");
    EXPECT_EQ(hero->applied + quest->applied, 2);

    Manager()->UpdatePendingData("Hero", SavedRecord::Of(Progress{.level = 4}));
    hero->TryRestoreData();
    EXPECT_EQ(hero->state.level, 3) << "only once";

    // With the pending data flushed, ForceReload finds no record and applies the defaults a second
    // time, over the name set by hand. Unlike TryRestoreData, it works on a module that has
    // already restored.
    Manager()->FlushPendingData();
    quest->state.name = "旧游戏";
    quest->ForceReload();
    EXPECT_EQ(quest->state.name, "新游戏");
}

TEST_F(SaveModuleTest, AModuleWithoutDefaultsStaysReadyToRestore)
{
    const Ref<ProgressModule> hero = Make("Hero");
    hero->state.level = 2;
    Step();
    // With neither a record nor defaults nothing was applied, so the module does not count as
    // restored. That is what lets TryRestoreData accept a record that arrives after the first
    // frame.
    EXPECT_FALSE(hero->HasRestored());
    EXPECT_EQ(hero->state.level, 2);

    Manager()->UpdatePendingData("Hero", SavedRecord::Of(Progress{.level = 6}));
    hero->TryRestoreData();
    EXPECT_TRUE(hero->HasRestored());
    EXPECT_EQ(hero->state.level, 6);
}

TEST_F(SaveModuleTest, ARecordOfAnotherTypeIsRefused)
{
    const Ref<ProgressModule> hero = Make("Hero");
    hero->defaults = Progress{.level = 1};
    Manager()->UpdatePendingData("Hero", SavedRecord::Of(Unrelated{5}));
    Step();
    EXPECT_EQ(hero->state.level, 1) << "the defaults, in place of a record of another type";

    hero->ApplyData(SavedRecord::Of(Unrelated{9}));
    hero->ApplyData({});
    EXPECT_EQ(hero->state.level, 1);
    EXPECT_TRUE(WasLogged("存档数据类型错误"));
}

TEST_F(SaveModuleTest, OnlyTheRegisteredModuleHandsOverItsState)
{
    const Ref<ProgressModule> hero = Make("Hero");
    Step();
    hero->state.level = 7;
    const Ref<ProgressModule> twin = Make("Hero");
    Step();
    Manager()->UnregisterModule(*twin);
    EXPECT_TRUE(Manager()->IsRegistered(*hero)) << "a refused twin cannot unregister the real module";
    twin->GetNode()->DestroyNow();
    ASSERT_TRUE(Save());
    EXPECT_EQ(Pending("Hero").value().level, 7) << "the twin's blank state is not saved";

    hero->state.level = 8;
    // Destroying the node hands the state over a last time, so the 8 arrives without a save. The 0
    // set afterwards must not follow it.
    hero->GetNode()->DestroyNow();
    EXPECT_EQ(Pending("Hero").value().level, 8);
    hero->state.level = 0;
    ASSERT_TRUE(Save());
    EXPECT_EQ(Pending("Hero").value().level, 8) << "it was unregistered";
}

TEST_F(SaveModuleTest, AModuleThatHasNotRestoredKeepsItsPendingRecord)
{
    // The record holds three pieces of loot and the new module none, so a save that captured the
    // module too early would lose them.
    Manager()->UpdatePendingData("BuildControllerSaveData", SavedRecord::Of(Progress{.loot = {1, 2, 3}}));
    const Ref<ProgressModule> builder = Make("BuildControllerSaveData");
    ASSERT_TRUE(Save()) << "before its first frame";
    EXPECT_EQ(Pending("BuildControllerSaveData").value().loot.size(), 3u);
    builder->GetNode()->DestroyNow();
    EXPECT_EQ(Pending("BuildControllerSaveData").value().loot.size(), 3u);

    // A new game's hero has nothing to restore, and is saved all the same.
    const Ref<ProgressModule> hero = Make("Hero");
    hero->state.level = 1;
    Step();
    ASSERT_TRUE(Save());
    EXPECT_EQ(Pending("Hero").value().level, 1);
}

TEST_F(SaveModuleTest, AModuleDestroyedAfterTheManagerTouchesNothing)
{
    const Ref<ProgressModule> hero = Make("Hero");
    Step();
    // A module's teardown normally hands its state to the manager. With the manager gone first, it
    // must not bring a new instance to life.
    Manager()->GetNode()->DestroyNow();
    EXPECT_FALSE(SaveManager::HasInstance());
    hero->GetNode()->DestroyNow();
    EXPECT_FALSE(SaveManager::HasInstance());
}

} // namespace
} // namespace ringpath
