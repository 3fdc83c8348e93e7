/*
 * Checks how condition texts and row ids are taken apart. `Show` prints parsed conditions as one
 * line, so a table of inputs can be compared with plain text, order included.
 */
#include "game/base/unlock/UnlockCondition.h"

#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

using testing::ElementsAreArray;

std::string Show(const std::vector<UnlockCondition>& conditions)
{
    std::string shown;
    for (const UnlockCondition& each : conditions)
        shown += fmt::format("[{}|{}|{}]", each.type, each.value, each.level);
    return shown;
}

TEST(UnlockConditionTest, TheGrammarReadsTypesValuesAndBuildingLevels)
{
    struct Case {
        const char* raw;
        const char* read;
    };
    // Conditions are split at `+`, then at `:`, with empty pieces dropped and spaces trimmed. The
    // first two pieces are type and value; further ones are ignored, and a condition with fewer
    // than two is left out. A level is read for buildings alone, after the last underscore, so
    // `炉_台_-1` gives `炉_台` and -1. The full-width colon does not separate.
    const Case cases[] = {
        {"", ""},
        {"  ", ""},
        {"材料:木材", "[材料|木材|1]"},
        {" 材料 : 木材 +建筑:熔炉_2", "[材料|木材|1][建筑|熔炉|2]"},
        {"建筑:熔炉", "[建筑|熔炉|1]"},
        {"建筑:熔炉_x", "[建筑|熔炉_x|1]"},
        {"建筑:_2", "[建筑|_2|1]"},
        {"建筑:熔炉_0", "[建筑|熔炉|0]"},
        {"建筑:熔炉_ 03 ", "[建筑|熔炉|3]"},
        {"建筑:炉_台_-1", "[建筑|炉_台|-1]"},
        {"材料:熔炉_2", "[材料|熔炉_2|1]"},
        {"材料++材料:+图纸:石斧图纸:多余", "[图纸|石斧图纸|1]"},
        {"::完成任务::q1", "[完成任务|q1|1]"},
        {"材料：木材", ""},
        {"天气:晴", "[天气|晴|1]"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Show(UnlockConditionExtensions::ParseConditions(each.raw)), each.read) << each.raw;
    EXPECT_TRUE(
        UnlockConditionExtensions::GetUnlockConditions(static_cast<const CraftFormulaConfig*>(nullptr)).empty());
}

TEST(UnlockConditionTest, ARowIdSplitsIntoItsBuildingAndLevel)
{
    struct Case {
        const char* id;
        const char* name;
        int level;
    };
    // The level is 1 unless a number follows the last underscore and a name comes before it. So
    // `a_b_7` splits into `a_b` and 7, while `_5` stays whole.
    for (const auto [id, name, level] : {Case{"篝火", "篝火", 1},
                                         {"篝火_2", "篝火", 2},
                                         {"篝火_02", "篝火", 2},
                                         {"_5", "_5", 1},
                                         {"篝火_二", "篝火_二", 1},
                                         {"a_b_7", "a_b", 7}}) {
        const auto [readName, readLevel] = UnlockConditionExtensions::SplitLevel(id);
        EXPECT_EQ(readName, name) << id;
        EXPECT_EQ(readLevel, level) << id;
    }
}

} // namespace
} // namespace ringpath::game
