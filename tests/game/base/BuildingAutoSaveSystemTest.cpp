/*
 * Checks when changes in the base are saved without the player asking. Small changes are collected
 * and saved after two quiet seconds, while buildings, upgrades and unlock changes save at once and
 * take a waiting change with them. Each test counts saves through a log listener and moves time by
 * hand to just before and just after the expected moment.
 */
#include "game/base/BuildingAutoSaveSystem.h"

#include "engine/core/Text.h"
#include "engine/scene/Time.h"
#include "engine/storage/FileFaults.h"
#include "game/ads/AdUnlockSystem.h"
#include "game/base/BaseFixture.h"
#include "game/hero/HeroLevelSystem.h"

namespace ringpath::game {
namespace {

class BuildingAutoSaveSystemTest : public BaseFixture {
protected:
    void SetUp() override
    {
        BaseFixture::SetUp();
        BuildingAutoSaveSystem::Initialize();
        // Counts the line logged when a save starts, so an attempt that fails is counted as well.
        Log::OnLine().Add(Callback<void(const LogLine&)>::Unowned([this](const LogLine& line) {
            if (Text::Contains(line.text, "[BuildingAutoSave] 自动存档中"))
                ++saves;
        }));
    }

    static BuildingAutoSaveSystem& System() { return *BuildingAutoSaveSystem::Instance(); }

    int saves = 0;
};

TEST_F(BuildingAutoSaveSystemTest, CollectedChangesSaveOnceAfterTwoQuietSeconds)
{
    EnterBase();
    ASSERT_TRUE(BuildingAutoSaveSystem::Instance());
    // The five changes spread over 2.5 s, longer than the wait itself. No save occurs because each
    // change starts the two seconds again.
    for (int change = 0; change < 5; ++change) {
        System().MarkDirty();
        StepSeconds(0.5f);
    }
    EXPECT_EQ(saves, 0);
    // The loop already waited 0.5 s after its last change, so this makes 1.9 s.
    StepSeconds(1.4f);
    EXPECT_EQ(saves, 0) << "1.9 s after the fifth change";
    StepSeconds(0.2f);
    EXPECT_EQ(saves, 1);
    StepSeconds(3);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(WasLogged("[BuildingAutoSave] 自动存档完成"));
}

TEST_F(BuildingAutoSaveSystemTest, ABuildingSavesAtOnceAndTakesTheCollectedChangeWithIt)
{
    EnterBase();
    System().MarkDirty();
    StepSeconds(1);
    Builds()->CreateBuild("篝火", -1, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(System().IsPending());
    StepSeconds(3);
    EXPECT_EQ(saves, 1) << "no second save for the crafting change";
    Builds()->UpgradeBuild("篝火");
    EXPECT_EQ(saves, 2);
    // Created after entering, too late for the subscription made on entry.
    AdUnlockSystem::AutoCreate();
    AdUnlockSystem::Instance()->OnUnlockChanged();
    EXPECT_EQ(saves, 2) << "the unlocks made after the subscription are not followed";
}

TEST_F(BuildingAutoSaveSystemTest, GameSpeedDoesNotStretchTheWaitAndLeavingDropsIt)
{
    EnterBase();
    // At this scale 2.1 real seconds are about 0.5 s of game time, so the save below shows that
    // the wait runs on real time.
    Time::SetScale(0.25f);
    System().MarkDirty();
    StepSeconds(2.1f);
    EXPECT_EQ(saves, 1);
    Time::SetScale(1);

    System().MarkDirty();
    StepSeconds(1);
    LeaveBase();
    EXPECT_FALSE(BuildingAutoSaveSystem::Instance());
    StepSeconds(3);
    EXPECT_EQ(saves, 1);
}

TEST_F(BuildingAutoSaveSystemTest, AChangeStillWaitingIsSavedWhenTheGameQuits)
{
    EnterBase();
    System().MarkDirty();
    StepSeconds(1);
    Quit();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(WasLogged("[BuildingAutoSave] 自动存档完成"));
}

TEST_F(BuildingAutoSaveSystemTest, AnUnlockChangeInTheBaseSavesAtOnce)
{
    // Must come before EnterBase, or the change would not be heard.
    AdUnlockSystem::AutoCreate();
    EnterBase();
    AdUnlockSystem::Instance()->OnUnlockChanged();
    EXPECT_EQ(saves, 1);
}

TEST_F(BuildingAutoSaveSystemTest, ALevelUpInTheBaseIsSavedAfterTheQuietInterval)
{
    HeroLevelSystem::AutoCreate();
    EnterBase();
    HeroLevelSystem::Instance()->OnLevelUp(2);
    EXPECT_TRUE(System().IsPending());
    EXPECT_EQ(saves, 0);
    StepSeconds(2.1f);
    EXPECT_EQ(saves, 1);
}

TEST_F(BuildingAutoSaveSystemTest, AFailedSaveIsLoggedWithItsReasonAndTheNextChangeTriesAgain)
{
    EnterBase();
    {
        // The faults end with this block, so the later retry can rename its files again.
        const FileFaults faults({.only = FileOperation::Rename});
        Builds()->CreateBuild("篝火", -1, 1);
    }
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& error) {
        return Text::Contains(error, "[BuildingAutoSave] 自动存档失败: ") && Text::Contains(error, "Slot1");
    })) << "the error names what failed";
    EXPECT_FALSE(WasLogged("[BuildingAutoSave] 自动存档完成")) << "a failure is not reported as done";
    EXPECT_FALSE(System().IsSaving());

    System().MarkDirty();
    StepSeconds(2.1f);
    // The failed attempt and the retry.
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(WasLogged("[BuildingAutoSave] 自动存档完成"));
}

} // namespace
} // namespace ringpath::game
