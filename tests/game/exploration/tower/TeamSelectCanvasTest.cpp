/*
 * Drives the screen that picks tower teammates: choosing within a limit, confirming, cancelling,
 * and importing or deleting characters. The fixture writes slots 0 to 4, then Open shows the
 * screen and wires its two callbacks to the confirmed and cancels fields, where tests read the
 * outcome. Taps go straight to the screen's handlers, so its own rules are tested even where a
 * button would be disabled. Imports have to exist before Open, as their cards are looked up right
 * after it.
 */
#include "game/exploration/tower/screens/TeamSelectCanvas.h"

#include "engine/input/Clipboard.h"
#include "engine/render/text/RichText.h"
#include "engine/storage/Files.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "game/exploration/tower/TowerFixture.h"
#include "game/exploration/tower/screens/TeamSlotItemUI.h"
#include "game/hero/CharacterCode.h"
#include "game/items/screens/HeroInventoryUI.h"
#include "sdk/ServiceSettings.h"

#include <chrono>

namespace ringpath::game {
namespace {

class TeamSelectCanvasTest : public TowerFixture {
protected:
    void SetUp() override
    {
        TowerFixture::SetUp();
        // Slots 0 and 2 share a talent on purpose, and the other three differ from it and from
        // each other. The tests lean on this for the rule that no talent joins twice.
        WriteSlot(0, 4, WolfTalentType::Normal);
        WriteSlot(1, 9, WolfTalentType::Archer);
        WriteSlot(2, 2, WolfTalentType::Normal);
        WriteSlot(3, 6, WolfTalentType::Iron);
        WriteSlot(4, 6, WolfTalentType::Bone);
    }

    /// Opens the screen with this limit and records what it hands back.
    Ref<TeamSelectCanvas> Open(int limit)
    {
        TeamSelectCanvas::Show(limit, {hero, [this](std::vector<int> slots) { confirmed.push_back(slots); }},
                               {hero, [this] { ++cancels; }});
        // Waits for the screen to open before looking it up, since Show hands nothing back here.
        StepSeconds(0.5f);
        const Ref<TeamSelectCanvas> screen = Screen();
        EXPECT_TRUE(screen && screen->IsOpen());
        return screen;
    }

    static Ref<TeamSelectCanvas> Screen() { return BaseCanvas::Loaded<TeamSelectCanvas>(); }
    static std::string Label(const OptionalRef<engine::Label>& label) { return label ? label->GetText() : "none"; }

    /// The shown card of a slot, or none.
    static Ref<TeamSlotItemUI> Card(const Ref<TeamSelectCanvas>& screen, int slotIndex)
    {
        // A card counts only while its node is active, so a hidden one with the same index is
        // passed over.
        for (const Ref<Node>& node : screen->slotContainer->Children())
            if (const Ref<TeamSlotItemUI> card = node->Get<TeamSlotItemUI>();
                card && node->IsActiveSelf() && card->SlotIndex() == slotIndex)
                return card;
        return nullptr;
    }

