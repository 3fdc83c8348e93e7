/*
 * Each test writes a small drop table through AddContent and then asks the static managers what
 * they read from it or draw from it. Lookups by map and floor come first, then box openings driven
 * by seeded Random objects, which make each result repeatable. A table has to be added before its
 * manager is first asked. The tests that involve luck or pity also create that system and Step
 * once before touching its Instance.
 */
#include "game/exploration/drops/DropTable.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "game/exploration/drops/GemPitySystem.h"
#include "game/hero/HeroLevelSystem.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class DropTableTest : public EngineTest {
protected:
    static std::vector<std::string> Names(const std::vector<DropTable::DropEntry>& rows)
    {
        std::vector<std::string> names;
        for (const auto& row : rows)
            names.push_back(row.itemName);
        return names;
    }

    static std::vector<std::string> Names(const std::vector<DropTable::Drop>& drops)
    {
        std::vector<std::string> names;
        for (const auto& [name, isBlueprint] : drops)
            names.push_back(name);
        return names;
    }
};

TEST_F(DropTableTest, RowsAreReadUpToTheFirstEmptyLine)
{
    // Fields are split by &, and the name comes from the second. Three rows count: 石斧, 坏数 and 玉.
    // The zero rate, the empty first field and the five-field row are each skipped. After 玉 a lone
    // \r ends the row, so the \r\n behind it forms the empty line that keeps 后 from being read.
    AddContent("configData/ItemDropConfig.txt", "斧&石斧&草原&2&9&0.5&true\r\n"
                                                "坏&坏数&草原&x&y&0.3&False&\n"
                                                "零&零&草原&1&50&0&False&\n"
                                                "&无名&草原&1&50&0.4&False&\n"
                                                "短&短&草原&1&50\n"
                                                "玉&玉&石滩&1&50&0.1&False&宝石\r"
                                                "\r\n"
                                                "后&后&草原&1&50&0.4&False&\n");
    const std::vector<DropTable::DropEntry> rows = ItemDropManager::GetDropsForLayer("草原", 5);
    ASSERT_EQ(Names(rows), (std::vector<std::string>{"石斧", "坏数"}));
    EXPECT_TRUE(rows[0].isBlueprint);
    EXPECT_EQ(rows[0].note, "");
    EXPECT_EQ(rows[1].startLayer, 1) << "a malformed layer takes its default";
    EXPECT_EQ(rows[1].endLayer, 50);
    EXPECT_EQ(Names(ItemDropManager::GetDropsForLayer("草原_Boss", 5)), Names(rows)) << "a boss map reads its map's";
    // 石斧 starts at floor 2, so floor 1 leaves just 坏数 with its default range of 1 to 50.
    EXPECT_EQ(Names(ItemDropManager::GetDropsForLayer("草原", 1)), std::vector<std::string>{"坏数"});
    EXPECT_TRUE(ItemDropManager::GetDropsForLayer("草原", 0).empty()) << "floors count from 1";
    EXPECT_EQ(Names(ItemDropManager::GetAllGemEntries()), std::vector<std::string>{"玉"});
    EXPECT_TRUE(WasLogged("[ItemDropManager] 加载了 3 条掉落配置"));
}

TEST_F(DropTableTest, LuckRaisesEveryRowsRate)
{
    AddContent("configData/ItemDropConfig.txt", "石&石&草原&1&50&0.4&False&\n");
    HeroLevelSystem::AutoCreate();
    Step();
    HeroLevelSystem::Instance()->BonusLuck = 50;
    int dropped = 0;
    for (int seed = 0; seed < 200; ++seed) {
        // The twin shares the seed, so its first draw predicts the one the box makes. Luck 50
        // turns the rate 0.4 into 0.4 × 1.5 = 0.6.
        Random random(seed), twin(seed);
        const bool expected = twin.DrawUnit() < 0.6f;
        EXPECT_EQ(!ItemDropManager::SimulateBoxOpen("草原", 3, &random).empty(), expected) << seed;
        dropped += expected;
    }
    // About 200 × 0.6 = 120 hits are due. The bounds prove that the seeds gave a real mix of hits
    // and misses, since the comparison above would also pass if they all fell on one side.
    EXPECT_GT(dropped, 90);
    EXPECT_LT(dropped, 150);
}

TEST_F(DropTableTest, AnOpenedWeaponBoxAlwaysHoldsAWeapon)
{
    AddContent("configData/WeaponDropConfig.txt", "剑&剑&草原&1&50&0.0001&False&\n"
                                                  "弓&弓&草原&1&50&0.0039&False&\n"
                                                  "锤&锤&石滩&1&50&0.2&False&\n");
    std::map<std::string, int> weapons;
    for (int seed = 0; seed < 300; ++seed) {
        Random random(seed);
        const auto drops = WeaponDropManager::SimulateBoxOpen("草原", 4, &random);
        // Has to be an ASSERT, because the next line indexes the first drop.
        ASSERT_EQ(drops.size(), 1u);
        ++weapons[drops[0].first];
    }
    EXPECT_GT(weapons["弓"], weapons["剑"]) << "chosen by rate";
    EXPECT_TRUE(WeaponDropManager::SimulateBoxOpen("荒地", 4, nullptr).empty());
    // The two 草原 rates add up to just 0.004, yet the box chance is 0.05; the single 0.2 row of 石滩
    // gives 0.4, and a map without rows gives 0.
    EXPECT_FLOAT_EQ(WeaponDropManager::CalculateWeaponBoxChance("草原", 4), 0.05f);
    EXPECT_FLOAT_EQ(WeaponDropManager::CalculateWeaponBoxChance("石滩", 4), 0.4f);
    EXPECT_FLOAT_EQ(WeaponDropManager::CalculateWeaponBoxChance("荒地", 4), 0);
    EXPECT_THAT(WeaponDropManager::GetMapDropStats("石滩"), testing::HasSubstr("第1层: 1种可掉落, 武器箱概率: 40.0%"));
    EXPECT_EQ(WeaponDropManager::GetMapDropStats("荒地"), "地图 荒地 没有配置掉落");
}

TEST_F(DropTableTest, AMissingTableIsEmptyButBoxesStillCountForTheGemPity)
{
    DropTable missing{"ConfigData/NoSuchDropConfig", "ItemDropManager", "ItemDropConfig.csv"};
    EXPECT_TRUE(missing.GetDropsForLayer("云杉原野", 1).empty());
    EXPECT_TRUE(WasLogged("[ItemDropManager] 找不到 ItemDropConfig.csv"));

    // With no gem row anywhere, a due pity adds nothing and stays due.
    AddContent("configData/ItemDropConfig.txt", "");
    GemPitySystem::AutoCreate();
    Step();
    // One box more than the 40 at which the first pity falls due, so the last opening also shows
    // that an unpaid pity does not reset the count.
    for (int box = 0; box < 41; ++box)
        EXPECT_TRUE(ItemDropManager::SimulateBoxOpen("云杉原野", 1, nullptr).empty());
    EXPECT_EQ(GemPitySystem::Instance()->TotalBoxOpened(), 41);
    EXPECT_EQ(GemPitySystem::Instance()->SinceLastGem(), 41);
    EXPECT_TRUE(GemPitySystem::Instance()->CheckPity());
}

} // namespace
} // namespace ringpath::game
