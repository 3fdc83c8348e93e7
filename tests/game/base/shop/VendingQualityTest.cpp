/*
 * Draws weapon qualities a thousand times from a fixed seed, once before an equipment bench stands
 * and once after, and compares how many different qualities turn up and in what shares.
 */
#include "engine/core/Random.h"
#include "game/base/BaseFixture.h"
#include "game/base/screens/shop/VendingMachineCanvas.h"

#include <map>

namespace ringpath::game {
namespace {

class VendingQualityTest : public BaseFixture {
protected:
    /// How often each quality comes of 1000 draws from the least `Normal`.
    static std::map<BlueprintQuality, int> Draws()
    {
        Random random(11);
        std::map<BlueprintQuality, int> counts;
        for (int i = 0; i < 1000; ++i)
            ++counts[VendingMachineCanvas::GetRandomQuality(random, BlueprintQuality::Normal)];
        return counts;
    }
};

TEST_F(VendingQualityTest, TheEquipmentBenchsLevelRaisesTheCapOfTheWeaponsOnSale)
{
    EnterBase();
    std::map<BlueprintQuality, int> counts = Draws();
    EXPECT_EQ(counts.size(), 2u) << "without the bench, Normal and Excellent only";

    ASSERT_TRUE(Builds()->CreateBuild("装备台", -1, 3));
    counts = Draws();
    // The map gains a key at a quality's first draw, so its size counts the different qualities.
    // It is checked first because `counts[...]` below would add a missing one.
    EXPECT_EQ(counts.size(), 3u) << "a bench of level 3 makes Excellent, so Fine may be on sale";
    EXPECT_NEAR(counts[BlueprintQuality::Normal], 600, 60);
    EXPECT_NEAR(counts[BlueprintQuality::Excellent], 300, 60);
    EXPECT_NEAR(counts[BlueprintQuality::Fine], 100, 40);
}

} // namespace
} // namespace ringpath::game
