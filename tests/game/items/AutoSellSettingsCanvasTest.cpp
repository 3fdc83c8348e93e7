/*
 * Opens the auto-sell settings screen for a hero and works it by pointer: read the rows, click the
 * marks, reset, confirm. The hero made in SetUp owns the settings and the canvas writes clicks
 * into them, so the tests compare what the rows show with what hero->autoSellSettings holds. Show
 * lets time pass after opening before Screen() and its rows are read. Clicks are sent to scene
 * nodes through PointerDispatcher, so the wiring of the buttons is covered along with the
 * handlers.
 */
#include "game/items/screens/AutoSellSettingsCanvas.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "game/hero/Hero.h"
#include "game/items/AutoSellSettings.h"
#include "game/items/screens/AutoSellFilterItem.h"
#include "game/items/screens/TriStateToggle.h"
#include "game/presentation/ScreenFixture.h"

namespace ringpath::game {
namespace {

using State = AutoSellFilterState;
using testing::ElementsAre;

class AutoSellSettingsCanvasTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The canvas is handed no hero when it opens, yet the clicks in the tests end up in this
        // hero's settings.
        hero = Node::Create("狼")->Add<Hero>();
    }

    void Show(Action onClose = nullptr)
    {
        AutoSellSettingsCanvas::Show(onClose);
        Step();
        StepSeconds(0.3f);
    }

    // Looked up again on every call. A closed canvas is still found, which lets the last test ask
    // IsOpen() after Confirm.
    static Ref<AutoSellSettingsCanvas> Screen() { return BaseCanvas::Loaded<AutoSellSettingsCanvas>(); }
    static std::vector<std::string> Labels(const std::vector<Ref<AutoSellFilterItem>>& rows)
    {
        std::vector<std::string> labels;
        for (const Ref<AutoSellFilterItem>& row : rows)
            labels.push_back(row->labelText->GetText());
        return labels;
    }
    static std::vector<State> States(const std::vector<Ref<AutoSellFilterItem>>& rows)
    {
        std::vector<State> states;
        for (const Ref<AutoSellFilterItem>& row : rows)
            states.push_back(row->State());
        return states;
    }

    Ref<Hero> hero;
};

TEST_F(AutoSellSettingsCanvasTest, ItHasARowForEachQualityButMythicEachTypeAndEachBaseSlot)
{
    Show();
    ASSERT_TRUE(Screen());
    EXPECT_THAT(Labels(Screen()->QualityItems()), ElementsAre("普通", "优秀", "精良", "稀有", "史诗", "卓越", "传说"));
    EXPECT_THAT(Labels(Screen()->ItemTypeItems()), ElementsAre("资源", "材料", "装备", "消耗品"));
    // One row stands for a family of slots: 戒指 also covers Ring3, as the next test shows by
    // clicking it.
    EXPECT_THAT(Labels(Screen()->SlotItems()),
                ElementsAre("左手", "右手", "头部", "身体", "腿部", "手套", "背包", "戒指", "弹药", "符文"));
    EXPECT_THAT(States(Screen()->ItemTypeItems()),
                ElementsAre(State::Exclude, State::Exclude, State::None, State::Exclude));
    EXPECT_EQ(Screen()->descriptionText->GetText(), AutoSellSettingsCanvas::Description);

    // The close gets its 0.3 seconds before the second Show, so the rows are counted on a canvas
    // that was really closed and opened again.
    Screen()->Close(false);
    StepSeconds(0.3f);
    Show();
    EXPECT_EQ(Screen()->QualityItems().size(), 7u) << "a second showing makes no more rows";
}

TEST_F(AutoSellSettingsCanvasTest, ClicksStepAMarkThroughItsThreeStatesIntoTheSettings)
{
    Show();
    const Ref<AutoSellFilterItem> excellent = Screen()->QualityItems()[1];
    std::vector<State> written;
    // The quality starts at None, so three clicks give Include, Exclude and None again. Reading
    // the hero's settings after each click shows that a mark is written at once, without Confirm.
    for (int click = 0; click < 3; ++click) {
        PointerDispatcher::Click(excellent->toggle->GetNode());
        written.push_back(hero->autoSellSettings->GetQualityState(BlueprintQuality::Excellent));
    }
    EXPECT_THAT(written, ElementsAre(State::Include, State::Exclude, State::None));

    // Counted from zero, row 7 is 戒指. The state is read back through Ring3, which shares the mark
    // of its base slot.
    PointerDispatcher::Click(Screen()->SlotItems()[7]->toggle->GetNode());
    EXPECT_EQ(hero->autoSellSettings->GetSlotState(HeroSlotType::Ring3), State::Include);
    PointerDispatcher::Click(Screen()->ItemTypeItems()[0]->toggle->GetNode());
    EXPECT_EQ(hero->autoSellSettings->GetItemTypeState(ItemType::资源), State::None) << "Exclude steps on to None";
}

TEST_F(AutoSellSettingsCanvasTest, ResetGivesFreshDefaultsAndConfirmCloses)
{
    // Both marks differ from the defaults and are set before Show, so the opened rows have
    // something to load and Reset has something to undo.
    hero->autoSellSettings->SetQualityState(BlueprintQuality::Rare, State::Include);
    hero->autoSellSettings->SetItemTypeState(ItemType::材料, State::None);
    bool closed = false;
    Show(Action::Unowned([&] { closed = true; }));
    EXPECT_EQ(Screen()->QualityItems()[3]->State(), State::Include) << "it shows the hero's settings";
    // Kept only to compare addresses. Reset gives the hero a new settings object, so code must go
    // through the hero and not hold on to a pointer across a reset.
    const AutoSellSettings* before = hero->autoSellSettings.get();

    PointerDispatcher::Click(Screen()->GetNode()->Find("root/Frame/Body/Answers/Reset"));
    EXPECT_NE(hero->autoSellSettings.get(), before);
    EXPECT_EQ(hero->autoSellSettings->GetQualityState(BlueprintQuality::Rare), State::None);
    // The rows must follow the new object as well; otherwise they would still show Include on row
    // 3 while the hero holds None.
    EXPECT_THAT(States(Screen()->QualityItems()), testing::Each(State::None));
    EXPECT_THAT(States(Screen()->SlotItems()), testing::Each(State::None));
    EXPECT_THAT(States(Screen()->ItemTypeItems()),
                ElementsAre(State::Exclude, State::Exclude, State::None, State::Exclude));

    PointerDispatcher::Click(Screen()->GetNode()->Find("root/Frame/Body/Answers/Confirm"));
    StepSeconds(0.3f);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Screen()->IsOpen());
}

} // namespace
} // namespace ringpath::game
