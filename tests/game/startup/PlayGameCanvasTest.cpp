/*
 * Tests the screen on which a player picks a save slot or an older snapshot and starts the game,
 * with real snapshot files on disk. A test writes files of chosen ages and contents, opens the
 * screen, taps through the slot list, and reads the outcome from the modules, the files left, the
 * remembered slot and the label. Choosing an entry loads it into the live modules and remembers
 * its slot. Starting takes the remembered slot, else the first used one, else a new game in the
 * first slot. Slots count from 0 in code and from 1 in labels and folder names.
 */
#include "game/startup/PlayGameCanvas.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/controls/Button.h"
#include "game/config/LocalizationManager.h"
#include "game/presentation/screens/ConfirmCanvas.h"
#include "game/save/SaveTest.h"
#include "game/startup/Loading.h"
#include "game/startup/SaveSlotItemUI.h"
#include "game/startup/SnapshotItemUI.h"

#include <filesystem>

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The play screen from its template in the first scene, over two live save modules: "Hero", and "Quest", whose
/// new-game defaults are level 1.
class PlayGameCanvasTest : public SaveTest {
protected:
    // A first scene without children keeps the login steps out of the way; the screen under test
    // is the one that Open makes.
    PlayGameCanvasTest() { AddContent("Scenes/First.yaml", "children: []"); }

    void Open()
    {
        Scenes::Load("First");
        Step();
        LocalizationManager::Init();
        // The modules are made before the screen, so a snapshot chosen there has live modules to
        // restore into.
        hero = Make("Hero");
        quest = Make("Quest");
        quest->defaults = Progress{.level = 1, .name = "新"};
        screen = Instantiate(Resources::Load<Node>("UI/PlayGameCanvas"))->Get<PlayGameCanvas>();
        Step(2);
    }

    /// A snapshot file of the slot, written `age` seconds before now.
    void Write(int slot, const std::string& name, int heroLevel, int age, std::optional<int> questLevel = {})
    {
        KeyValueFile file;
        file.Set("Hero", Progress{.level = heroLevel});
        // Without a level the file gets no Quest entry at all, which is not the same as an entry
        // of level 0.
        if (questLevel)
            file.Set("Quest", Progress{.level = *questLevel});
        Write(slot, name, file.Serialize(), age);
    }
    // Takes the contents as they are, so a test can write a damaged file too.
    void Write(int slot, const std::string& name, std::string_view contents, int age)
    {
        Files::CreateFolder(SlotFolder(slot));
        Files::Write(SlotFolder(slot) / name, contents);
        // The time is set after the write, which would otherwise stamp the file with the present.
        // The list is ordered by this time, not by the name.
        std::filesystem::last_write_time(SlotFolder(slot) / name,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age));
    }
    /// Four snapshots of slot 1, whose hero levels 1 to 4 go from the oldest to the newest.
    void WriteFour()
    {
        // Level 1 becomes 100 - 10 = 90 seconds old and level 4 becomes 60, so names, times and
        // levels all rise together.
        for (int level = 1; level <= 4; ++level)
            Write(0, fmt::format("snapshot_2026010{}_120000.es3", level), level, 100 - level * 10);
    }

    Ref<SaveSlotItemUI> Row(int slot) const
    {
        // Inactive units are passed over, so a row is found only while it is on show; otherwise
        // the result is null.
        for (const Ref<SaveSlotItemUI>& row : screen->存档槽Items->units())
            if (row->GetNode()->IsActive() && row->SlotIndex() == slot)
                return row;
        return nullptr;
    }
    void Tap(const Ref<Node>& node)
    {
        PointerDispatcher::Click(node);
        Step(3);
    }
    /// Opens the list and unfolds the slot's row.
    Ref<SaveSlotItemUI> Unfold(int slot)
    {
        // Choosing an entry closes the list, so a later call in the same test has to open it
        // again. If the list is still open, the call goes straight to the row.
        if (!screen->存档列表容器->IsActiveSelf())
            Tap(screen->读取存档Button->GetNode());
        const Ref<SaveSlotItemUI> row = Row(slot);
        Tap(row->toggleButton->GetNode());
        return row;
    }
    std::string SlotLabel() const { return screen->存档槽text->GetText(); }
    // Empty when no slot is remembered, which keeps that case apart from remembering slot 0.
    std::optional<int> LastSlot() const
    {
        return Preferences::HasKey(PlayGameCanvas::LastSlotKey)
                   ? std::optional(Preferences::GetInt(PlayGameCanvas::LastSlotKey))
                   : std::nullopt;
    }
    /// Everything up to the change of scene, which comes with the next frame.
    void Start() { screen->开始游戏OnClick(); }
    void RelaunchAndOpen()
    {
        // Preferences are written out first so that the remembered slot outlasts the relaunch.
        // Open then replaces the module and screen references, which belonged to the earlier
        // launch.
        Preferences::Save();
        Relaunch();
        Open();
    }

    Ref<ProgressModule> hero;
    Ref<ProgressModule> quest;
    Ref<PlayGameCanvas> screen;
};

