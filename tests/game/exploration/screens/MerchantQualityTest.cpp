/*
 * Checks how the level of the base's equipment bench limits the quality a merchant's piece can
 * reach, by drawing once before and once after the bench is built.
 */
#include "engine/core/Random.h"
#include "game/base/BaseFixture.h"
#include "game/exploration/screens/MysteriousMerchantCanvas.h"

namespace ringpath::game {
namespace {

class MerchantQualityTest : public BaseFixture {};

TEST_F(MerchantQualityTest, TheEquipmentBenchsLevelRaisesTheCapOfTheMerchantsPieces)
{
    EnterBase();
    Rng::QueueValues({0.95f});
    EXPECT_EQ(MysteriousMerchantCanvas::GetMerchantQuality(BlueprintQuality::Normal), BlueprintQuality::Normal)
        << "without the bench the cap is Fine, and a roll past its weights keeps the least";

    ASSERT_TRUE(Builds()->CreateBuild("装备台", -1, 5));
    // The same roll as before, so the bench is the only thing that changed.
    Rng::QueueValues({0.95f});
    EXPECT_EQ(MysteriousMerchantCanvas::GetMerchantQuality(BlueprintQuality::Normal), BlueprintQuality::Rare)
        << "a bench of level 5 makes Rare, so the draw may go three steps up";
}

} // namespace
} // namespace ringpath::game
