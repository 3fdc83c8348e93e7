/*
 * Checks that experience gained while exploring is held back by the manager and reaches the level
 * system only when it is settled. The fixture records each total that the manager announces, so
 * the tests can tell a silent change from an announced one.
 */
#include "game/hero/ExploreExpManager.h"

#include "engine/scene/Node.h"
#include "game/hero/HeroLevelSystem.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class ExploreExpManagerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        manager = Spawn("{}")->Add<ExploreExpManager>();
        // Subscribed before the exploration starts, so a total announced by the start is recorded
        // too.
        manager->OnPendingExpChanged.Add(manager, [this](int total) { heard.push_back(total); });
        manager->StartExplore();
    }

    Ref<ExploreExpManager> manager;
    std::vector<int> heard;
};

TEST_F(ExploreExpManagerTest, GainsArePendingUntilSettledAndASecondManagerRemovesItself)
{
    EXPECT_EQ(ExploreExpManager::Instance(), manager.Get());
    const Ref<Node> second = Spawn("{}");
    second->Add<ExploreExpManager>();
    // The step lets the destruction take effect; the reference to the destroyed node then tests
    // false.
    Step();
    EXPECT_FALSE(second) << "a second manager destroys its own object";
    EXPECT_EQ(ExploreExpManager::Instance(), manager.Get());

    manager->AddPendingExp(0);
    manager->AddPendingExp(-3);
    manager->AddPendingExp(7);
    manager->AddPendingExp(5);
    // One zero is heard, then 0 + 7 = 7 and 7 + 5 = 12; the -3 neither lowers the total nor is
    // announced.
    EXPECT_EQ(heard, (std::vector<int>{0, 7, 12}));

    HeroLevelSystem::AutoCreate();
    Step();
    bool done = false;
    manager->SettleExp([&done] { done = true; });
    // No step lies between the call and this check, so the callback must run before SettleExp
    // returns.
    EXPECT_TRUE(done);
    EXPECT_EQ(HeroLevelSystem::Instance()->CurrentExp, 12);
    EXPECT_EQ(manager->PendingExp(), 0);
    EXPECT_EQ(heard.size(), 3u) << "settling raises no change";

    done = false;
    manager->SettleExp([&done] { done = true; });
    EXPECT_TRUE(done) << "nothing pending still completes";
    manager->ClearPendingExp();
    // Clearing is announced even though the total was already 0, unlike settling.
    EXPECT_EQ(heard.back(), 0);
    EXPECT_EQ(HeroLevelSystem::Instance()->CurrentExp, 12);

    manager->GetNode()->Destroy();
    Step();
    EXPECT_EQ(ExploreExpManager::Instance(), nullptr);
}

// The fixture creates no level system, so the 30 points have no receiver; the pending total is
// emptied all the same.
TEST_F(ExploreExpManagerTest, WithoutALevelSystemSettlingLosesTheGainButStillCompletes)
{
    manager->AddPendingExp(30);
    bool done = false;
    manager->SettleExp([&done] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(manager->PendingExp(), 0);
}

} // namespace
} // namespace ringpath::game
