/*
 * Checks what blocks have in common: the enter and leave events, the wait for a block's logic, the
 * sway of its sprites and the small shift from a hop, and also the merchant's name and stock.
 * SetUp hooks the map's two events to record blocks in the order they come. The tests call a
 * block's or a leaf's methods directly and then step the clock, since the waits and animations
 * move on with the frames.
 */
#include "game/exploration/blocks/MapBlock.h"

#include "BlockFixture.h"
#include "engine/scene/Time.h"
#include "game/exploration/blocks/BlockController.h"
#include "game/exploration/blocks/FoliageSway.h"
#include "game/exploration/blocks/MysteriousMerchant.h"
#include "game/exploration/screens/ShopItemInfo.h"

#include <cmath>

namespace ringpath::game {
namespace {

class MapBlockTest : public BlockFixture {
protected:
    void SetUp() override
    {
        BlockFixture::SetUp();
        MapContent& map = GameContent::mapContent();
        // The whole list is kept and not just the last block, so a doubled event fails the
        // comparison too.
        map.UOnEnterBlock.Add(Callback<void(GameContext&, Ref<MapBlock>)>::Unowned(
            [this](GameContext&, Ref<MapBlock> block) { entered.push_back(block); }));
        map.UOnLeaveBlock.Add(Callback<void(GameContext&, Ref<MapBlock>)>::Unowned(
            [this](GameContext&, Ref<MapBlock> block) { left.push_back(block); }));
    }

    Ref<MapBlock> Made(std::string_view yaml)
    {
        const Ref<MapBlock> block = Spawn(yaml)->Get<MapBlock>();
        block->OnCreate(nullptr, nullptr);
        return block;
    }

    Ref<MapBlock> Bare() { return Made("{MapBlock: {}}"); }

    /// Degrees about z, from -180 to 180.
    static float Tilt(Ref<Node> node)
    {
        const float z = node->LocalEuler().z;
        // An angle read as 348 becomes -12, so left and right tilts can be compared by sign.
        return z > 180 ? z - 360 : z;
    }

    std::vector<Ref<MapBlock>> entered, left;
};

TEST_F(MapBlockTest, EnteringMakesTheBlockCurrentAndOnlyItsOwnLeaveClearsIt)
{
    const Ref<MapBlock> block = Bare();
    const Ref<MapBlock> other = Bare();
    const Task entering = block->HeroEnter(hero);
    EXPECT_TRUE(entering.IsDone()) << "no sway to wait for";
    // The entry task is over, but the logic stays on until something calls SetLogicRunning(false).
    EXPECT_TRUE(block->IsLogicRunning());
    EXPECT_EQ(GameContent::mapContent().currentBlock(), block);
    EXPECT_EQ(entered, std::vector{block});

    // A leave from a block that is not current must raise no event and keep the current one in
    // place.
    const Task foreign = other->HeroLeave(hero);
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(GameContent::mapContent().currentBlock(), block);

    const Task leaving = block->HeroLeave(hero);
    EXPECT_EQ(left, std::vector{block});
    EXPECT_FALSE(GameContent::mapContent().IsInBlock());
}

TEST_F(MapBlockTest, TheWaitEndsWhenTheLogicDoesThenLeavesAndPausesForTwoTenthsOfGameTime)
{
    const Ref<MapBlock> block = Bare();
    const Task entering = block->HeroEnter(hero);
    const Task waiting = block->WaitRunningComplete(hero);
    Step(10);
    EXPECT_FALSE(waiting.IsDone());
    EXPECT_TRUE(left.empty());

    // At double speed the 200 ms pause lasts 100 ms of stepped time: the first 80 ms cover 160 and
    // are too few, the next 40 ms bring it to 240.
    Time::SetScale(2);
    block->SetLogicRunning(false);
    Step();
    EXPECT_EQ(left, std::vector{block});
    EXPECT_FALSE(GameContent::mapContent().IsInBlock());
    StepSeconds(0.08f);
    EXPECT_FALSE(waiting.IsDone());
    StepSeconds(0.04f);
    EXPECT_TRUE(waiting.IsDone()) << "200 ms of game time at double speed";

    // The base leave after the wait finds nothing to clear.
    const Task leaving = block->HeroLeave(hero);
    EXPECT_EQ(left.size(), 1u);
}

TEST_F(MapBlockTest, EverySpriteBelowGetsOneSwayAndTheFirstSetsTheWait)
{
    const Ref<MapBlock> block = Made(R"({MapBlock: {}, children: [
        {name: Trunk, SpriteRenderer: {}, FoliageSway: {swayDuration: 0.2, bounceDuration: 0.5}},
        {name: Hidden, active: false, SpriteRenderer: {}},
        {name: Empty}]})");
    // Trunk keeps the sway it came with and Hidden gets one although inactive, which makes two;
    // Empty has no sprite and gets none. The search must include inactive nodes or Hidden would be
    // missed.
    EXPECT_EQ(block->GetNode()->GetAllInChildren<FoliageSway>(Search::IncludeInactive).size(), 2u);
    EXPECT_FALSE(block->GetNode()->Find("Empty")->Get<FoliageSway>());
    EXPECT_EQ(block->GetNode()->Find("Trunk")->GetAll<FoliageSway>().size(), 1u);

    // Without a walk there is no step to sway along, and so no wait.
    const Task entering = block->HeroEnter(hero);
    EXPECT_TRUE(entering.IsDone());
}