    // One entry for each confirmation, so a callback that ran twice would show up as a second
    // list.
    std::vector<std::vector<int>> confirmed;
    int cancels = 0;
};

TEST_F(TeamSelectCanvasTest, TheHeroAlwaysGoesWithinTheLimitAndNeverBesideItsOwnTalent)
{
    const Ref<TeamSelectCanvas> screen = Open(3);
    EXPECT_EQ(Label(screen->titleText), "选择次元队友");
    // The hero is chosen from the start, which makes the count 1 of 3, and one person is not yet a
    // team.
    EXPECT_EQ(Label(screen->confirmLabel), "至少选择2人 (1/3)");
    EXPECT_FALSE(screen->confirmButton->IsInteractable());

    struct Case {
        int slot;
        std::vector<int> selected;
        const char* why;
    };
    // All steps run on the same screen, so each expected list builds on the one before. Slot 4 is
    // refused while 0, 1 and 3 fill the limit, and is accepted once the second tap on 1 has made
    // room.
    for (const Case& step : {Case{0, {0}, "the hero cannot be taken out"},
                             {2, {0}, "slot 2 shares the hero's talent"},
                             {6, {0}, "slot 6 is empty"},
                             {1, {0, 1}, "the archer joins"},
                             {3, {0, 1, 3}, "the iron wolf joins"},
                             {4, {0, 1, 3}, "the limit is three"},
                             {1, {0, 3}, "a second tap takes the archer out"},
                             {4, {0, 3, 4}, "now there is room"}}) {
        screen->OnSlotClicked(step.slot);
        EXPECT_EQ(screen->SelectedSlots(), step.selected) << step.why;
    }
    // Slot 4 was tapped last, so the details show it, under the name 存档 5 because names count from
    // one.
    EXPECT_EQ(Label(screen->confirmLabel), "开始挑战 (3人)");
    EXPECT_EQ(Label(screen->detailNameText), "存档 5");
    EXPECT_EQ(Label(screen->detailLevelText), "等级: Lv.6");

    screen->OnConfirmClick();
    StepSeconds(0.5f);
    // The slots come back in the order they were chosen, in a single call, and closing after a
    // confirmation must not count as a cancel.
    EXPECT_EQ(confirmed, (std::vector<std::vector<int>>{{0, 3, 4}}));
    EXPECT_EQ(cancels, 0);
}

TEST_F(TeamSelectCanvasTest, ADamagedSlotCannotBeChosenNorBlockItsTalentAndTheRestStayOpen)
{
    Files::Write(SnapshotOf(5), "{not json");
    WriteSlot(6, 3, WolfTalentType::Wind);
    const Ref<TeamSelectCanvas> screen = Open(4);

    const Ref<TeamSlotItemUI> damaged = Card(screen, 5);
    ASSERT_TRUE(damaged);
    EXPECT_FALSE(damaged->button->IsInteractable());
    EXPECT_EQ(Label(damaged->statusText), "<color=#666666>无数据</color>");
    // The tap on the damaged slot must change nothing, and the one after it must still work.
    screen->OnSlotClicked(5);
    screen->OnSlotClicked(6);
    EXPECT_EQ(screen->SelectedSlots(), (std::vector<int>{0, 6}));
    EXPECT_TRUE(Card(screen, 6)->button->IsInteractable());
}

TEST_F(TeamSelectCanvasTest, AChosenImportShowsNoDeleteButtonAndAPreviewEquipsNothingForReal)
{
    // Writes slot 1 again, now with the sword, because the setup left it unarmed.
    WriteSlot(1, 9, WolfTalentType::Archer, /*armed=*/true);
    Import("00000001", "<b>甲</b>", WolfTalentType::Wind);
    const Ref<TeamSelectCanvas> screen = Open(4);
    const Ref<TeamSlotItemUI> imported = Card(screen, -1);
    ASSERT_TRUE(imported);
    EXPECT_TRUE(imported->deleteButton->GetNode()->IsActiveSelf());
    // The name comes escaped inside the status colour, so its own bold tag shows as plain text.
    EXPECT_EQ(Label(imported->statusText), "<color=#00BFFF>" + RichText::Escape("<b>甲</b>") + "</color>");
    screen->OnSlotClicked(-1);
    EXPECT_FALSE(imported->deleteButton->GetNode()->IsActiveSelf()) << "a chosen import cannot be deleted";
    EXPECT_EQ(Label(imported->statusText), "<color=#00FF00>已选择</color>");
    screen->OnSlotClicked(-1);
    EXPECT_TRUE(imported->deleteButton->GetNode()->IsActiveSelf());

    // The companion's gear lies in its slots for the look, but nobody equipped it: no quest hears of it.
    const int equipped = CountLogged("已装备 ");
    // The number of equip messages was taken just before this tap. Comparing counts lets earlier
    // equips, such as those made while writing the slot, stand in the log.
    screen->OnSlotClicked(1);
    ASSERT_TRUE(screen->equipmentPreview && screen->equipmentPreview->GetNode()->IsActiveSelf());
    // The preview holds its inventory by a more general type, and only a HeroInventory can be
    // asked what a hero slot wears.
    const auto shown = std::dynamic_pointer_cast<HeroInventory>(screen->equipmentPreview->inventory);
    ASSERT_TRUE(shown);
    const ItemPtr sword = shown->GetEquippedItem(HeroSlotType::LeftHand);
    ASSERT_TRUE(sword && sword->data);
    EXPECT_EQ(sword->data->itemName, "FixSword");
    EXPECT_EQ(CountLogged("已装备 "), equipped);
}

TEST_F(TeamSelectCanvasTest, EveryCloseButAConfirmationCancelsOnce)
{
    // The first close uses the cancel handler and the second the Escape key. The count must grow
    // by exactly one each time.
    Open(4)->OnCancelClick();
    StepSeconds(0.5f);
    EXPECT_EQ(cancels, 1);
    Open(4);
    PressKey(Key::Escape);
    StepSeconds(0.5f);
    EXPECT_EQ(cancels, 2);
    EXPECT_TRUE(confirmed.empty());
}

TEST_F(TeamSelectCanvasTest, DeletingAnImportKeepsTheSameCharactersChosen)
{
    Import("00000001", "甲", WolfTalentType::Wind);
    Import("00000002", "乙", WolfTalentType::Fat);
    Import("00000003", "丙", WolfTalentType::Speed);
    const Ref<TeamSelectCanvas> screen = Open(4);
    // The imports sit at -1, -2 and -3 in the order they were added, so this chooses 丙 first and
    // then 乙.
    screen->OnSlotClicked(-3);
    screen->OnSlotClicked(-2);
    EXPECT_EQ(screen->SelectedSlots(), (std::vector<int>{0, -3, -2}));

    // 甲 goes: 乙 and 丙 move up to -1 and -2, and stay chosen.
    screen->OnDeleteDimensionCharacter(-1);
    // Each chosen index moves up by one and keeps its place in the list: -3 becomes -2 and -2
    // becomes -1. Left as they were, -2 would now mean 丙 and -3 nobody.
    EXPECT_EQ(screen->SelectedSlots(), (std::vector<int>{0, -2, -1}));
    const auto& characters = DimensionCharacterManager::Instance()->Characters;
    ASSERT_EQ(characters.size(), 2u);
    EXPECT_EQ(characters[0].accountName, "乙");

    // A chosen one that goes leaves the team.
    screen->OnDeleteDimensionCharacter(-2);
    // This time -2 is 丙, which was chosen and drops out. 乙 stands before it at -1 and does not
    // move.
    EXPECT_EQ(screen->SelectedSlots(), (std::vector<int>{0, -1}));
}

TEST_F(TeamSelectCanvasTest, ImportAsksForTextAndShowsTheManagersRefusal)
{
    const Ref<TeamSelectCanvas> screen = Open(4);
    screen->OnImportClick();
    ASSERT_TRUE(screen->importField);
    // Blank text counts as no text and gets a request for data, not a refusal.
    screen->importField->SetText("   ");
    screen->OnImportConfirmClick();
    EXPECT_TRUE(WasLogged("请输入数据"));
    screen->importField->SetText("这不是角色码");
    screen->OnImportConfirmClick();
    EXPECT_TRUE(screen->importPanel->IsActiveSelf()) << "a refused code keeps the panel open";
    EXPECT_TRUE(DimensionCharacterManager::Instance()->Characters.empty());

    // A refusal that repeats a name from the code shows it as text.
    const std::string password = sdk::ServiceSettings::Text(DimensionCharacterManager::PASSWORD_SETTING);
    // The code is sealed with the right password, so it opens and the refusal comes from the item
    // check, the one that quotes a name.
    screen->importField->SetText(
        CharacterCode::Seal(R"({"id":"1","equipmentData":{"items":[{"itemName":"<color=red>牙</color>"}]}})", password)
            .code);
    screen->OnImportConfirmClick();
    ExpectError("[DimensionCharacter] 导入失败: 未知物品");
    // The message on screen must carry the name escaped, or a crafted item name could colour the
    // text.
    EXPECT_TRUE(WasLogged("ShowMsg: " + RichText::Escape("导入失败: 未知物品“<color=red>牙</color>”")));
    EXPECT_TRUE(DimensionCharacterManager::Instance()->Characters.empty());
}

TEST_F(TeamSelectCanvasTest, AHugePasteIsCutJustPastTheLargestCodeAndRefusedQuickly)
{
    const Ref<TeamSelectCanvas> screen = Open(4);
    ASSERT_TRUE(screen->importField);
    Clipboard::SetText(std::string(3 * CharacterCode::MaxCodeSize, 'A'));
    const auto start = std::chrono::steady_clock::now();
    // The test never fills the field itself: opening the panel has to bring in the clipboard text.
    screen->OnImportClick();
    Step();
    screen->OnImportConfirmClick();
    Step();
    const auto took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // One character past the limit is enough for the length check to refuse the text. Cut at
    // exactly the limit, the paste would pass that check as a code of allowed size.
    EXPECT_EQ(screen->importField->GetText().size(), CharacterCode::MaxCodeSize + 1);
    ExpectError("导入失败: 角色码过长");
    EXPECT_LT(took, 5.0) << "three megabytes of paste took " << took << " s";
    EXPECT_TRUE(DimensionCharacterManager::Instance()->Characters.empty());
}

} // namespace
} // namespace ringpath::game
