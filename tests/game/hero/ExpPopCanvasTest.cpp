/*
 * Follows the experience popup through two gains made in the level system, from its absence before
 * the first to its hiding after the second. Time is stepped by hand, so the count, the stay and
 * the fade are each sampled at a chosen moment.
 */
#include "game/hero/screens/ExpPopCanvas.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/presentation/widgets/SlicedFilledImage.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class ExpPopCanvasTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        HeroLevelSystem::AutoCreate();
        Step();
    }

    // Dereferences the instance, so it may be used only once a gain has created the popup.
    static ExpPopCanvas& Popup() { return *ExpPopCanvas::Instance(); }
};

TEST_F(ExpPopCanvasTest, EachGainCountsUpFromTheOldExperienceStaysAndFades)
{
    EXPECT_EQ(ExpPopCanvas::Instance(), nullptr);
    HeroLevelSystem::Instance()->AddExp(60);
    ASSERT_NE(ExpPopCanvas::Instance(), nullptr);
    EXPECT_TRUE(Popup().GetNode()->IsActive());
    EXPECT_EQ(Popup().levelText->GetText(), "等级1");
    StepSeconds(1);
    EXPECT_EQ(Popup().expText->GetText(), "60/100");
    EXPECT_FLOAT_EQ(Popup().expFillImage->FillAmount(), 0.6f);

    // 60 + 190 = 250. From here 0.3 + 1.2 + 1 = 2.5 seconds pass before the popup must be gone.
    HeroLevelSystem::Instance()->AddExp(190);
    Step();
    EXPECT_TRUE(Popup().GetNode()->IsActive());
    StepSeconds(0.3f);
    EXPECT_GE(Popup().DisplayedExp(), 60) << "it counts from the first gain's result";
    StepSeconds(1.2f);
    EXPECT_EQ(Popup().expText->GetText(), "250/100") << "experience waits above the requirement";
    // 250 of 100 would be 2.5, but the fill stops at 1.
    EXPECT_FLOAT_EQ(Popup().expFillImage->opFillAmount, 1);
    EXPECT_TRUE(Popup().GetNode()->IsActive()) << "the stay began again with the second gain";
    StepSeconds(1);
    EXPECT_FALSE(Popup().GetNode()->IsActive());
}

} // namespace
} // namespace ringpath::game