TEST_F(PlayGameCanvasTest, RollingBackDeletesExactlyTheSnapshotsListedBeforeTheTarget)
{
    WriteFour();
    Open();
    const Ref<SaveSlotItemUI> row = Unfold(0);
    const std::vector<Ref<SnapshotItemUI>> entries = row->ShownEntries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0]->mainText->GetText(), "▶ 最新存档");

    // The newest is loaded and nothing is deleted.
    Tap(entries[0]->mainButton->GetNode());
    EXPECT_EQ(hero->state.level, 4);
    EXPECT_EQ(SnapshotNames().size(), 4u);
    EXPECT_FALSE(screen->存档列表容器->IsActiveSelf());

    // The third newest: the two newer files go, the older one stays.
    Tap(Unfold(0)->ShownEntries()[2]->mainButton->GetNode());
    EXPECT_EQ(hero->state.level, 2);
    // The list ran 4, 3, 2, 1 and entry 2 was level 2. Levels 4 and 3 stood before it and are
    // deleted; level 1 stood after it and stays.
    EXPECT_THAT(SnapshotNames(), ElementsAre("snapshot_20260102_120000.es3", "snapshot_20260101_120000.es3"));
    EXPECT_TRUE(WasLogged("用户选择回档: 槽1, 快照snapshot_20260102_120000.es3"));
    EXPECT_TRUE(WasLogged("已删除未来快照: snapshot_20260104_120000.es3"));
    EXPECT_EQ(LastSlot(), 0);
    EXPECT_EQ(SlotLabel(), "存档 1");
    EXPECT_TRUE(screen->已选择存档槽);
}

TEST_F(PlayGameCanvasTest, OnlyAnExplicitRollbackDeletesWhateverTheFileNamesSay)
{
    // A copied folder: the newest file by its time has the oldest name.
    Write(0, "snapshot_20250101_000000.es3", 9, 10);
    Write(0, "snapshot_20260601_000000.es3", 5, 50);
    Write(0, "snapshot_20260301_000000.es3", 3, 90);
    // Ages of 10, 50 and 90 seconds list the levels as 9, 5, 3. Sorted by name from the newest
    // they would be 5, 3, 9.
    Open();
    Tap(Unfold(0)->ShownEntries()[0]->mainButton->GetNode());
    EXPECT_EQ(hero->state.level, 9);
    Start();
    EXPECT_EQ(SnapshotNames().size(), 3u) << "neither choosing the slot nor starting deletes";

    RelaunchAndOpen();
    // Entry 1 is level 5, so the level 9 file above it goes. By name nothing is newer than this
    // target, and a rollback that compared names would have kept level 9.
    Tap(Unfold(0)->ShownEntries()[1]->mainButton->GetNode());
    EXPECT_EQ(hero->state.level, 5);
    EXPECT_THAT(SnapshotNames(), ElementsAre("snapshot_20260601_000000.es3", "snapshot_20260301_000000.es3"));
}

TEST_F(PlayGameCanvasTest, ADamagedNewestSnapshotFallsBackToTheNewestWholeOneAndDeletesNothing)
{
    WriteFour();
    // The text breaks off inside the entries, and an age of 0 puts the file at the top of the
    // list. Choosing it has to load the next one down, level 4, which is 60 seconds old.
    Write(0, "snapshot_20260105_120000.es3", "{\"version\": 1, \"entr", 0);
    Open();
    Tap(Unfold(0)->ShownEntries()[0]->mainButton->GetNode());
    EXPECT_EQ(hero->state.level, 4);
    EXPECT_TRUE(WasLogged("[PopMsgPanel] ShowMsg: 最新存档已损坏，已读取较早的存档"));
    EXPECT_EQ(SnapshotNames().size(), 5u);
    EXPECT_EQ(LastSlot(), 0);

    // The start has to get past the damaged file as well. Loading names its target at once, before
    // a frame has passed.
    Start();
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_EQ(Loading::nextSceneName(), "Building");
}

