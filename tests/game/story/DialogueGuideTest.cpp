/*
 * Opens guide steps and whole lessons in the base and on the map, and checks where the mask's hole
 * and the dialogue box stand in screen pixels and what a tap sets off. GuideFixture opens a step,
 * reads the geometry and counts the steps that end; one fixture built on it furnishes a base, the
 * other starts the first expedition. Targets go by name, which DialogueGuideTargets turns into a
 * control and DialogueCanvas into a block of the map. The hole takes time to reach its size and
 * early taps are ignored, so game time has to be stepped before measuring or tapping.
 */
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldView.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/base/BaseFixture.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/base/screens/BuildSceneCanvas.h"
#include "game/base/screens/bench/BenchPanel.h"
#include "game/base/screens/bench/CampfireCanvas.h"
#include "game/base/screens/bench/CraftBenchCanvas.h"
#include "game/base/screens/bench/FuelSlotUI.h"
#include "game/base/screens/build/BuildBenchCanvas.h"
#include "game/base/screens/build/BuildBenchUnit.h"
#include "game/base/unlock/BuildUnlockSystem.h"
#include "game/combat/Body.h"
#include "game/combat/screens/HealthUI.h"
#include "game/combat/screens/SpeedUI.h"
#include "game/config/DataManager.h"
#include "game/config/LocalizationManager.h"
#include "game/exploration/blocks/ItemBox.h"
#include "game/exploration/blocks/ResourcePoint.h"
#include "game/exploration/blocks/SubMapEntry.h"
#include "game/exploration/blocks/screens/SubMapEntryCanvas.h"
#include "game/exploration/camp/EnemyCamp.h"
#include "game/exploration/camp/screens/EvacPointCanvas.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/Loop.h"
#include "game/exploration/map/MapController.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/PlayerController.h"
#include "game/hero/screens/HeroInfoCanvas.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/InventoryPanel.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/items/screens/UIItemSlotMono.h"
#include "game/presentation/widgets/HollowMaskImage.h"
#include "game/presentation/widgets/SlicedFilledImage.h"
#include "game/startup/LaunchedGame.h"
#include "game/story/dialogue/DialogueSystem.h"
#include "game/story/screens/dialogue/DialogueCanvas.h"
#include "game/story/screens/dialogue/DialogueGuideTargets.h"
#include "game/story/tutorial/TutorialSystem.h"
#include "support/Figure.h"

namespace ringpath::game {
namespace {

using Type = HighlightTargetType;

/// The guide's screen as the player sees it: its hole and box in screen pixels, the steps that the test opens on it,
/// and taps.
class GuideFixture : public BaseFixture {
protected:
    static Ref<DialogueCanvas> Screen() { return DialogueCanvas::Singleton(); }

    /// Opens a guide step on the target and lets its hole grow to its full size.
    void Guide(Type type, std::string name, bool anywhere = false, std::string text = "点这里。")
    {
        // The callback counts in ended, which tells a finished step from one that was replaced or
        // closed. With anywhere set, a tap outside the hole ends the step too.
        DialogueCanvas::UpdateHighlightGuide(std::move(text), "老狼", type, std::move(name), {200, 280},
                                             Callback<void()>::Unowned([this] { ++ended; }), anywhere);
        // Half a second outlasts both the quarter second of the hole's intro and the third of a
        // second in which taps are ignored, so a caller may measure and tap right away.
        StepSeconds(0.5f);
    }

    /// The hole in screen pixels.
    static Rect Hole()
    {
        // The mask keeps its hole as a centre and a size in its own units. Half the size is taken
        // off to get the lower left corner, so a hole of 200 by 100 around (0, 0) starts at (-100,
        // -50), and the transform then turns the rectangle into pixels.
        const HollowMaskImage& mask = *Screen()->hollowMask;
        const Vector2 size = mask.HollowSize();
        return mask.GetRectTransform()->ToScreen().Bounds(
            {mask.HollowCenter().x - size.x / 2, mask.HollowCenter().y - size.y / 2, size.x, size.y});
    }
    static Rect Box() { return Screen()->dialogueBox->ScreenRect(); }
    static bool MaskShown() { return Screen()->hollowMask->GetNode()->IsActive(); }

    /// The hole frames the control with a margin all round, and the box leaves the control free.
    static void ExpectFramed(const Rect& control, const std::string& name)
    {
        // The centres may differ by one pixel. The size has to exceed the control's by more than 0
        // and less than 100 pixels in each direction, so a control 150 wide needs a hole between
        // 150 and 250 wide.
        const Rect hole = Hole();
        EXPECT_TRUE(MaskShown()) << name;
        EXPECT_NEAR(hole.Center().x, control.Center().x, 1) << name;
        EXPECT_NEAR(hole.Center().y, control.Center().y, 1) << name;
        EXPECT_GT(hole.width, control.width) << name;
        EXPECT_GT(hole.height, control.height) << name;
        EXPECT_LT(hole.width, control.width + 100) << name << ": the margin, not more";
        EXPECT_TRUE(Box().Intersection(control).IsEmpty()) << name << ": the box covers its target";
    }
    // The control is looked up after the step has settled, so its rectangle and the hole are
    // measured in the same frame. The fatal check leaves only this helper; the calling test goes
    // on.
    void ExpectFramesControl(Type type, const std::string& name)
    {
        Guide(type, name);
        const Ref<RectTransform> control = DialogueGuideTargets::FindControl(name);
        ASSERT_TRUE(control) << name;
        ExpectFramed(control->ScreenRect(), name);
    }

