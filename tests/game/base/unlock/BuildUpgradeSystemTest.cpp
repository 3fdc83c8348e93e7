/*
 * Checks how building rows turn into upgrade levels and which upgrade a screen may show. The first
 * test reads the formulas straight from the loaded table; the second also needs the unlock system
 * and an entered base, because the visible upgrade depends on the level that stands and on the
 * next row's conditions.
 */
#include "game/base/unlock/BuildUpgradeSystem.h"

#include "game/base/BaseFixture.h"
#include "game/base/unlock/BuildUnlockSystem.h"
#include "game/config/DataManager.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

class BuildUpgradeSystemTest : public BaseFixture {
protected:
    void SetUp() override
    {
        BaseFixture::SetUp();
        // The rows are out of order on purpose for the sorting check. `篝火` and `篝火_1` both mean
        // level 1, `熔炉` has no row below level 3, and `仓库_x` has no number after its underscore.
        AddContent("configData/BuildFormulaConfig.txt", "篝火&篝火&&3木材&一\n"
                                                        "篝火_3&篝火&&9木材&三\n"
                                                        "篝火_2&篝火&建筑:熔炉&6木材&二\n"
                                                        "篝火_1&篝火&&1木材&又一\n"
                                                        "熔炉_3&熔炉&&4石头&\n"
                                                        "仓库_x&仓库_x&&1木材&\n");
        DataManager::Init();
    }

    static std::vector<int> Levels(std::string_view name)
    {
        std::vector<int> levels;
        for (const BuildUpgradeFormula& formula : BuildUpgradeSystem::GetAllFormulas(name))
            levels.push_back(formula.targetLevel);
        return levels;
    }
};

TEST_F(BuildUpgradeSystemTest, TheTableBecomesLevelsByBuilding)
{
    EXPECT_THAT(Levels("篝火"), ElementsAre(1, 2, 3));
    EXPECT_EQ(BuildUpgradeSystem::GetUpgradeFormula("篝火", 1)->note, "又一") << "a later row of the same level wins";
    const BuildUpgradeFormula* second = BuildUpgradeSystem::GetUpgradeFormula("篝火", 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->unlockResource, "建筑:熔炉");
    EXPECT_EQ(second->costRaw, "6木材");
    EXPECT_EQ(BuildUpgradeSystem::GetMaxLevel("篝火"), 3);
    EXPECT_EQ(BuildUpgradeSystem::GetMaxLevel("熔炉"), 3) << "only a level-3 row";
    // A building without rows still has a top level of 1, though its list of formulas is empty.
    EXPECT_EQ(BuildUpgradeSystem::GetMaxLevel("木屋"), 1);
    EXPECT_TRUE(Levels("木屋").empty());
    // Since `x` is no number, the whole id is taken as the name and the level is 1.
    EXPECT_THAT(Levels("仓库_x"), ElementsAre(1));
    EXPECT_THAT(BuildUpgradeSystem::GetAllBuildNames(), ElementsAre("篝火", "熔炉", "仓库_x"));
    // The second argument is the current level: from 2 there is a row for 3, from 3 there is none
    // for 4.
    EXPECT_TRUE(BuildUpgradeSystem::CanUpgrade("篝火", 2));
    EXPECT_FALSE(BuildUpgradeSystem::CanUpgrade("篝火", 3));
}

TEST_F(BuildUpgradeSystemTest, TheScreensShowTheNextLevelOnlyWhenItExistsAndItsBuildingsStand)
{
    BuildUnlockSystem::AutoCreate();
    EnterBase();
    EXPECT_EQ(BuildUpgradeSystem::VisibleUpgradeId("篝火"), "") << "not built";
    Builds()->CreateBuild("篝火", -1, 1);
    EXPECT_EQ(BuildUpgradeSystem::VisibleUpgradeId("篝火"), "") << "the next level waits for the furnace";
    // The furnace stands at level 1, for which the table has no row; the condition asks what
    // stands in the base.
    Builds()->CreateBuild("熔炉", -1, 1);
    EXPECT_EQ(BuildUpgradeSystem::VisibleUpgradeId("篝火"), "篝火_2");
    Builds()->UpgradeBuild("篝火");
    EXPECT_EQ(BuildUpgradeSystem::VisibleUpgradeId("篝火"), "篝火_3");
    Builds()->UpgradeBuild("篝火");
    EXPECT_EQ(BuildUpgradeSystem::VisibleUpgradeId("篝火"), "") << "the top level";
}

} // namespace
} // namespace ringpath::game