TEST_F(PlayGameCanvasTest, ASlotWithNothingReadableKeepsTheEarlierChoiceAndNeverStartsAnew)
{
    Write(0, "snapshot_20260101_120000.es3", 6, 50);
    // The slot's two files fail in different ways: one is not in the format at all, the other is
    // well formed but holds nothing.
    Write(1, "snapshot_20260101_120000.es3", "not a save", 40);
    Write(1, "snapshot_20260102_120000.es3", "{}", 30);
    Open();
    Tap(Unfold(0)->ShownEntries()[0]->mainButton->GetNode());
    ASSERT_EQ(LastSlot(), 0);

    Tap(Unfold(1)->ShownEntries()[0]->mainButton->GetNode());
    EXPECT_TRUE(WasLogged("[PopMsgPanel] ShowMsg: 存档 2 已损坏，无法读取"));
    // A failed choice changes nothing: the remembered slot, the label, the current slot and the
    // hero's level 6 all still belong to the first slot.
    EXPECT_EQ(LastSlot(), 0);
    EXPECT_EQ(SlotLabel(), "存档 1");
    EXPECT_EQ(SaveManager::Instance()->CurrentSlotIndex(), 0);
    EXPECT_EQ(hero->state.level, 6);
    EXPECT_EQ(SnapshotNames(1).size(), 2u);

    // Without a choice the start finds the damaged slot first, and stays.
    Preferences::DeleteKey(PlayGameCanvas::LastSlotKey);
    // The good save has to go too, or the start would find it first and never reach the damaged
    // slot.
    Files::DeleteFolder(SlotFolder(0));
    RelaunchAndOpen();
    Start();
    EXPECT_TRUE(WasLogged("🎮 自动尝试加载槽 2"));
    // A slot whose files cannot be read is not taken for an empty one, which would have begun a
    // new game here.
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(SnapshotNames(1).size(), 2u);
}

TEST_F(PlayGameCanvasTest, ADamagedRollbackTargetDeletesNothing)
{
    WriteFour();
    // Replaces the oldest file with one that has a version but no entries. It is entry 3, the
    // last, so a rollback that deleted before it read the target would destroy the three good
    // files and keep this one.
    Write(0, "snapshot_20260101_120000.es3", "{\"version\": 1}", 90);
    Open();
    Tap(Unfold(0)->ShownEntries()[3]->mainButton->GetNode());
    EXPECT_TRUE(WasLogged("[PopMsgPanel] ShowMsg: 该快照已损坏，无法回档"));
    EXPECT_EQ(SnapshotNames().size(), 4u);
    EXPECT_FALSE(WasLogged("已删除未来快照"));

    // A target that is gone is only a warning; the slot is still remembered.
    Preferences::DeleteKey(PlayGameCanvas::LastSlotKey);
    // Called directly, since a file that does not exist has no entry to tap. The key was cleared
    // just before, so a remembered slot 0 must come from this call.
    screen->回档到指定快照(0, "snapshot_19990101_000000.es3");
    Step();
    EXPECT_TRUE(WasLogged("指定快照未找到: snapshot_19990101_000000.es3"));
    EXPECT_EQ(SnapshotNames().size(), 4u);
    EXPECT_EQ(LastSlot(), 0);
}

TEST_F(PlayGameCanvasTest, NothingOfAnEarlierChoiceLeaksIntoANewGameOrAnotherSnapshot)
{
    KeyValueFile used;
    used.Set("Hero", Progress{.level = 8});
    used.Set("Quest", Progress{.level = 7});
    // No module here is called Letter, so its record stays in the pending data and shows whether
    // that is emptied between choices.
    used.Set("Letter", Progress{.level = 3});
    Write(0, "snapshot_20260101_120000.es3", used.Serialize(), 50);
    // This file has a Hero entry alone, so whatever Quest holds after it is chosen did not come
    // from the file.
    Write(2, "snapshot_20260101_120000.es3", 2, 40);
    Open();
    Tap(Unfold(0)->ShownEntries()[0]->mainButton->GetNode());
    ASSERT_EQ(quest->state.level, 7);
    ASSERT_TRUE(Pending("Letter"));

    // A snapshot without a quest entry leaves no quest of the other slot, and no letter.
    Tap(Unfold(2)->ShownEntries()[0]->mainButton->GetNode());
    EXPECT_EQ(hero->state.level, 2);
    EXPECT_EQ(quest->state.level, 1) << "the defaults of a new game";
    EXPECT_FALSE(Pending("Letter"));

    // An empty slot, chosen after a used one: a new game.
    Tap(Unfold(0)->ShownEntries()[0]->mainButton->GetNode());
    Tap(Unfold(1)->ShownEntries()[0]->mainButton->GetNode());
    EXPECT_EQ(SlotLabel(), "存档 2（新游戏）");
    EXPECT_EQ(quest->state.level, 1);
    EXPECT_EQ(quest->state.name, "新");
    EXPECT_FALSE(Pending("Letter"));
    Start();
    EXPECT_EQ(SaveManager::Instance()->CurrentSlotIndex(), 1);
    // A fresh capture would show anything left over from the used slot, which the new game would
    // otherwise carry into its own first save.
    const KeyValueFile saved = Manager()->CaptureSnapshot();
    EXPECT_FALSE(saved.Has("Letter"));
    EXPECT_EQ(saved.Get<Progress>("Quest").level, 1);
}