TEST_F(MapBlockTest, AHopShiftsTheBlockAQuarterAlongItsWayAndNeverFurther)
{
    const Ref<MapBlock> block = Bare();
    const Vector3 rest = block->GetNode()->Position();
    BlockController::PlayPopInAnimation(block->GetNode(), 0.05f);
    block->TriggerShiftAnimation({2, 0, 0});
    StepSeconds(0.1f);
    // The second hop cuts in 0.1 s after the first. The shift is measured from the rest position,
    // so the block ends at 0.25 and not at 0.5, and the step of length 2 adds nothing over one of
    // length 1.
    block->TriggerShiftAnimation({1, 0, 0});
    StepSeconds(0.5f);
    const Vector3 shifted = block->GetNode()->Position();
    EXPECT_NEAR(shifted.x, rest.x + 0.25f, 1e-4f);
    EXPECT_NEAR(shifted.z, rest.z, 1e-4f);
    EXPECT_EQ(block->GetNode()->LocalScale(), Vector3(1)) << "a hop leaves the pop-in to finish";

    block->TriggerShiftAnimation({0.01f, 0, 0.01f});
    StepSeconds(0.5f);
    EXPECT_EQ(block->GetNode()->Position(), shifted) << "too short a step to have a direction";

    // The landing point lies a quarter short of the target, against the step: 4 - 0.25 = 3.75,
    // although the step is 2 long. A step of 0.02 is too short, and the target comes back
    // unchanged.
    const Vector3 landing = MapBlock::GetOffsetLandingPosition({3, 0, 4}, {0, 0, 2});
    EXPECT_NEAR(landing.z, 3.75f, 1e-5f);
    EXPECT_EQ(landing.x, 3);
    EXPECT_EQ(MapBlock::GetOffsetLandingPosition({3, 0, 4}, {0, 0, 0.02f}), Vector3(3, 0, 4));
}

TEST_F(MapBlockTest, ASwayTiltsAlongTheStepAndSpringsBackToRest)
{
    struct Case {
        Vector2 step;
        float sign;
    };
    // Sideways by the full angle with the sign of x; along y by four fifths of it against the sign of y.
    for (const Case& c : {Case{{1, 0}, 1}, {{-1, 0}, -1}, {{0, 1}, -1}, {{0, -1}, 1}}) {
        // The rest angle of 5 shows that the tilt is added to the leaf's own rotation; randomness
        // is off so that angle and times can be predicted.
        const Ref<Node> leaf = Spawn("{rotation: 5, FoliageSway: {rotationRandomness: 0, durationRandomness: 0}}");
        const Ref<FoliageSway> sway = leaf->Get<FoliageSway>();
        sway->TriggerSway(c.step);
        StepSeconds(sway->swayDuration);
        // Step {0, 1} gives 12 * 0.8 * -1 = -9.6, and {-1, 0} gives -12. The wide tolerance allows
        // for a frame that misses the exact peak.
        const float expected = 12 * (c.step.x != 0 ? 1 : 0.8f) * c.sign;
        EXPECT_NEAR(Tilt(leaf) - 5, expected, 1.5f) << c.step.x << "," << c.step.y;
        StepSeconds(sway->bounceDuration + 0.1f);
        EXPECT_NEAR(Tilt(leaf), 5, 1e-3f);
        EXPECT_FALSE(sway->IsPlaying());
    }
}

TEST_F(MapBlockTest, ASecondSwayRestartsFromRestAndAZeroStepOrADisableLeavesNoTilt)
{
    const Ref<Node> leaf = Spawn("{FoliageSway: {rotationRandomness: 0, durationRandomness: 0}}");
    const Ref<FoliageSway> sway = leaf->Get<FoliageSway>();
    sway->TriggerSway({1, 0});
    StepSeconds(0.1f);
    sway->TriggerSway({1, 0});
    StepSeconds(0.15f);
    EXPECT_LE(Tilt(leaf), 12.5f) << "tilts never add up";

    sway->TriggerSway({0, 0});
    EXPECT_TRUE(sway->IsPlaying()) << "a zero step leaves the running sway alone";

    // Disabling the leaf in mid-sway has to put its rotation back at once, as no step follows.
    leaf->SetActive(false);
    EXPECT_NEAR(Tilt(leaf), 0, 1e-4f);
    EXPECT_FALSE(sway->IsPlaying());
}

TEST_F(MapBlockTest, TheMerchantIsNamedAfterItsTemplateAndListsItsOwnGoods)
{
    const Ref<MysteriousMerchant> merchant = Place<MysteriousMerchant>("流浪狼商人");
    // The spaces around the name and the (Clone) suffix must both be stripped.
    merchant->GetNode()->SetName(" 流浪狼商人(Clone) ");
    EXPECT_EQ(merchant->MerchantName(), "流浪狼商人");
    const auto goods = merchant->GetExclusiveItems();
    ASSERT_EQ(goods.size(), merchant->exclusiveItems.size());
    ASSERT_FALSE(goods.empty());
    EXPECT_EQ(std::get<0>(goods[0]), merchant->exclusiveItems[0].itemName);
    EXPECT_EQ(std::get<1>(goods[0]), merchant->exclusiveItems[0].price);

    EXPECT_FALSE(merchant->HasCachedShopItems());
    EXPECT_EQ(merchant->GetOrCreateCachedShopItems(), nullptr) << "asking makes nothing";
    merchant->SetCachedShopItems(std::make_shared<ShopItemList>());
    EXPECT_FALSE(merchant->HasCachedShopItems()) << "an empty stock counts as none";
    // The list is handed out by pointer, so adding to it fills the merchant's own cached stock.
    merchant->GetOrCreateCachedShopItems()->push_back({});
    EXPECT_TRUE(merchant->HasCachedShopItems());

    EXPECT_TRUE(Spawn("{MysteriousMerchant: {}}")->Get<MysteriousMerchant>()->GetExclusiveItems().empty());
}

} // namespace
} // namespace ringpath::game
