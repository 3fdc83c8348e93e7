/*
 * Clicks speed buttons and checks which speed they land on and which picture they then show. The
 * fixture creates the speed controller and the ad unlock system, both reached as single shared
 * instances, so a test unlocks speeds by counting ad views and then clicks a button or sets a
 * speed directly. The explore, battle and manor buttons work on that one controller, and each
 * moves a speed of its own.
 */
#include "game/exploration/screens/SpeedButton.h"

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/ads/AdUnlockSystem.h"
#include "game/combat/GameSpeedController.h"
#include "support/EngineTest.h"

#include <vector>

namespace ringpath::game {
namespace {

using enum AdUnlockType;

class SpeedButtonTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        GameSpeedController::AutoCreate();
        AdUnlockSystem::AutoCreate();
        Step();
    }

    static void Unlock(AdUnlockType type)
    {
        // Adds just as many views as the config of this type requires, so the unlock comes from
        // the counting itself. A type that requires 0 views would get none here.
        const int needed = AdUnlockSystem::GetConfig(type)->requiredAds;
        for (int view = 0; view < needed; ++view)
            AdUnlockSystem::Instance()->AddWatchedCount(type);
    }

    Ref<SpeedButton> Made(SpeedButtonType type)
    {
        const Ref<SpeedButton> button = Node::Create("Speed")->Add<SpeedButton>();
        // The type goes in before the step, so the frame that follows already runs with the right
        // context.
        button->speedType = type;
        Step();
        return button;
    }

    /// The speeds after each of `clicks` clicks.
    static std::vector<float> Clicks(const Ref<SpeedButton>& button, int clicks)
    {
        std::vector<float> speeds;
        for (int click = 0; click < clicks; ++click) {
            button->OnClick();
            speeds.push_back(button->GetCurrentSpeed());
        }
        return speeds;
    }
};

TEST_F(SpeedButtonTest, ClicksCycleThroughTheUnlockedSpeedsOfTheirOwnContext)
{
    const Ref<SpeedButton> explore = Made(SpeedButtonType::Explore);
    EXPECT_EQ(Clicks(explore, 2), (std::vector<float>{1, 1})) << "nothing unlocked: it stays at normal speed";

    Unlock(Explore2x);
    EXPECT_EQ(Clicks(explore, 3), (std::vector<float>{2, 1, 2}));
    Unlock(Explore3x);
    Unlock(Explore4x);
    // The last click above left the speed at 2, so this round goes on to 3 and 4, wraps to 1 and
    // climbs again.
    EXPECT_EQ(Clicks(explore, 5), (std::vector<float>{3, 4, 1, 2, 3}));
    EXPECT_EQ(GameSpeedController::Instance()->BattleSpeed(), 1) << "another context is not touched";

    const Ref<SpeedButton> battle = Made(SpeedButtonType::Battle);
    Unlock(Battle2x);
    Unlock(Battle3x);
    EXPECT_EQ(Clicks(battle, 3), (std::vector<float>{2, 3, 1})) << "battles go no faster than 3x";

    const Ref<SpeedButton> manor = Made(SpeedButtonType::Manor);
    Unlock(Manor2x);
    // Sets 3 although only 2 is unlocked. The first click must therefore drop to 1, and the second
    // reaches 2 as usual.
    GameSpeedController::Instance()->SetManorSpeed(3);
    EXPECT_EQ(Clicks(manor, 2), (std::vector<float>{1, 2})) << "a speed above the unlocked maximum goes back to 1";
    EXPECT_EQ(GameSpeedController::Instance()->ManorSpeed(), 2);
}

TEST_F(SpeedButtonTest, TheIconShowsTheCurrentSpeedAndFallsBackToThreeTimes)
{
    const Ref<Node> image = Node::Create("Icon");
    const Ref<SpeedButton> button = Made(SpeedButtonType::Explore);
    button->iconImage = image->Add<Image>();
    const Ref<Sprite> pictures[] = {Sprite::Placeholder(), Sprite::FromPixels(Picture({1, 1})),
                                    Sprite::FromPixels(Picture({2, 2})), Sprite::FromPixels(Picture({3, 3}))};
    button->icon1x = pictures[0];
    button->icon2x = pictures[1];
    button->icon3x = pictures[2];

    Unlock(Explore2x);
    Unlock(Explore3x);
    Unlock(Explore4x);
    // The picture for 4x is not set yet, so speed 4 is expected to show the one for 3x.
    const std::pair<float, Ref<Sprite>> cases[] = {
        {1, pictures[0]}, {2, pictures[1]}, {3, pictures[2]}, {4, pictures[2]}};
    for (const auto& [speed, shown] : cases) {
        GameSpeedController::Instance()->SetExploreSpeed(speed);
        button->UpdateIcon();
        EXPECT_EQ(button->iconImage->GetSprite(), shown) << speed << "x";
    }
    // The speed is still 4 from the last pass of the loop, so this update alone must swap the
    // picture.
    button->icon4x = pictures[3];
    button->UpdateIcon();
    EXPECT_EQ(button->iconImage->GetSprite(), pictures[3]);

    button->icon1x = nullptr;
    GameSpeedController::Instance()->SetExploreSpeed(1);
    button->UpdateIcon();
    EXPECT_EQ(button->iconImage->GetSprite(), pictures[3]) << "a missing picture leaves the image as it is";
}

} // namespace
} // namespace ringpath::game
