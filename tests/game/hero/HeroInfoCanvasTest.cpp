/*
 * Drives the hero information screen against the level system: raising a level, choosing one of
 * the offered options, refreshing the offers and paying for a reset. Some steps tap buttons, while
 * others call the screen's handlers or the level system directly to reach cases that a tap
 * wouldn't. Experience and levels are set up before the screen is opened, and after each action
 * both the screen and the level system are read, so that the two can't drift apart unnoticed.
 */
#include "game/hero/screens/HeroInfoCanvas.h"

#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/controls/Button.h"
#include "game/combat/Body.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/screens/LevelUpOptionUI.h"
#include "game/items/Inventory.h"
#include "game/items/ItemFixture.h"
#include "game/presentation/screens/ConfirmCanvas.h"

namespace ringpath::game {
namespace {

using enum LevelUpOptionType;

class HeroInfoCanvasTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        HeroLevelSystem::AutoCreate();
        Step();
    }

    // Dereferences the instance, which exists because SetUp creates it before each test.
    static HeroLevelSystem& Levels() { return *HeroLevelSystem::Instance(); }

    Ref<HeroInfoCanvas> Open()
    {
        HeroInfoCanvas::Show();
        Step(30);
        const Ref<HeroInfoCanvas> screen = HeroInfoCanvas::Singleton();
        EXPECT_TRUE(screen && screen->IsOpen());
        return screen;
    }

    void Tap(const Ref<Node>& node)
    {
        PointerDispatcher::Click(node);
        Step(3);
    }

    static std::string Title(const Ref<HeroInfoCanvas>& screen, int card)
    {
        return std::string(screen->optionUIs[static_cast<std::size_t>(card)]->titleText->GetText());
    }
};

TEST_F(HeroInfoCanvasTest, ALevelRaisedWithoutAPickKeepsItsOffersUntilOneIsConfirmed)
{
    Levels().AddExp(250);
    Ref<HeroInfoCanvas> screen = Open();
    EXPECT_EQ(screen->levelText->GetText(), "Lv:1");
    EXPECT_EQ(screen->expText->GetText(), "250 / 100");
    EXPECT_TRUE(screen->levelUpButtonObj->IsActive());
    EXPECT_FALSE(screen->levelUpPanel->IsActive());

    Tap(screen->levelUpButton->GetNode());
    EXPECT_EQ(Levels().Level, 2);
    ASSERT_TRUE(screen->levelUpPanel->IsActive());
    // The text is UTF-8, where each of these characters takes three bytes, so six bytes are the
    // two that name the attribute.
    EXPECT_EQ(Title(screen, 0).substr(0, 6), "攻击");
    EXPECT_EQ(Title(screen, 1).substr(0, 6), "防御");
    EXPECT_FALSE(screen->confirmButtonObj->IsActive());
    EXPECT_FALSE(screen->refreshButtonObj->IsActive()) << "no refresh below level 4";
    // Kept as a copy, so the offers can be compared after the screen has been closed and opened
    // again.
    const std::vector<LevelUpOption> offered = screen->CurrentOptions();

    screen->Close(false);
    Step(30);
    screen = Open();
    EXPECT_TRUE(screen->levelUpPanel->IsActive()) << "the owed offers come back";
    EXPECT_EQ(screen->CurrentOptions(), offered);
    EXPECT_FALSE(screen->levelUpButtonObj->IsActive());
    // The level-up button is hidden by now, so the handler is called directly: it must refuse by
    // itself, although 150 experience is still in hand.
    screen->OnLevelUpClick();
    EXPECT_EQ(Levels().Level, 2) << "no second level while one is owed";

    screen->OnConfirmClick();
    EXPECT_EQ(Levels().GetLevelChoice(2), std::nullopt) << "nothing selected, nothing applied";
    Tap(screen->optionUIs[0]->GetNode());
    // The second tap moves the selection instead of adding to it, so the mark leaves the first
    // card and the confirmation applies defence.
    Tap(screen->optionUIs[1]->GetNode());
    EXPECT_EQ(screen->SelectedIndex(), 1);
    EXPECT_TRUE(screen->optionUIs[1]->selectedMark->IsActive());
    EXPECT_FALSE(screen->optionUIs[0]->selectedMark->IsActive());
    Tap(screen->confirmButton->GetNode());
    EXPECT_EQ(Levels().GetLevelChoice(2), Defense);
    EXPECT_FALSE(screen->levelUpPanel->IsActive());
    // The first level took 100 of the 250, and the next one needs 200, so 150 doesn't bring the
    // button back.
    EXPECT_FALSE(screen->levelUpButtonObj->IsActive()) << "150 of 200";
}