    // Null both for a screen that was never loaded and for one that is loaded but closed, so the
    // result also answers whether the screen is open.
    template <class T>
    static Ref<T> OpenOne()
    {
        const Ref<T> screen = BaseCanvas::Loaded<T>();
        return screen && screen->IsOpen() ? screen : nullptr;
    }

    // Counts over the whole test: opening another step doesn't set it back.
    int ended = 0;
};

/// The real base of a new game with the benches of the first chapter built and the materials of their first
/// recipes in the backpack, and a guide that counts how often its steps end.
class DialogueGuideTest : public GuideFixture {
protected:
    void SetUp() override
    {
        GuideFixture::SetUp();
        DataManager::Init();
        LocalizationManager::Init();
        CraftingManager::AutoCreate();
        BuildUnlockSystem::AutoCreate();
        HeroLevelSystem::AutoCreate();
        EnterBase();
        // Only missing buildings are made, so one that a new game already has isn't built twice.
        for (const char* building : {"工作台", "篝火"})
            if (!Builds()->HasBuild(building))
                Builds()->CreateBuild(building, Grid()->FindEmptyGlobalSlotIndex(), 1);
        Step(2);
        // Emptied first, so that the backpack holds exactly five and two of these items whatever a
        // new game starts with.
        Backpack().Clear();
        Give("木材", 5);
        Give("鹿肉", 2);
        // The guide shows only while a tutorial is current, and the base keeps its buttons out for it: this one
        // opens with a dialogue, which each guide step of the test takes the place of. It comes after the base, so
        // that the chain of a new game's first lessons stays out of the way.
        TutorialSystem::AutoCreate();
        Step();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // current tutorial.
        ASSERT_TRUE(TutorialSystem::Instance()->TryStartTutorial("tutorial_10_buildings"));
        Step(2);
    }

    static Inventory& Backpack() { return *Hero::SceneHero()->backpack; }
    static void Give(std::string_view name, int quantity)
    {
        Backpack().AddItem(std::make_shared<ItemInstance>(PrefabManager::GetItemData(name), quantity));
    }

    // An id that isn't in the list selects nothing and reports nothing; it shows only in a later
    // expectation.
    void Select(BenchPanel& panel, std::string_view id)
    {
        for (const BenchEntry& entry : panel.Entries())
            if (entry.ID() == id)
                panel.OnEntrySelected(entry);
        Step();
    }

