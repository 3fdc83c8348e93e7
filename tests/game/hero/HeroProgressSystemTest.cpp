/*
 * Tests the hero's overall level: the experience curve, the experience an expedition earns, and
 * the talent points that levels give. An expedition is recorded event by event in a tracker and
 * turned into experience by one call at its end, which may pass several levels.
 */
#include "game/hero/HeroProgressSystem.h"

#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class HeroProgressSystemTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Spawn("{}")->Add<HeroProgressSystem>();
        Step();
    }

    static HeroProgressSystem& Progress() { return *HeroProgressSystem::Instance(); }
};

TEST_F(HeroProgressSystemTest, TheCurveIsCumulativeInSinglePrecision)
{
    // Each value is the total needed to reach a level, counted from level 1 at 0. Going from level
    // 2 to level 3 thus takes 238 - 100 = 138.
    const std::pair<int, int> values[] = {{1, 0},     {2, 100},   {3, 238},    {4, 395},     {5, 566},
                                          {10, 1559}, {11, 1778}, {50, 12964}, {100, 31228}, {140, 47727}};
    for (const auto [level, exp] : values)
        EXPECT_EQ(HeroProgressSystem::GetExpForLevel(level), exp) << level;
}

TEST_F(HeroProgressSystemTest, AnExpeditionLevelsUpSeveralTimesAtOnceWithAPointEach)
{
    std::vector<std::pair<int, int>> levels;
    Progress().OnLevelUp.Add(&Progress(), [&levels](int from, int to) { levels.emplace_back(from, to); });
    Progress().StartExploration();
    for (int kill = 0; kill < 100; ++kill)
        Progress().RecordKill(MonsterType::Normal, 1);
    for (int kill = 0; kill < 5; ++kill)
        Progress().RecordKill(MonsterType::Boss, 3);
    Progress().RecordKill(MonsterType::Elite, 2);
    for (int tile = 0; tile < 5; ++tile)
        Progress().RecordTileExplored();
    for (int item = 0; item < 4; ++item)
        Progress().RecordItemCollected(2);
    // The monster levels add up as 100 x 1 + 5 x 3 + 2 = 117.
    EXPECT_EQ(Progress().currentTracker.totalMonsterLevels, 117);
    // The terms are normal kills, bosses, the elite, tiles and items. They total 1559, exactly the
    // threshold of level 10, so the progress within that level is 0.
    EXPECT_EQ(Progress().CalculateAndAddExp(), 1000 + 500 + 30 + 25 + 4);
    EXPECT_EQ(Progress().Level, 10);
    EXPECT_EQ(Progress().TalentPoints, 9);
    // The event fires once per level, from (1, 2) to (9, 10), not once for the whole jump.
    EXPECT_EQ(levels.size(), 9u);
    EXPECT_EQ(levels.back(), std::pair(9, 10));
    EXPECT_NEAR(Progress().GetLevelProgress(), 0.0, 1e-6);
}

TEST_F(HeroProgressSystemTest, PointsAreSpentOnlyWhenAvailableAndRefundsStopAtZero)
{
    // 238 experience reach level 3 exactly, which gives two points. Asking for three or for none
    // is refused and leaves the used count alone.
    Progress().AddExp(238);
    EXPECT_EQ(Progress().AvailableTalentPoints(), 2);
    EXPECT_FALSE(Progress().SpendTalentPoints(3));
    EXPECT_FALSE(Progress().SpendTalentPoints(0));
    EXPECT_EQ(Progress().UsedTalentPoints, 0);
    EXPECT_TRUE(Progress().SpendTalentPoints(2));
    // Returning five of two used points ends at 0 and not at -3, which would create points from
    // nothing.
    Progress().RefundTalentPoints(5);
    EXPECT_EQ(Progress().UsedTalentPoints, 0);
}

} // namespace
} // namespace ringpath::game
