/*
 * Opens the defeat, evacuation and tower screens on loaded item and prefab data and drives them
 * through their click handlers or Escape. The fixture gives each screen callbacks that append a
 * word to one shared list, so a test sees which answer ran and how often. Experience is followed
 * from the pending amount in the explore manager to the hero level system. Screens need simulated
 * time to open, so the engine is stepped between opening a screen and using it.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/ads/AdManager.h"
#include "game/ads/TakuAdManager.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/blocks/EvacPoint.h"
#include "game/exploration/camp/EnemyCamp.h"
#include "game/exploration/camp/screens/DefeatCanvas.h"
#include "game/exploration/camp/screens/DimensionTowerEvacCanvas.h"
#include "game/exploration/camp/screens/EvacPointCanvas.h"
#include "game/exploration/camp/screens/LostItemSlot.h"
#include "game/hero/ExploreExpManager.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/presentation/ScreenFixture.h"
#include "sdk/ads/DesktopAdOverlay.h"

namespace ringpath::game {
namespace {

class CampScreensTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        DataManager::Init();
        PrefabManager::LoadPrefabs();
        HeroLevelSystem::AutoCreate();
        // The experience manager exists only once this node is spawned, and Exp() dereferences its
        // instance without a check, so no test may use Exp() before SetUp has run.
        Spawn("{name: Exp, ExploreExpManager: {}}");
        Step();
    }

    static ExploreExpManager& Exp() { return *ExploreExpManager::Instance(); }

    /// Opens the evacuation screen and lets it finish opening.
    Ref<EvacPointCanvas> OpenEvac(EvacCanvasData data)
    {
        // Both callbacks are overwritten here, so a caller fills in only the floor and map fields.
        data.OK = {Manager().Get(), [this] { heard.push_back("OK"); }};
        data.OnClose = {Manager().Get(), [this] { heard.push_back("OnClose"); }};
        EvacPointCanvas::Open(std::move(data));
        StepSeconds(0.5f);
        return BaseCanvas::Loaded<EvacPointCanvas>();
    }

    // The counterpart of OpenEvac for a defeat: "ad" is recorded when the player keeps the items
    // and "lose" when they are given up.
    Ref<DefeatCanvas> OpenDefeat(std::vector<LostItemInfo> lost)
    {
        DefeatCanvas::Show(std::move(lost), {Manager().Get(), [this] { heard.push_back("ad"); }},
                           {Manager().Get(), [this] { heard.push_back("lose"); }});
        StepSeconds(0.5f);
        return BaseCanvas::Loaded<DefeatCanvas>();
    }

    // Reads the interactable flag, not visibility, so a button that is shown but disabled counts
    // as not pressable. The reference must hold a button.
    static bool Pressable(const OptionalRef<Button>& button) { return button->IsInteractable(); }

    std::vector<std::string> heard;
};

TEST_F(CampScreensTest, TheDefeatDialogIgnoresEscapeAndRunsTheLossOnce)
{
    const Ref<DefeatCanvas> dialog = OpenDefeat(
        {{.itemData = PrefabManager::GetItemData("木材"), .quantity = 5},
         {.itemData = PrefabManager::GetItemData("木棍"), .quantity = 1, .isEquipped = true, .slotName = "左手"}});
    ASSERT_TRUE(dialog && dialog->IsOpen());
    EXPECT_EQ(dialog->titleText->GetText(), "撤离失败");
    EXPECT_EQ(dialog->watchAdButtonText->GetText(), "安全撤离");
    EXPECT_EQ(dialog->confirmLoseButtonText->GetText(), "背包丢失");
    int rows = 0;
    // Only active children count as rows, so one that is present but switched off does not disturb
    // the total.
    for (const Ref<Node>& row : dialog->lostItemsContainer->Children())
        rows += row->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(rows, 2);

    // Escape neither closes the dialog nor answers for the player; one of the two choices has to
    // be made.
    PressEscape();
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(heard.empty());
    // Only the first of these three calls counts. The second loss click and the late ad click find
    // the question already answered, so the list holds a single "lose".
    dialog->OnConfirmLoseClicked();
    dialog->OnConfirmLoseClicked();
    dialog->OnWatchAdClicked();
    EXPECT_EQ(heard, std::vector<std::string>{"lose"});
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(CampScreensTest, ALostRowShowsTheNameInItsQualitysColourAndTheCountOfAStackAndHidesOneWithoutItem)
{
    // Four entries go in and three rows are expected: the one with a null item is hidden although
    // its quantity is 3. The stick sets no quality and is expected to look Normal.
    const Ref<DefeatCanvas> dialog = OpenDefeat(
        {{.itemData = PrefabManager::GetItemData("木材"), .quantity = 5, .quality = BlueprintQuality::Rare},
         {.itemData = nullptr, .quantity = 3},
         {.itemData = PrefabManager::GetItemData("木棍"), .quantity = 1, .isEquipped = true, .slotName = "左手"},
         {.itemData = PrefabManager::GetItemData("鹿肉"), .quantity = 2, .quality = BlueprintQuality::Legendary}});
    ASSERT_TRUE(dialog && dialog->IsOpen());
    // Each shown row's texts, then the colour of its name and whether its cell wears the quality's frame.
    std::vector<std::string> rows;
    for (const Ref<Node>& node : dialog->lostItemsContainer->Children()) {
        const Ref<LostItemSlot> slot = node->Get<LostItemSlot>();
        if (!node->IsActiveSelf() || !slot)
            continue;
        std::string row;
        // Every collected label adds a space even when its text is empty, so the expected stick
        // row also proves that a quantity of 1 yields no count label.
        for (const Ref<Label>& label : node->GetAllInChildren<Label>())
            row += label->GetText() + " ";
        const Ref<Image> frame = slot->qualityBorder;
        // The frame counts as worn only when its node is active and it is tinted white. Otherwise
        // "unseen" joins the row, which look() never produces, and the comparison fails.
        const bool framed = frame->GetNode()->IsActive() && frame->GetColor() == Color::white;
        rows.push_back(row + "| " + slot->nameText->GetColor().ToHex() + " " + frame->GetSprite()->Name() +
                       (framed ? "" : " unseen"));
    }
    // Expected colours and frame names come from the quality helper, so the test follows changes
    // to its tables and checks only that the row uses the entry of the right quality.
    const auto look = [](BlueprintQuality quality) {
        return BlueprintQualityHelper::GetQualityColor(quality).ToHex() + " " +
               BlueprintQualityHelper::GetQualityFrameSprite(quality)->Name();
    };
    // The count comes first, in the item's cell; neither where the item was carried nor its quality is written.
    EXPECT_EQ(rows, (std::vector<std::string>{"x5 木材 | " + look(BlueprintQuality::Rare),
                                              "木棍 | " + look(BlueprintQuality::Normal),
                                              "x2 鹿肉 | " + look(BlueprintQuality::Legendary)}));
}

TEST_F(CampScreensTest, WhileTheAdPlaysNeitherAnswerRunsAndAFailureOpensBothAgain)
{
    TakuAdManager::AutoCreate();
    AdManager::Initialize();
    Step();
    const Ref<DefeatCanvas> dialog = OpenDefeat({});
    dialog->OnWatchAdClicked();
    Step();
    EXPECT_FALSE(Pressable(dialog->watchAdButton));
    EXPECT_FALSE(Pressable(dialog->confirmLoseButton));
    // Calling the handlers directly goes past the disabled buttons, so the empty list shows that
    // the handlers themselves refuse while an ad is running.
    dialog->OnConfirmLoseClicked();
    dialog->OnWatchAdClicked();
    EXPECT_TRUE(heard.empty());

    ASSERT_TRUE(World::Find<sdk::DesktopAdOverlay>());
    // Closing the overlay before its time is up makes the ad fail. The dialog stays open and both
    // buttons come back, so the player can still choose either answer.
    World::Find<sdk::DesktopAdOverlay>()->OnCloseClick();
    Step(2);
    EXPECT_TRUE(WasLogged("[DefeatCanvas] 广告播放失败: "));
    EXPECT_TRUE(Pressable(dialog->watchAdButton));
    EXPECT_TRUE(Pressable(dialog->confirmLoseButton));
    EXPECT_TRUE(dialog->IsOpen());

    // A second try that is watched to the end keeps everything, once.
    dialog->OnWatchAdClicked();
    // The extra 0.3 seconds carries the clock past the overlay's full length, so this time the ad
    // ends by itself instead of being closed early.
    StepSeconds(sdk::DesktopAdOverlay::SECONDS + 0.3f);
    Step(2);
    EXPECT_EQ(heard, std::vector<std::string>{"ad"});
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(CampScreensTest, LeavingSettlesTheExperienceOnceAndNothingElseAnswersMeanwhile)
{
    Exp().AddPendingExp(40);
    const Ref<EvacPointCanvas> screen = OpenEvac({.currentFloor = 3, .maxFloor = 14, .mapName = "云杉原野"});
    EXPECT_EQ(screen->pendingExpText->GetText(), "+40");
    EXPECT_EQ(screen->floorText->GetText(), "第3层");
    EXPECT_TRUE(screen->continueButton->IsActiveSelf());
    EXPECT_FALSE(screen->autoExploreButton->IsActiveSelf());

    // With 40 experience pending, leaving starts a settlement instead of answering at once. Until
    // it ends, a second leave, continuing, auto exploring and Escape must all be ignored, or the
    // run could be answered twice.
    screen->撤离OnClick();
    EXPECT_TRUE(screen->IsSettlingExp());
    screen->撤离OnClick();
    screen->继续探索OnClick();
    screen->OnAutoExploreClick();
    PressEscape();
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(screen->IsOpen());

    // One second covers the settlement. The pending 40 has then moved to the hero, leaving 0
    // behind, and OK has run exactly once.
    StepSeconds(1);
    EXPECT_EQ(heard, std::vector<std::string>{"OK"});
    EXPECT_EQ(Exp().PendingExp(), 0);
    EXPECT_EQ(HeroLevelSystem::Instance()->CurrentExp, 40);
    EXPECT_FALSE(screen->IsOpen());
}

TEST_F(CampScreensTest, WithoutPendingExperienceLeavingIsImmediateAndContinuingClosesTheScreen)
{
    const Ref<EvacPointCanvas> screen = OpenEvac({.currentFloor = 2, .maxFloor = 14});
    // Nothing is pending, so there is no settlement to wait for and OK is recorded within this
    // call, with no step in between.
    screen->撤离OnClick();
    EXPECT_EQ(heard, std::vector<std::string>{"OK"});

    heard.clear();
    // The returned reference is dropped and the first one is used again, so this half relies on
    // the reopened screen being the same canvas object.
    OpenEvac({.currentFloor = 2, .maxFloor = 14});
    screen->继续探索OnClick();
    EXPECT_EQ(heard, std::vector<std::string>{"OnClose"});
}

TEST_F(CampScreensTest, OnTheLastFloorEveryCloseEvacuatesWithTheExperienceSettled)
{
    Exp().AddPendingExp(25);
    // Floor 14 of 14 fills the bar, 14 / 14 = 1, and the last-depth flag takes the continue button
    // away, which leaves only ways out of the map.
    const Ref<EvacPointCanvas> screen = OpenEvac({.isLastDepth = true, .currentFloor = 14, .maxFloor = 14});
    EXPECT_FALSE(screen->continueButton->IsActiveSelf());
    EXPECT_FLOAT_EQ(screen->floorSlider->Value(), 1);
    PressEscape();
    EXPECT_EQ(heard, std::vector<std::string>{"OnClose"});
    EXPECT_EQ(HeroLevelSystem::Instance()->CurrentExp, 25) << "closing did not throw the run's experience away";
}

TEST_F(CampScreensTest, TheVillageChiefsRoomOffersToExploreOnToTheNextTwentiethFloor)
{
    struct Case {
        const char* map;
        bool endless;
        bool last;
        int floor;
        const char* text;
    };
    // The offered target is the first multiple of 20 not below the current floor: 20 gives 20, and
    // 21 gives 40. A null text means no offer, either because this is the last depth or because
    // the map is another one.
    for (const auto [map, endless, last, floor, text] : {Case{"石溪村长房间", true, false, 20, "探索至20层"},
                                                         {"石溪村长房间", true, false, 21, "探索至40层"},
                                                         {"石溪村长房间", true, true, 21, nullptr},
                                                         {"次元之塔", true, false, 21, nullptr}}) {
        const Ref<EvacPointCanvas> screen =
            OpenEvac({.isLastDepth = last, .currentFloor = floor, .isInfiniteMap = endless, .mapName = map});
        EXPECT_EQ(screen->autoExploreButton->IsActiveSelf(), text != nullptr) << map << floor;
        EXPECT_EQ(screen->repairButton->IsActiveSelf(), text != nullptr) << map << floor;
        if (text)
            EXPECT_EQ(screen->autoExploreText->GetText(), text);
        EXPECT_FLOAT_EQ(screen->floorSlider->Value(), 1) << "an endless map's floor bar is full";
        screen->DoEvacuate();
    }
    const Ref<EvacPointCanvas> screen =
        OpenEvac({.currentFloor = 21, .isInfiniteMap = true, .mapName = "石溪村长房间"});
    // Drops whatever the evacuations in the loop recorded, so that only the auto explore click is
    // checked.
    heard.clear();
    screen->OnAutoExploreClick();
    // The target is read from EvacPoint rather than from the screen, so it is still available
    // after the screen has answered. Auto exploring reports OnClose, as continuing does, and not
    // OK.
    EXPECT_EQ(EvacPoint::AutoExploreTargetFloor(), 40);
    EXPECT_EQ(heard, std::vector<std::string>{"OnClose"});
}

TEST_F(CampScreensTest, TheTowerScreenWithoutTheTowerShowsNoRecordAndLeavesWithoutExperience)
{
    Exp().AddPendingExp(30);
    DimensionTowerEvacCanvas::Open({.OnClose = {Manager().Get(), [this] { heard.push_back("OnClose"); }},
                                    .OK = {Manager().Get(), [this] { heard.push_back("OK"); }},
                                    .currentFloor = 7});
    StepSeconds(0.5f);
    const Ref<DimensionTowerEvacCanvas> screen = BaseCanvas::Loaded<DimensionTowerEvacCanvas>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->currentFloorText->GetText(), "当前：第7层");
    EXPECT_EQ(screen->highestFloorText->GetText(), "最高记录：暂无");
    // Two clicks give one OK without any step. The pending 30 is cleared while the hero stays at
    // 0, so this screen drops the experience instead of settling it.
    screen->撤离OnClick();
    screen->撤离OnClick();
    EXPECT_EQ(heard, std::vector<std::string>{"OK"});
    EXPECT_EQ(Exp().PendingExp(), 0);
    EXPECT_EQ(HeroLevelSystem::Instance()->CurrentExp, 0);
}

} // namespace
} // namespace ringpath::game