    // The building has to stand already. The second of game time lets its screen open and settle
    // before anything is measured.
    void OpenBuilding(std::string_view name)
    {
        Builds()->GetBuild(name)->Interact(nullptr);
        StepSeconds(1);
    }
};

TEST(DialogueGuideHintTest, TheHintStandsAboveTheHoleUnlessTheTopIsNearAndNeverLeavesTheSides)
{
    // A parent of 1080 x 1920 around its centre; a hint 180 units wide gives q = 100.
    const Vector2 parent{1080, 1920};
    // The hint's centre lies half the hole's height plus 40 away from the hole's centre, so 50 +
    // 40 = 90 in the middle. Near the top, 850 + 90 = 940 comes too close to the edge at 960, and
    // the hint goes below instead, to 850 - 90 = 760.
    struct Case {
        const char* where;
        Vector2 center, size, hint;
    };
    // Sideways the parent reaches from -540 to 540, and the hint's centre keeps q + 20 = 120 away
    // from either side: a hole at -530 gets its hint at -420, one at 530 at 420. The tall hole
    // gives 940 + 40 = 980, outside both above and below, so the first choice stands.
    for (const Case& each : {
             Case{"in the middle", {0, 0}, {200, 100}, {0, 90}},
             Case{"near the top", {0, 850}, {200, 100}, {0, 760}},
             Case{"at the left edge", {-530, 0}, {200, 100}, {100 - 540 + 20, 90}},
             Case{"at the right edge", {530, 0}, {200, 100}, {540 - 100 - 20, 90}},
             // Too tall for either side: above after all.
             Case{"filling the height", {0, 0}, {200, 1880}, {0, 980}},
         }) {
        const Vector2 at = DialogueGuideTargets::HintPosition(each.center, each.size, parent, 180);
        EXPECT_FLOAT_EQ(at.x, each.hint.x) << each.where;
        EXPECT_FLOAT_EQ(at.y, each.hint.y) << each.where;
    }
}

TEST(DialogueGuideHintTest, TheHoleShrinksFromOneAndAHalfToItsSizeInAQuarterSecond)
{
    EXPECT_FLOAT_EQ(DialogueGuideTargets::IntroScale(0), 1.5f);
    // Half the time is half the way from 1.5 to 1, so 1.5 - 0.5 * 0.5 = 1.25. Beyond a quarter
    // second the scale stays at 1, as the 3 seconds below show.
    EXPECT_FLOAT_EQ(DialogueGuideTargets::IntroScale(0.125f), 1.25f) << "smooth step is half way at half time";
    EXPECT_FLOAT_EQ(DialogueGuideTargets::IntroScale(0.25f), 1);
    EXPECT_FLOAT_EQ(DialogueGuideTargets::IntroScale(3), 1);
    EXPECT_EQ(DialogueGuideTargets::DisplayName("ItemBox"), "宝箱");
    // A target without a display name of its own comes back unchanged.
    EXPECT_EQ(DialogueGuideTargets::DisplayName("PortalMapUnit_云杉原野"), "PortalMapUnit_云杉原野");
}

TEST_F(DialogueGuideTest, TheHoleFramesEachControlOfTheBaseAndItsScreens)
{
    for (const char* name : {"BackpackButton", "HeroButton"})
        ExpectFramesControl(Type::UI, name);

    // SetUp doesn't create this building, so a new game's base has to contain it from the start.
    OpenBuilding("建筑台");
    ExpectFramesControl(Type::UI, "BuildUnit_仓库");
    // The row is toggled before its build button is asked for, and two frames pass for the new
    // layout.
    DialogueGuideTargets::FindControl("BuildUnit_仓库")->GetNode()->Get<BuildBenchUnit>()->Toggle();
    Step(2);
    ExpectFramesControl(Type::UI, "BuildButton_仓库");
    // Closed and given a second, so that the next building isn't opened and measured while this
    // screen is still up.
    OpenOne<BuildBenchCanvas>()->Close(false);
    StepSeconds(1);

    OpenBuilding("工作台");
    ExpectFramesControl(Type::UI, "CraftUnit_木棍");
    // The selection serves the button checks here and also the craft further down, which starts
    // whichever entry is selected.
    Select(*OpenOne<CraftBenchCanvas>()->craftPanel, "木棍");
    for (const char* name : {"CraftButton", "WorkbenchCloseButton"})
        ExpectFramesControl(Type::UI, name);
    EXPECT_NE(DialogueGuideTargets::FindControl("CraftButton")->GetNode()->Name().find("Craft"), std::string::npos)
        << "the craft button, not a recipe row, whose names carry the same word";

    // A craft of the lesson's recipe: the queue while it runs, then the finished product.
    const Ref<CraftBenchCanvas> bench = OpenOne<CraftBenchCanvas>();
    ASSERT_TRUE(bench->TryStart(*bench->craftPanel->SelectedEntry()));
    Step(2);
    ExpectFramesControl(Type::UI, "Queue");
    // One second more than the craft takes, so the product is ready. The queue has to be framed
    // before this, while the craft is still running.
    StepSeconds(CraftBenchCanvas::DefaultCraftTime + 1);
    ExpectFramesControl(Type::UI, "CompletedSlot");
    bench->Close(false);
    StepSeconds(1);

    OpenBuilding("篝火");
    ExpectFramesControl(Type::UI, "CampfireUnit_熟鹿肉");
    Select(*OpenOne<CampfireCanvas>()->campfirePanel, "熟鹿肉");
    for (const char* name : {"CookButton", "AddFuelButton", "CampfireCloseButton"})
        ExpectFramesControl(Type::UI, name);
    // The fuel list is opened directly, since the loop above only frames the button for it and
    // doesn't tap it.
    OpenOne<CampfireCanvas>()->campfirePanel->ShowFuelSelection();
    Step(2);
    ExpectFramesControl(Type::UI, "FuelSlot");
}

TEST_F(DialogueGuideTest, DuringALessonTheFuelListGivesWayToTheDishBeneathItOnceAFuelIsChosen)
{
    OpenBuilding("篝火");
    BenchPanel& panel = *OpenOne<CampfireCanvas>()->campfirePanel;
    panel.ShowFuelSelection();
    Step(2);
    ASSERT_TRUE(panel.fuelSelectionPanel->IsActiveSelf());
    // The slot is clicked through its own handler, so choosing the fuel doesn't depend on a guide
    // step or on where the slot lies.
    DialogueGuideTargets::FindControl("FuelSlot")->GetNode()->Get<FuelSlotUI>()->OnLeftClick();
    Step(2);
    EXPECT_FALSE(panel.fuelSelectionPanel->IsActiveSelf());
    // The fuel has to arrive in the campfire's queue; a list that merely closed would not be
    // enough.
    EXPECT_FLOAT_EQ(CraftingManager::Instance()->GetQueue(CraftingStationType::Campfire)->FuelRemaining(), 10);
    ExpectFramesControl(Type::UI, "CampfireUnit_熟鹿肉");
    Tap(Hole().Center());
    ASSERT_TRUE(panel.SelectedEntry());
    EXPECT_EQ(panel.SelectedEntry()->ID(), "熟鹿肉") << "the tap in the hole reaches the dish, not the list";
}

TEST_F(DialogueGuideTest, TheHoleFramesTheBackpacksItemItsActionAndTheQuickbar)
{
    // SetUp gives no stick, and without one in the backpack the last name below would have nothing
    // to find.
    Give("木棍", 1);
    BuildSceneCanvas::Instance()->OnBackpackButtonClick();
    StepSeconds(1);
    for (const char* name : {"BackpackSlots", "EquipmentSlots", "QuickbarSlots", "BackpackItem_木棍"})
        ExpectFramesControl(Type::UI, name);

    // A tap in the hole opens the item's actions, as a tap on the item does.
    Tap(Hole().Center());
    StepSeconds(0.5f);
    // Four steps were opened and the first three were replaced without a tap, so only the tapped
    // one counts.
    EXPECT_EQ(ended, 1);
    ExpectFramesControl(Type::UI, "ActionButton_装备");
}

TEST_F(DialogueGuideTest, TheHoleFramesTheHerosLevelUpButton)
{
    HeroLevelSystem& levels = *HeroLevelSystem::Instance();
    // Adds just what the next level costs, so that a level-up is on offer when the hero's screen
    // opens.
    levels.AddExp(levels.ExpRequired());
    BuildSceneCanvas::Instance()->OnHeroButtonClick();
    StepSeconds(1);
    ExpectFramesControl(Type::UI, "LevelUpButton");
    EXPECT_TRUE(WasLogged("找到升级按钮: 升级"));
}

TEST_F(DialogueGuideTest, TheHoleFramesTheLeaveButtonsOfTheEvacuationAndOfASubMapsEntrance)
{
    EvacPointCanvas::Open({.currentFloor = 1, .maxFloor = 6, .mapName = "云杉原野"});
    StepSeconds(1);
    ExpectFramesControl(Type::UI, "离开");
    // The next screen has a button of the same name, so this one has to be gone before the lookup
    // runs again.
    BaseCanvas::Loaded<EvacPointCanvas>()->Close(false);
    StepSeconds(1);

    // The screen is handed to a callback, so it is opened and filled in there. The second stepped
    // afterwards leaves time for a callback that comes on a later frame.
    BaseCanvas::GetSingleton<SubMapEntryCanvas>(
        Callback<void(Ref<SubMapEntryCanvas>)>::Unowned([](Ref<SubMapEntryCanvas> entry) {
            entry->Open(CanvasType::PopUpPanel, false);
            entry->Show({.mapName = "云杉原野_浆果园", .maxDepth = 3, .isTutorialMode = true});
        }));
    StepSeconds(1);
    ExpectFramesControl(Type::UI, "离开");
}

TEST_F(DialogueGuideTest, TheHoleFramesTheNextPageButtonOnceTheCardsFillAPage)
{
    // Buildings that already stand are skipped, and the free slot is looked up anew each time
    // because the building before has taken the last one.
    for (const char* building : {"仓库", "床", "熔炉", "研究台", "维修台", "装备台", "附魔台", "售货机"})
        if (!Builds()->HasBuild(building))
            Builds()->CreateBuild(building, Grid()->FindEmptyGlobalSlotIndex(), 1);
    Step(2);
    // Fatal, so that a larger page shows up here as too few buildings and not further down as a
    // missing button.
    ASSERT_GT(Grid()->BuildingCount(), Grid()->SlotsPerPage());
    ExpectFramesControl(Type::UI, "NextPageButton");
}

TEST_F(DialogueGuideTest, TheHoleFollowsABuildingCardAndATapOpensTheBuildingAndEndsOneStep)
{
    Guide(Type::Building, "工作台");
    const Ref<BuildingCard> card = CardOf("工作台");
    // A card stands in the world and has no screen rectangle of its own to ask for, so the
    // expected centre is its world position projected by the camera.
    const Vector3 onScreen = Camera::Main()->WorldToScreen(card->GetNode()->Position());
    const Rect hole = Hole();
    EXPECT_NEAR(hole.Center().x, onScreen.x, 1);
    EXPECT_NEAR(hole.Center().y, onScreen.y, 1);
    EXPECT_TRUE(Box().Intersection(hole).IsEmpty()) << "the box leaves the card free";

    Tap(hole.Center());
    StepSeconds(1);
    // Exactly one: the tap that opens the building must not count for the guide a second time.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(OpenOne<CraftBenchCanvas>());
    EXPECT_FALSE(Screen()->IsHighlightMode());
}

TEST_F(DialogueGuideTest, TheFirstBuildingsLessonIsPlayedByTappingOnlyInTheHole)
{
    TutorialSystem& tutorials = *TutorialSystem::Instance();
    // Ends the tutorial that SetUp started, to make room for this one.
    tutorials.AbortTutorial();
    Step(2);
    ASSERT_TRUE(tutorials.TryStartTutorial("tutorial_9_first_build"));
    // The bench's card, its warehouse row, and the row's build button.
    for (int step = 0; step < 3; ++step) {
        // A full second covers the opening of a screen, the hole's intro and the time in which
        // taps are ignored. After that the only input is a tap in the hole, which has to bring up
        // the next target by itself.
        StepSeconds(1);
        ASSERT_TRUE(Screen()->IsHighlightMode()) << "step " << step;
        EXPECT_TRUE(Box().Intersection(Hole()).IsEmpty()) << "step " << step;
        Tap(Hole().Center());
    }
    StepSeconds(1);
    EXPECT_TRUE(tutorials.IsCompleted("tutorial_9_first_build"));
    EXPECT_TRUE(Builds()->HasBuild("仓库"));
    // A further lesson may have started by now, which is fine while its screen is open. With no
    // lesson running the condition is false and the check passes.
    EXPECT_FALSE(tutorials.IsInTutorial() && !Screen()->IsOpen()) << "no lesson left without its screen";

    // Back in the base, the quest button that the lesson unlocked is there.
    EnterBase();
    ExpectFramesControl(Type::UI, "QuestButton");
}

TEST_F(DialogueGuideTest, TapsInTheFirstThirdOfASecondAreIgnoredAndALaterOneIsPassedOn)
{
    // Opened without Guide, whose half second would already have used up the time in which taps
    // are ignored.
    DialogueCanvas::ShowWithHighlight("看看你的英雄。", "", Type::UI, "HeroButton", {200, 280},
                                      Callback<void()>::Unowned([this] { ++ended; }));
    Step(3);
    const Vector2 center = DialogueGuideTargets::FindControl("HeroButton")->ScreenRect().Center();
    // Only three frames in, so the tap is swallowed altogether: it neither ends the step nor
    // reaches the button.
    Tap(center);
    EXPECT_EQ(ended, 0) << "within the cooldown";
    EXPECT_FALSE(OpenOne<HeroInfoCanvas>());
    StepSeconds(0.5f);
    EXPECT_EQ(Screen()->speakerText->GetText(), "老狼") << "the speaker when none is given";
    EXPECT_EQ(Screen()->contentText->GetText(), "看看你的英雄。") << "the guide's words, typed out";

    // The same point as before, so only the time that has passed makes the difference.
    Tap(center);
    StepSeconds(1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(OpenOne<HeroInfoCanvas>()) << "the tap reached the button under the mask";
    EXPECT_FALSE(Screen()->IsOpen());
}

TEST_F(DialogueGuideTest, AControlThatAppearsLaterIsFoundAndOneThatNeverDoesClosesTheGuide)
{
    Guide(Type::UI, "LateButton");
    // Either no mask or a hole without width will do while the target is missing.
    EXPECT_FALSE(MaskShown() && Hole().width > 0) << "no hole yet";
    // With the half second inside Guide this makes two seconds: long past the intro, yet short of
    // the five after which the guide gives up.
    StepSeconds(1.5f);
    const Ref<Node> late = Node::Create("LateButton", BuildSceneCanvas::Instance()->GetNode());
    late->Add<RectTransform>()->SetSize({150, 100});
    late->Add<Button>();
    // Few enough frames to catch the hole while it is still shrinking. If the intro had run since
    // the step was opened, the hole would already have its final width and the check for a tenth
    // more would fail.
    Step(9);
    const float early = Hole().width;
    StepSeconds(0.5f);
    EXPECT_GT(early, Hole().width * 1.1f) << "the intro starts from the moment it is found";
    ExpectFramed(late->Get<RectTransform>()->ScreenRect(), "LateButton");

    // A click step whose control or card never turns up would hold every screen: the guide gives up after five
    // seconds.
    TutorialSystem& tutorials = *TutorialSystem::Instance();
    struct Case {
        Type type;
        const char* name;
        const char* warning;
    };
    for (const Case& each : {Case{Type::UI, "NoSuchButton", "找不到UI: NoSuchButton"},
                             {Type::Building, "无名小屋", "找不到建筑: 无名小屋"}}) {
        // The first case ends with the tutorial aborted, so the second has to start it again.
        if (!tutorials.IsInTutorial())
            ASSERT_TRUE(tutorials.TryStartTutorial("tutorial_10_buildings"));
        Step(2);
        Guide(each.type, each.name);
        // Guide has stepped half a second already, so the guide must still be waiting at 4.5
        // seconds and must have given up at 6.
        StepSeconds(4);
        EXPECT_TRUE(Screen()->IsHighlightMode()) << each.name;
        StepSeconds(1.5f);
        EXPECT_FALSE(Screen()->IsHighlightMode()) << each.name;
        EXPECT_FALSE(Screen()->IsOpen()) << each.name;
        EXPECT_TRUE(WasLogged(each.warning));
        EXPECT_FALSE(tutorials.IsInTutorial()) << each.name << ": aborted, so that its trigger can start it again";
    }
    // Giving up isn't finishing. Neither the two guides that closed nor the LateButton step that
    // the first of them replaced may run the callback.
    EXPECT_EQ(ended, 0);

    // A step that any tap ends keeps its continue button instead.
    Guide(Type::UI, "NoSuchButton", /*anywhere=*/true);
    // Past the limit at which a step that needs its target is closed.
    StepSeconds(6);
    EXPECT_TRUE(Screen()->IsHighlightMode());
    EXPECT_TRUE(Screen()->continueButton->GetNode()->IsActive());
}

TEST_F(DialogueGuideTest, AnAreaStepWithoutTargetEndsOnAnyTapBehindAClearMask)
{
    Guide(Type::UI, "", /*anywhere=*/true, "四处看看。");
    EXPECT_TRUE(MaskShown());
    // The mask is active with an alpha of 0, so it takes the tap without darkening what lies
    // behind it.
    EXPECT_FLOAT_EQ(Screen()->hollowMask->GetColor().a, 0);
    EXPECT_FALSE(Screen()->clickHint->GetNode()->IsActive());
    // An arbitrary point: with anywhere set, the place of the tap doesn't matter.
    Tap({100, 1500});
    Step(2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Screen()->IsHighlightMode());
}

TEST_F(DialogueGuideTest, EmptyNamesNeverMatchAndOtherwiseEitherNameMayContainTheOther)
{
    Guide(Type::UI, "BackpackItem_木棍");
    const DialogueCanvas& guide = *Screen();
    EXPECT_TRUE(guide.IsWaitingForTarget(Type::UI, "BackpackItem_木棍"));
    // Contained in the step's own name. The next line is the other way round, with the step's name
    // contained in the one asked for.
    EXPECT_TRUE(guide.IsWaitingForTarget(Type::UI, "BackpackItem_"));
    EXPECT_TRUE(guide.IsWaitingForTarget(Type::UI, "BackpackItem_木棍_2"));
    // Each string contains the empty one, so without a rule of its own an empty name would match
    // whatever step is open.
    EXPECT_FALSE(guide.IsWaitingForTarget(Type::UI, ""));
    // The kind of target has to agree as well, even when the names are equal.
    EXPECT_FALSE(guide.IsWaitingForTarget(Type::Building, "BackpackItem_木棍"));
    EXPECT_FALSE(guide.IsWaitingForTarget(Type::UI, "backpackitem_木棍")) << "case counts";

    Guide(Type::UI, "", /*anywhere=*/true);
    // The rule holds for the step's side too: a step without a name waits for no control.
    EXPECT_FALSE(Screen()->IsWaitingForTarget(Type::UI, "HeroButton"));
}

TEST_F(DialogueGuideTest, TheBoxRisesForTargetsLowOnTheScreenAndComesBackForTheNextStepAndForADialogue)
{
    // None of these is on the base's screen, so nothing else moves the box.
    Guide(Type::UI, "", /*anywhere=*/true);
    // The resting height, taken from a step that doesn't raise the box. The checks below are
    // relative to it, so they don't depend on where the layout puts the box.
    const float usual = Screen()->dialogueBox->AnchoredPosition().y;
    struct Case {
        const char* target;
        float raise;
    };
    // The middle target needs no raise, so the box has to come back down before it rises again.
    // The third step must end at 500 above the usual height, and raises that added up would put it
    // at 1000.
    for (auto [target, raise] : {Case{"QuickbarSlots", 500}, {"StartButton", 0}, {"CompletedSlot", 500}}) {
        // A step that any tap ends stays open although its target can't be found.
        Guide(Type::UI, target, /*anywhere=*/true);
        EXPECT_FLOAT_EQ(Screen()->dialogueBox->AnchoredPosition().y, usual + raise) << target;
    }
    // Over a tooltip's actions it rises as far as the screen lets the portrait above it stay whole.
    Guide(Type::UI, "ActionButton_装备", /*anywhere=*/true);
    EXPECT_GT(Screen()->dialogueBox->AnchoredPosition().y, usual + 1000);
    // The portrait's frame is the parent of its image. Its top has to meet the top of the mask
    // within a pixel, which is as high as the box can go with the portrait still whole.
    const Rect portrait = Screen()->portraitImage->GetNode()->Parent()->Get<RectTransform>()->ScreenRect();
    EXPECT_NEAR(portrait.Max().y, Screen()->hollowMask->GetRectTransform()->ScreenRect().Max().y, 1);

    // A plain dialogue uses the same box and has no target, so the raise left by the step before
    // has to be undone.
    auto line = std::make_shared<DialogueRuntime>();
    line->lines.push_back({.speaker = "岩牙", .text = "嗯。"});
    Screen()->StartDialogue(line, nullptr);
    EXPECT_FLOAT_EQ(Screen()->dialogueBox->AnchoredPosition().y, usual);
}

TEST_F(DialogueGuideTest, TheBoxStepsAsideFromAHoleItWouldCover)
{
    // The hero button lies at the foot of the base's screen, where the box stands.
    Guide(Type::UI, "HeroButton");
    const Rect button = DialogueGuideTargets::FindControl("HeroButton")->ScreenRect();
    EXPECT_TRUE(Box().Intersection(Hole()).IsEmpty());
    // y is the box's lower edge, so the whole box has to lie above the button's top and not only
    // its middle.
    EXPECT_GT(Box().y, button.Max().y) << "above it, where there is room";
}

/// The first expedition of a new game, entered as the portal sends the hero there: the launcher's systems, the
/// spruce meadow from its first depth, and the lessons of the map and of the first fight, which start by themselves.
class DialogueGuideMapTest : public GuideFixture {
protected:
    void SetUp() override
    {
        GuideFixture::SetUp();
        // A fatal failure inside a helper leaves only that helper. The wrapper makes it end this
        // SetUp too, so no scene is loaded on a half-made launch.
        ASSERT_NO_FATAL_FAILURE(LaunchContent([this] { Step(); }));
        // Has to come before the load, so that the map's scene finds its target when it starts.
        MapController::SetTargetMap(MapController::LoadMapConfig("云杉原野"), PortalEntryType::FromStart, 0);
        Scenes::Load("Main");
        Step(2);
    }

    static TutorialSystem& Tutorials() { return *TutorialSystem::Instance(); }
    // Read from the context at each call. The tests compare bodies with it to tell the hero's bars
    // from an enemy's.
    static Ref<Body> HeroBody() { return GameContent::Context().playerCtrl->hero->selfBody; }

    /// Lets the game run until the lesson shows that step, then until its hole has grown to its size.
    void AwaitStep(std::string_view lesson, int step, float seconds = 10)
    {
        // Screen is tested before it is used, because the guide's canvas may not exist yet while
        // the scene is starting.
        auto shown = [&] {
            return Tutorials().CurrentTutorialId() == lesson && Tutorials().CurrentStepIndex() == step && Screen() &&
                   Screen()->IsHighlightMode();
        };
        // The limit is game time turned into frames, and the loop stops at the first frame that
        // shows the step, so a generous limit costs nothing when the step comes early.
        for (int frame = 0; frame < static_cast<int>(seconds / frameSeconds) && !shown(); ++frame)
            Step();
        // Asked once more, because the loop also ends when the time runs out. The message then
        // names the step at which the lessons stand.
        ASSERT_TRUE(shown()) << lesson << " step " << step << ", at " << Tutorials().CurrentTutorialId() << " step "
                             << Tutorials().CurrentStepIndex();
        // Also carries the step past the time in which taps are ignored, so a caller may tap at
        // once.
        StepSeconds(0.5f);
    }
    /// A tap in the middle of the screen, which the guide's mask covers.
    void TapAnywhere() { Tap(Screen()->hollowMask->GetRectTransform()->ScreenRect().Center()); }

    /// Taps through the lessons of the map, the last one in its hole, which lets the walk go.
    void PlayMapLessons()
    {
        // Steps 0 and 1 of the first lesson and 0 to 2 of the second end on any tap. Step 3 of the
        // second is left for the tap in its hole below.
        for (auto [lesson, steps] : {std::pair{TutorialSystem::ExploreMap, 2}, {TutorialSystem::MapResources, 3}})
            for (int step = 0; step < steps; ++step) {
                AwaitStep(lesson, step);
                TapAnywhere();
            }
        AwaitStep(TutorialSystem::MapResources, 3);
        Tap(Hole().Center());
        Step(2);
    }

    /// The hole stands over the figure and shows most of it, and the box leaves the hole free.
    static void ExpectOverFigure(const Node& target, const std::string& name)
    {
        // A figure needn't fit into the hole with a margin as a control does, so this asks for its
        // centre and for more than 60 per cent of its area. Of a figure of 100 by 200 pixels, more
        // than 12000 of the 20000 have to lie inside the hole.
        const Rect figure = Figure(target);
        const Rect hole = Hole();
        ASSERT_FALSE(figure.IsEmpty()) << name;
        EXPECT_TRUE(MaskShown()) << name;
        EXPECT_TRUE(hole.Contains(figure.Center())) << name;
        const Rect shown = hole.Intersection(figure);
        EXPECT_GT(shown.width * shown.height, 0.6f * figure.width * figure.height) << name << ": most of it shows";
        EXPECT_TRUE(Box().Intersection(hole).IsEmpty()) << name << ": the box covers its target";
    }

    static Rect RectOf(const Node& node) { return node.Get<RectTransform>()->ScreenRect(); }

    // Gives the first match in the order of FindAll, or null. The test has to be narrow enough
    // that it doesn't matter which match comes first.
    template <class T, class Test>
    static Ref<T> First(Test test)
    {
        for (const Ref<T>& each : World::FindAll<T>())
            if (test(*each))
                return each;
        return nullptr;
    }
};

TEST_F(DialogueGuideMapTest, TheMapsLessonsFrameTheHeroTheBlocksTheBackpackAndThePlayButton)
{
    using Kind = bool (*)(const Node&);
    // Kind is a plain function pointer, so the lambdas below can't capture anything; HeroBody is
    // static and needs no capture.
    struct Case {
        std::string_view lesson;
        int step;
        const char* target;
        Kind isKind;
    };
    // The cases stand in the order in which the lessons play. The tap at the end of each lets the
    // next step come, so a case that is left out or moved makes a later AwaitStep run out of time.
    for (const Case& each : {
             // For the entrance the lookup has to give the hero: the node it finds carries the
             // hero's own body.
             Case{TutorialSystem::ExploreMap, 0, "MapEntrance",
                  [](const Node& node) { return node.Get<Body>() == HeroBody(); }},
             {TutorialSystem::ExploreMap, 1, "EnemyCamp", [](const Node& node) { return bool(node.Get<EnemyCamp>()); }},
             {TutorialSystem::MapResources, 0, "ResourcePoint",
              [](const Node& node) { return bool(node.Get<ResourcePoint>()); }},
             {TutorialSystem::MapResources, 1, "ItemBox", [](const Node& node) { return bool(node.Get<ItemBox>()); }},
         }) {
        AwaitStep(each.lesson, each.step);
        const Ref<Node> target = DialogueCanvas::FindMapBlock(each.target);
        ASSERT_TRUE(target) << each.target;
        // Looks at the component and not at the node's name, so a block of the wrong sort is
        // noticed even if it bears a fitting name.
        EXPECT_TRUE(each.isKind(*target)) << each.target << " found " << target->Name();
        ExpectOverFigure(*target, each.target);
        TapAnywhere();
    }

    AwaitStep(TutorialSystem::MapResources, 2);
    // The backpack's view, where its cells lie.
    ExpectFramed(InventoryCanvas::ActiveCanvas()->inventoryPanel->heroBackInventory->content->ScreenRect(),
                 "BackpackSlots");
    TapAnywhere();
    AwaitStep(TutorialSystem::MapResources, 3);
    ExpectFramed(RectOf(*DialogueGuideTargets::FindControl("MapPlayButton")->GetNode()), "MapPlayButton");
    // In the hole and not just anywhere, because the tap has to reach the play button under the
    // mask.
    Tap(Hole().Center());
    Step(2);
    EXPECT_TRUE(Tutorials().IsCompleted(TutorialSystem::MapResources));
    EXPECT_FALSE(GameContent::Context().gameProgress->loop->IsPaused()) << "the tap in the hole lets the walk go";

    // The berry garden that the first depth keeps for the lessons.
    Guide(Type::UI, "SubMapEntry", /*anywhere=*/true);
    const Ref<Node> entry = DialogueCanvas::FindMapBlock("SubMapEntry");
    ASSERT_TRUE(entry && entry->Get<SubMapEntry>());
    ExpectOverFigure(*entry, "SubMapEntry");
}

TEST_F(DialogueGuideMapTest, TheFirstFightsLessonsFrameTheHerosChargeAndTheEnemysHealthAndThenTheLoot)
{
    PlayMapLessons();
    // Sixty seconds instead of ten, because the hero first has to walk as far as the fight.
    AwaitStep(TutorialSystem::Battle, 0, 60);
    const Ref<SpeedUI> charge = First<SpeedUI>([](const SpeedUI& bar) { return bar.selfBody == HeroBody(); });
    ASSERT_TRUE(charge);
    ExpectFramed(RectOf(*charge->speedBar->GetNode()->Parent()), "HeroSpeedUI");
    // Its label stands above the charge and leaves the health bar over it in sight, with its name and buff labels.
    const Rect hint = RectOf(*Screen()->clickHint->GetNode()->Parent());
    // y is the label's lower edge and Max().y the hole's upper one; they may touch.
    EXPECT_GE(hint.y, Hole().Max().y) << "above the hole";
    const Ref<HealthUI> own = First<HealthUI>([](const HealthUI& bar) { return bar.selfBody == HeroBody(); });
    ASSERT_TRUE(own);
    // Each part is checked by its own rectangle, so a label that reaches beyond the bar's root
    // counts too. Parts without an area cover nothing and are skipped.
    for (const Ref<RectTransform>& part : own->GetNode()->GetAllInChildren<RectTransform>())
        if (part->Width() > 0 && part->Height() > 0)
            EXPECT_TRUE(hint.Intersection(part->ScreenRect()).IsEmpty())
                << "the hint covers " << part->GetNode()->Name();
    TapAnywhere();

    AwaitStep(TutorialSystem::Battle, 1, 20);
    // A bar without a body is ruled out first, since a null body differs from the hero's as well
    // and would pass for an enemy's.
    const Ref<HealthUI> health =
        First<HealthUI>([](const HealthUI& bar) { return bar.selfBody && bar.selfBody != HeroBody(); });
    ASSERT_TRUE(health);
    ExpectFramed(RectOf(*health->health->GetNode()->Parent()), "EnemyHealthUI");
    TapAnywhere();
    // This step is only waited for and tapped away, so that the fight can go on to its spoils.
    AwaitStep(TutorialSystem::Battle, 2);
    TapAnywhere();

    // The fight's spoils lie in the inventory's left view.
    Ref<UIItemSlotMono> loot;
    // Runs for 3600 frames at most and ends as soon as a slot is found. The canvas is fetched anew
    // in each frame, because it may open or change while the fight goes on.
    for (int frame = 0; frame < 60 * 60 && !loot; ++frame) {
        Step();
        const Ref<InventoryCanvas> screen = InventoryCanvas::ActiveCanvas();
        if (screen && screen->IsOpen() && screen->inventoryPanel->leftInventory->GetNode()->IsActive())
            for (const auto& slot : screen->inventoryPanel->leftInventory->Slots())
                if (!loot && slot->cachedItem() && slot->uiMono->GetNode()->IsActive())
                    loot = slot->uiMono;
    }
    // Fatal, because the slot is dereferenced below.
    ASSERT_TRUE(loot) << "no loot after the first fight";
    StepSeconds(1);
    Guide(Type::UI, "LootItem");
    // The guide finds its own slot by the name LootItem, and it has to be the same one that the
    // loop above picked.
    ExpectFramed(RectOf(*loot->GetNode()), "LootItem");
}

} // namespace
} // namespace ringpath::game