TEST_F(PlayGameCanvasTest, DeletingASlotOrASnapshotForgetsOnlyWhatIsGone)
{
    WriteFour();
    Write(3, "snapshot_20260101_120000.es3", 5, 20);
    Open();
    Tap(Unfold(0)->ShownEntries()[0]->mainButton->GetNode());
    ASSERT_EQ(LastSlot(), 0);

    // A single snapshot goes at once; the list is rebuilt, collapsed.
    const Ref<SaveSlotItemUI> row = Unfold(0);
    // Entry 1 is level 3. Deleting it takes that file alone, and unlike in a rollback the newer
    // level 4 stays.
    Tap(row->ShownEntries()[1]->deleteButton->GetNode());
    EXPECT_THAT(SnapshotNames(), ElementsAre("snapshot_20260104_120000.es3", "snapshot_20260102_120000.es3",
                                             "snapshot_20260101_120000.es3"));
    EXPECT_TRUE(WasLogged("已删除快照: 槽1, snapshot_20260103_120000.es3"));
    EXPECT_FALSE(Row(0)->IsExpanded());
    // Deleting the same snapshot again changes nothing: three files remain.
    screen->OnDeleteSnapshotFromItem(0, "snapshot_20260103_120000.es3");
    EXPECT_EQ(SnapshotNames().size(), 3u);

    // Another slot goes after a confirmation; the choice of slot 1 stays.
    Tap(Unfold(3)->deleteButton->GetNode());
    // The button only asks, and the slot goes with the confirm below, so the dialog gets some
    // frames to open first.
    Step(20);
    const Ref<ConfirmCanvas> confirm = BaseCanvas::Loaded<ConfirmCanvas>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->titleText->GetText(), "删除存档");
    EXPECT_THAT(confirm->contentText->GetText(), testing::HasSubstr("确定要删除整个存档 4 吗？"));
    confirm->OnConfirmClick();
    Step(30);
    EXPECT_FALSE(Manager()->SlotHasData(3));
    EXPECT_TRUE(WasLogged("已删除存档槽 4"));
    EXPECT_EQ(LastSlot(), 0);
    EXPECT_EQ(SlotLabel(), "存档 1");
    EXPECT_FALSE(Pending("Hero")) << "the pending data is emptied all the same";

    // The current slot: the choice is forgotten too.
    screen->OnDeleteSlotFromItem(0);
    // The deleted slot was also the chosen one, so the key, the label and the flag are cleared
    // together. A key left behind would send the next start to an empty slot.
    EXPECT_FALSE(LastSlot());
    EXPECT_EQ(SlotLabel(), "");
    EXPECT_FALSE(screen->已选择存档槽);
    EXPECT_FALSE(Manager()->SlotHasData(0));
}

