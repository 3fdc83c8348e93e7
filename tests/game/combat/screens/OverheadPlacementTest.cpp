/*
 * Checks that the labels over fighters' heads do not cover one another, first with plain
 * rectangles and then with real bars. Separate takes a list of blocks and returns one move for
 * each, in the order given, whatever order it lays them in. The second part loads both canvases,
 * stands one body behind another, and reads where the bars are after a few steps. In the rectangle
 * cases the lower block counts as the one in front, and the others make way for it.
 */
#include "game/combat/screens/OverheadPlacement.h"

#include "engine/async/Task.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/ISpeed.h"
#include "game/combat/releases/CombatFixture.h"
#include "game/combat/screens/HealthCanvas.h"
#include "game/combat/screens/HealthUI.h"
#include "game/combat/screens/SpeedCanvas.h"
#include "game/combat/screens/SpeedUI.h"

namespace ringpath::game {
namespace {

bool Overlap(const Rect& a, const Rect& b)
{
    return !a.Intersection(b).IsEmpty();
}

TEST(OverheadPlacementTest, BlocksFurtherBackMoveTheLeastThatClearsThoseInFront)
{
    // Moves keep a gap of 10. Next to a front block from 100 to 200, one at x 180 moves 30 to
    // reach 210, as rising would take 40. On a screen 400 wide, a block at 290 beside one ending
    // at 320 would need to reach 330 and end at 430, so it rises instead.
    struct Case {
        const char* what;
        std::vector<Rect> blocks;
        std::vector<Vector2> moves;
        float screenWidth = 400;
        // The largest float stands for no ceiling. With a ceiling of 120, a block over a front one
        // from 20 to 70 would have to start at 80 and end at 130; it goes down to -40 instead,
        // where its top at 10 keeps the gap below 20.
        float ceiling = std::numeric_limits<float>::max();
    };
    // Blocks 100 wide and 50 high on a screen 400 wide unless given, 10 apart at the least.
    const Case cases[] = {
        {"apart", {{0, 0, 100, 50}, {200, 0, 100, 50}}, {Vector2(0), Vector2(0)}},
        {"a little to the side: the back one steps aside",
         {{100, 0, 100, 50}, {180, 20, 100, 50}},
         {Vector2(0), Vector2(30, 0)}},
        {"right behind: it rises over the front one",
         {{150, 0, 100, 50}, {150, 30, 100, 50}},
         {Vector2(0), Vector2(0, 30)}},
        {"the screen's edge bars the step aside",
         {{220, 0, 100, 50}, {290, 10, 100, 50}},
         {Vector2(0), Vector2(0, 50)}},
        {"given back to front, laid front to back",
         {{150, 30, 100, 50}, {150, 0, 100, 50}},
         {Vector2(0, 30), Vector2(0)}},
        {"a third rises over both",
         {{150, 0, 100, 50}, {150, 30, 100, 50}, {150, 60, 100, 50}},
         {Vector2(0), Vector2(0, 30), Vector2(0, 60)}},
        {"past either edge: brought inside", {{350, 0, 100, 50}, {-30, 0, 100, 50}}, {Vector2(-50, 0), Vector2(30, 0)}},
        {"brought inside onto the one in front: it rises",
         {{300, 0, 100, 50}, {330, 20, 100, 50}},
         {Vector2(0), Vector2(-30, 40)}},
        {"a low ceiling and no room aside: it goes down under the front one",
         {{50, 20, 100, 50}, {50, 40, 100, 50}},
         {Vector2(0), Vector2(0, -80)},
         200,
         120},
        {"grown past the ceiling where it stands, far above the front one: it comes down just under the ceiling",
         {{50, 0, 100, 50}, {50, 100, 100, 50}},
         {Vector2(0), Vector2(0, -30)},
         200,
         120},
        {"grown past the ceiling right over the front one: down under it",
         {{50, 20, 100, 50}, {50, 80, 100, 50}},
         {Vector2(0), Vector2(0, -120)},
         200,
         100},
        {"a low ceiling with room aside: it steps aside",
         {{150, 20, 100, 50}, {150, 40, 100, 50}},
         {Vector2(0), Vector2(110, 0)},
         400,
         120},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(OverheadPlacement::Separate(each.blocks, 10, each.screenWidth, each.ceiling), each.moves)
            << each.what;
        // The moves are also applied and each pair is compared once, so a wrong entry in the table
        // that leaves two blocks on top of each other fails as well.
        std::vector<Rect> laid = each.blocks;
        for (std::size_t i = 0; i < laid.size(); ++i) {
            laid[i].x += each.moves[i].x;
            laid[i].y += each.moves[i].y;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(laid[i], laid[j])) << each.what;
        }
    }
}

/// A charge that always runs.
class SteadyCharge : public Component, public ISpeed {
public:
    float GetSpeedProgress() const override { return 1; }
    float MaxSpeed() const override { return 2; }
    std::string SpeedName() const override { return "冲撞"; }
};

class OverheadBlocksTest : public CombatFixture {
protected:
    void SetUp() override
    {
        CombatFixture::SetUp();
        // Both loads start before the steps, so the same two steps serve both. The singletons are
        // asserted because the test uses them unchecked.
        Task health = HealthCanvas::Load();
        Task speed = SpeedCanvas::Load();
        Step(2);
        ASSERT_TRUE(HealthCanvas::singleton());
        ASSERT_TRUE(SpeedCanvas::singleton());
    }
};

TEST_F(OverheadBlocksTest, TwoBodiesOneBehindTheOtherShowTheirBlocksApartAndEachChargeBarKeepsToItsBar)
{
    const Ref<Body> front = MakeBody("鹿", Character::EnemyCamp, 100, Vector3(0));
    // The bodies are only 0.1 apart, so their blocks would cover each other if both stayed at the
    // heads. Their z is the same, so it cannot decide which one is in front.
    const Ref<Body> back = MakeBody("猪", Character::EnemyCamp, 100, Vector3(0.1f, 0.1f, 0));
    std::vector<std::pair<Ref<HealthUI>, Ref<SpeedUI>>> bars;
    for (const Ref<Body>& body : {front, back}) {
        // The health bar is shown first because GetBodyHealthUI looks up a bar that is already
        // bound to the body.
        body->character()->ShowHealthUI();
        bars.emplace_back(HealthCanvas::singleton()->GetBodyHealthUI(body),
                          SpeedCanvas::singleton()->GetSpeedUI(body, body->GetNode()->Add<SteadyCharge>()));
        ASSERT_TRUE(bars.back().first && bars.back().second);
    }
    // The bars get a few steps to be placed; their positions are read only after that.
    Step(3);

    std::vector<Rect> blocks;
    for (const auto& [health, speed] : bars) {
        // The footprint is relative to the bar's own position, so the position is added before
        // blocks of different bodies are compared.
        Rect block = health->Footprint();
        const Vector3 place = health->GetNode()->Position();
        block.x += place.x;
        block.y += place.y;
        blocks.push_back(block);
    }
    EXPECT_FALSE(Overlap(blocks[0], blocks[1]));
    // Without a camera both heads stand at the screen's left edge.
    EXPECT_EQ(OverheadPlacement::Move(front).y, 0) << "the body in front keeps its labels at its head";
    // The front block may still move sideways to come inside the screen, which is why only the y
    // of its move has to be 0.
    EXPECT_FLOAT_EQ(blocks[0].x, 0) << "brought just inside the screen";
    EXPECT_NE(OverheadPlacement::Move(back), Vector2(0));
    // A body's two bars have to move together. If the charge bar stayed behind, the back body's
    // gap would differ from the front one's by the difference between their moves.
    const Vector3 frontGap = bars[0].second->GetNode()->Position() - bars[0].first->GetNode()->Position();
    const Vector3 backGap = bars[1].second->GetNode()->Position() - bars[1].first->GetNode()->Position();
    EXPECT_NEAR(frontGap.x, backGap.x, 0.01f);
    EXPECT_NEAR(frontGap.y, backGap.y, 0.01f);
}

} // namespace
} // namespace ringpath::game