TEST_F(HeroInfoCanvasTest, TheRefreshButtonCountsAdRefreshesThenFreeOnes)
{
    // Climbs from level 1 to 4 and applies an option each time, so no choice is owed when the
    // screen makes the next climb to 5.
    for (int level = 1; level < 4; ++level) {
        Levels().AddExp(Levels().ExpRequired());
        ASSERT_TRUE(Levels().TryLevelUp());
        Levels().ApplyLevelUpOption({Attack, LevelUpQuality::Blue});
    }
    Levels().AddExp(Levels().ExpRequired());
    const Ref<HeroInfoCanvas> screen = Open();
    Tap(screen->levelUpButton->GetNode());
    ASSERT_EQ(Levels().Level, 5);
    struct Row {
        const char* text;
        bool adIcon, usable;
    };
    // The row index is the number of refreshes already used: two with the ad icon, three free
    // ones, then a disabled button.
    const Row rows[] = {{"刷新 (2/2)", true, true},      {"刷新 (1/2)", true, true},
                        {"免费刷新 (3/3)", false, true}, {"免费刷新 (2/3)", false, true},
                        {"免费刷新 (1/3)", false, true}, {"次数已用完", false, false}};
    for (int used = 0; used < 6; ++used) {
        SCOPED_TRACE(used);
        EXPECT_TRUE(screen->refreshButtonObj->IsActive());
        EXPECT_EQ(screen->refreshButtonText->GetText(), rows[used].text);
        EXPECT_EQ(screen->refreshAdIcon->IsActive(), rows[used].adIcon);
        EXPECT_EQ(screen->refreshButton->IsInteractable(), rows[used].usable);
        // The first two refreshes are made in the level system and the screen is told to redraw,
        // so no ad is involved. The later ones go through the button's handler, the last with none
        // left to use.
        if (used >= 2) {
            screen->OnRefreshClick();
        } else {
            Levels().RefreshLevelUpOptions();
            screen->Refresh();
        }
        // Asking the level system again must return the offers on display, so generating them
        // doesn't roll new ones.
        EXPECT_EQ(screen->CurrentOptions(), Levels().GenerateLevelUpOptions());
    }
}

TEST_F(HeroInfoCanvasTest, AResetIsAskedForWhenItCanBePaidAndToldHowItWent)
{
    const Ref<Node> node = Spawn("{}");
    const Ref<Hero> hero = node->Add<Hero>()->Init(node->Add<Body>());
    Levels().AddExp(300);
    ASSERT_TRUE(Levels().TryLevelUp());
    Levels().ApplyLevelUpOption({Attack, LevelUpQuality::Blue});
    hero->backpack->AddItem(Make("钱币", 9000));
    const Ref<HeroInfoCanvas> screen = Open();

    Tap(screen->resetButton->GetNode());
    // 9000 is short of 10000, so the screen logs the shortage and the level stays at 2.
    EXPECT_TRUE(WasLogged("钱币不足！需要 10000，当前拥有 9000"));
    EXPECT_EQ(Levels().Level, 2);

    // 9000 + 1000 is exactly the price, which must be enough.
    hero->backpack->AddItem(Make("钱币", 1000));
    Tap(screen->resetButton->GetNode());
    Step(30);
    const Ref<ConfirmCanvas> question = BaseCanvas::Loaded<ConfirmCanvas>();
    ASSERT_TRUE(question && question->IsOpen());
    question->OnConfirmClick();
    Step(3);
    // The whole 300 comes back, including the 100 that the level had used up.
    EXPECT_TRUE(WasLogged("重置成功！返还 300 经验"));
    EXPECT_EQ(Levels().Level, 1);
    EXPECT_EQ(hero->backpack->CountItem(Def("钱币")), 0);
    EXPECT_EQ(screen->levelText->GetText(), "Lv:1");
}

} // namespace
} // namespace ringpath::game