TEST_F(PlayGameCanvasTest, TheStartLoadsTheChosenOrFirstUsedSlotOrBeginsANewGameInTheFirst)
{
    // Slots 2 and 4 are used and none is remembered, so the start must take index 2, with hero
    // level 3.
    Write(2, "snapshot_20260101_120000.es3", 3, 20);
    Write(4, "snapshot_20260101_120000.es3", 5, 10);
    Open();
    EXPECT_EQ(SlotLabel(), "");
    Start();
    EXPECT_EQ(hero->state.level, 3);
    EXPECT_EQ(Manager()->CurrentSlotIndex(), 2);
    EXPECT_EQ(Loading::nextSceneName(), "Building");
    EXPECT_FALSE(LastSlot()) << "the start never writes the choice";
    // The change passes through the loading scene, so it needs several frames; the limit of 20
    // keeps a change that never comes from hanging the test.
    for (int frame = 0; frame < 20 && Scenes::ActiveName() != "Building"; ++frame)
        Step();
    EXPECT_EQ(Scenes::ActiveName(), "Building");

    // A remembered slot that is empty: its label says so and the start begins a new game there.
    Preferences::SetInt(PlayGameCanvas::LastSlotKey, 1);
    RelaunchAndOpen();
    EXPECT_EQ(SlotLabel(), "存档 2（新游戏）");
    // Index 1 is empty while 2 and 4 hold saves: a remembered slot wins over the first used one,
    // even if that means a new game.
    Start();
    EXPECT_EQ(Manager()->CurrentSlotIndex(), 1);
    EXPECT_TRUE(WasLogged("存档槽 2 是新游戏（未找到快照）"));

    // With no used slot and no remembered one, a new game at index 0 is left. Its message gives
    // the index itself, whereas the one for an automatic load counts from 1.
    Files::DeleteFolder(SlotFolder(2));
    Files::DeleteFolder(SlotFolder(4));
    Preferences::DeleteKey(PlayGameCanvas::LastSlotKey);
    RelaunchAndOpen();
    Start();
    EXPECT_TRUE(WasLogged("🎮 无存档，开始新游戏 (槽 0)"));
    EXPECT_EQ(Manager()->CurrentSlotIndex(), 0);
    EXPECT_EQ(quest->state.level, 1);
}

TEST_F(PlayGameCanvasTest, ARowShowsTheNewestAndNineteenOlderEntriesOrANewGameWithoutDelete)
{
    // Index 24 is the newest at 1000 - 240 = 760 seconds and index 0 the oldest at 1000. The row
    // shows 20 of the 25, and entry 1 is index 23, whose name carries day 24.
    for (int index = 0; index < 25; ++index)
        Write(0, fmt::format("snapshot_202601{:02}_120000.es3", index + 1), index, 1000 - index * 10);
    Open();
    const Ref<SaveSlotItemUI> full = Unfold(0);
    const std::vector<Ref<SnapshotItemUI>> entries = full->ShownEntries();
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(entries[1]->FileName(), "snapshot_20260124_120000.es3");
    EXPECT_TRUE(entries[1]->mainText->GetText().starts_with("○ "));
    EXPECT_TRUE(full->historyHintObject->IsActiveSelf());
    EXPECT_TRUE(full->deleteButton->GetNode()->IsActiveSelf());
    // The delete button must be the last child, after whatever else the unfolded row holds there.
    EXPECT_EQ(full->GetNode()->Find("Detail")->Children().back(), full->deleteButton->GetNode());
    EXPECT_FALSE(full->latestTimeText->GetNode()->IsActiveSelf());

    full->Toggle();
    const Ref<SaveSlotItemUI> empty = Unfold(1);
    const std::vector<Ref<SnapshotItemUI>> newGame = empty->ShownEntries();
    // An empty slot unfolds to a single entry for a new game. There is nothing to delete, so the
    // entry and the row both hide their delete buttons.
    ASSERT_EQ(newGame.size(), 1u);
    EXPECT_EQ(newGame[0]->mainText->GetText(), "▶ 新游戏");
    EXPECT_FALSE(newGame[0]->deleteButton->GetNode()->IsActiveSelf());
    EXPECT_FALSE(empty->deleteButton->GetNode()->IsActiveSelf());
    Tap(newGame[0]->mainButton->GetNode());
    EXPECT_EQ(LastSlot(), 1);
    // Choosing a new game remembers the slot but writes no file.
    EXPECT_THAT(SnapshotNames(1), IsEmpty());
}

TEST_F(PlayGameCanvasTest, TheLanguageButtonsSwitchTheScreensTexts)
{
    Open();
    screen->更换语言();
    Step();
    std::vector<std::string> shown;
    // The labels are gathered in the order of the units, so units()[1], tapped next, is the
    // English button.
    screen->语种->Foreach(
        [&shown](Button& button) { shown.push_back(button.GetNode()->GetInChildren<Label>()->GetText()); });
    ASSERT_THAT(shown, ElementsAre("中文", "English"));
    Tap(screen->语种->units()[1]->GetNode());
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Language::en);
    EXPECT_EQ(screen->开始游戏text->GetText(), "Play");
    EXPECT_EQ(screen->语言设置text->GetText(), "English");
    EXPECT_EQ(screen->存档列表标题text->GetText(), "Load") << "the slot list is headed as its button reads";
    // Choosing a language folds the list away, so none of its buttons counts as shown.
    EXPECT_EQ(screen->语种->ShowCount(), 0);
    // The language is set through static calls and could outlast this test, while the others
    // expect Chinese texts.
    LocalizationManager::SetLanguage(Language::zh);
}

} // namespace
} // namespace ringpath::game
