/*
 * Spawns the real main canvas and checks which of its controls show as the game's state changes
 * around them. The fixture creates the speed controller and the ad unlock system, spawns the
 * canvas and runs one step. The tests then push state in from outside, by opening the portal
 * screen, adding watched ads or raising the battle events, and read back which button nodes are
 * active. Unlocks add up within a test, so the order of the speed button checks matters.
 */
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "game/ads/AdUnlockSystem.h"
#include "game/combat/GameSpeedController.h"
#include "game/exploration/screens/MainCanvas.h"
#include "game/exploration/screens/MapPanel.h"
#include "game/exploration/screens/PortalCanvas.h"
#include "game/exploration/screens/SpeedButton.h"
#include "game/hub/GameContent.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

/// The map's real controls, with the speed controller and the ad unlocks of the process.
class HudTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        GameSpeedController::AutoCreate();
        AdUnlockSystem::AutoCreate();
        hud = Spawn("{use: UI/MainCanvas}")->Get<MainCanvas>();
        Step();
    }

    // Adds as many watched ads as the config asks for, so the tests keep working when requiredAds
    // changes.
    static void Unlock(AdUnlockType type)
    {
        for (int view = 0; view < AdUnlockSystem::GetConfig(type)->requiredAds; ++view)
            AdUnlockSystem::Instance()->AddWatchedCount(type);
    }
    static bool Shown(const OptionalRef<SpeedButton>& button) { return button->GetNode()->IsActiveSelf(); }

    Ref<MainCanvas> hud;
};

TEST_F(HudTest, TheFloorTextCountsFromOneAndNamesTheDepthsStage)
{
    // The argument counts from zero: depth 5 is shown as floor 6.
    EXPECT_EQ(MapPanel::FloorText(0), "第1层 (入口阶段)");
    EXPECT_EQ(MapPanel::FloorText(5), "第6层 (浅层阶段)");
}

TEST_F(HudTest, TheBackpackButtonHidesWhileAScreenIsOpen)
{
    EXPECT_TRUE(hud->backpackButton->GetNode()->IsActiveSelf());
    EXPECT_FALSE(hud->questButton->GetNode()->IsActiveSelf()) << "the quest screen is not unlocked";
    PortalCanvas::OpenPortal();
    Step(2);
    EXPECT_FALSE(hud->backpackButton->GetNode()->IsActiveSelf());
    BaseCanvas::Loaded<PortalCanvas>()->Close(false);
    StepSeconds(0.5f);
    EXPECT_TRUE(hud->backpackButton->GetNode()->IsActiveSelf());
}

TEST_F(HudTest, OnlyTheSpeedButtonOfTheCurrentContextShowsAndOnlyOnceUnlocked)
{
    EXPECT_FALSE(Shown(hud->battleSpeedButton));
    EXPECT_FALSE(Shown(hud->exploreSpeedButton));
    Unlock(AdUnlockType::Explore2x);
    EXPECT_TRUE(Shown(hud->exploreSpeedButton));

    // Raising the event is enough to change the context; no battle is set up here.
    GameContent::Run(GameContent::battleContent().UOnCreateBattle);
    EXPECT_FALSE(Shown(hud->exploreSpeedButton)) << "a battle hides the walk's button";
    EXPECT_FALSE(Shown(hud->battleSpeedButton)) << "and the battle's is not unlocked";
    Unlock(AdUnlockType::Battle2x);
    EXPECT_TRUE(Shown(hud->battleSpeedButton)) << "an unlock during the battle shows it at once";

    GameContent::Run(GameContent::battleContent().UOnEndBattle);
    EXPECT_FALSE(Shown(hud->battleSpeedButton));
    EXPECT_TRUE(Shown(hud->exploreSpeedButton));
}

} // namespace
} // namespace ringpath::game
