/*
 * Checks the table of mythic effects: reading its rows, finding an effect by key, filling its
 * value into the modifier format, and drawing one by weight from a seed. The table is static state
 * filled by Init, or by the first draw if Init hasn't run, so the content must be laid before
 * either call.
 */
#include "game/config/MythicEffectManager.h"

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class MythicEffectManagerTest : public EngineTest {};

TEST_F(MythicEffectManagerTest, DrawsByWeightAndAlwaysTheSameForASeed)
{
    // The blank line and the row with three fields are skipped, and a sixth field is ignored. That
    // leaves three effects with weights 1, 0 and 3.
    AddContent("configData/MythicEffectConfig.csv", "key,format,value,description,weight\n"
                                                    "a,Attack:{0},1,一,1\n\n"
                                                    "b,Attack:{0},2,二,0\n"
                                                    "short,Attack:{0},2\n"
                                                    "c,Crit:x{0},0.3,\"三, 和四\",3,ignored\n");
    MythicEffectManager::Init();
    EXPECT_TRUE(WasLogged("加载了 3 个神话效果，总权重 4"));
    for (int seed = 0; seed < 64; ++seed) {
        const MythicEffectConfig* drawn = MythicEffectManager::GetRandomEffect(seed);
        ASSERT_TRUE(drawn);
        // The draw is one number below the total weight of 4: 0 falls to a, and 1 to 3 fall to c.
        // The effect b has no weight and is not drawn for any seed.
        EXPECT_EQ(drawn->effectKey, Random(seed).Next(4) == 0 ? "a" : "c") << seed;
    }
    const MythicEffectConfig* c = MythicEffectManager::GetEffectByKey("c");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->description, "三, 和四");
    EXPECT_EQ(c->weight, 3);
    EXPECT_EQ(c->GetModifierString(), "Crit:x0.3");
    EXPECT_EQ(MythicEffectManager::GetEffectByKey("C"), nullptr);
}

TEST_F(MythicEffectManagerTest, NumbersThatDoNotParseAreZero)
{
    // The first line is skipped whatever it says, and quotes are removed before numbers are read.
    AddContent("configData/MythicEffectConfig.csv", "header\n\"a\",\"Attack:{0}\",\"5\",d,many\nb,x,few,d,\"2\"\n");
    MythicEffectManager::Init();
    EXPECT_EQ(MythicEffectManager::GetEffectByKey("a")->weight, 0);
    EXPECT_EQ(MythicEffectManager::GetEffectByKey("a")->GetModifierString(), "Attack:5");
    EXPECT_EQ(MythicEffectManager::GetEffectByKey("b")->value, 0);
    // With a at weight 0, b holds the whole weight and is the result whatever the seed.
    EXPECT_EQ(MythicEffectManager::GetRandomEffect(7)->effectKey, "b");
}

TEST_F(MythicEffectManagerTest, AHeaderAloneGivesNoEffect)
{
    AddContent("configData/MythicEffectConfig.csv", "key,format,value,description,weight\n");
    // Init isn't called here; the draw loads the table itself, as the log line shows.
    EXPECT_EQ(MythicEffectManager::GetRandomEffect(1), nullptr);
    EXPECT_TRUE(WasLogged("加载了 0 个神话效果，总权重 0"));
}

} // namespace
} // namespace ringpath::game
