/*
 * Tests small helpers that stand mostly on their own: clamping and stepping of floats, distances,
 * array slicing, and setters that return their argument. The plain tests need no engine, while
 * those on nodes, rectangles and images use EngineTest, since they create nodes and rely on frames
 * passing.
 */
#include "engine/ui/Image.h"
#include "framework/geometry/CustomRect.h"
#include "framework/geometry/Functional.h"
#include "framework/geometry/MathUtils.h"
#include "framework/geometry/OtherToolVectors.h"
#include "framework/geometry/QorMath.h"
#include "framework/geometry/VectorTool.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using Letters = std::vector<std::string>;

TEST(GeometryHelpersTest, FloatToolsClampAndStep)
{
    // The bounds are reversed: 5 is below the first and above the second, and the first wins.
    EXPECT_EQ(QorMath::Clamp(5, 10, 0), 10);
    EXPECT_EQ(QorMath::Delta(0, 10, 3), 3);
    // Moves towards the target by at most the third argument, whichever way it lies: 5 goes to 2,
    // while in the next line it stops at 6 instead of passing it.
    EXPECT_EQ(QorMath::DeltaPlus(5, -10, 3), 2);
    EXPECT_EQ(QorMath::DeltaPlus(5, 6, 3), 6);
    // The float version extrapolates past 1; the vector version holds the factor at 1.
    EXPECT_EQ(QorMath::Lerp(0, 10, 1.5f), 15);
    EXPECT_EQ(QorMath::Lerp(Vector3(0), Vector3(10), 1.5f), Vector3(10));
    EXPECT_FLOAT_EQ(QorMath::Sin(1, VectorTool::ToPi(90)), 1);
}

TEST(GeometryHelpersTest, DistancesAndColourVectors)
{
    // The result is the squared distance, 9 + 16, with no root taken.
    EXPECT_EQ(OtherTool::SqrtDistance({0, 0, 0}, {3, 4, 0}), 25);
    EXPECT_EQ(OtherTool::magnitude(Color(1, 1, 1, 1)), 2);
    EXPECT_EQ(OtherTool::ToVector4(Color(0.1f, 0.2f, 0.3f, 0.4f)), Vector4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(OtherTool::Mul(Vector2(1, 2), Vector2(3, 4)), Vector2(3, 8));
    EXPECT_TRUE(MathUtils::IsADistanceToBCloserThanC({0, 0, 0}, {1, 0, 0}, {0, 2, 0}));
    // Both points are at distance 1, and a tie does not count as closer.
    EXPECT_FALSE(MathUtils::IsADistanceToBCloserThanC({0, 0, 0}, {1, 0, 0}, {0, -1, 0}));
}

TEST(GeometryHelpersTest, PlaysASegmentBackAndForth)
{
    const Letters abcde{"A", "B", "C", "D", "E"};
    // The arguments are start, length and rounds. A round walks back and forth again without
    // repeating the turning points, adding 2 * (length - 1) elements: B C D is followed by C B C
    // D, and the parts outside the segment stay.
    EXPECT_EQ(Functional::PingPongArray(abcde, 1, 3, 1), Letters({"A", "B", "C", "D", "C", "B", "C", "D", "E"}));
    EXPECT_EQ(Functional::PingPongArray(Letters{"A", "B", "C"}, 0, 3, 1), Letters({"A", "B", "C", "B", "A", "B", "C"}));
    EXPECT_EQ(Functional::PingPongArray(Letters{"A", "B"}, 0, 2, 2), Letters({"A", "B", "A", "B", "A", "B"}));
    EXPECT_EQ(Functional::PingPongArray(abcde, 3, 2, 0), abcde);
    // A segment of one element has nowhere to turn; the next call reaches past the end.
    EXPECT_THROW(Functional::PingPongArray(abcde, 0, 1, 1), Error);
    EXPECT_THROW(Functional::PingPongArray(abcde, 4, 2, 1), Error);
}

TEST(GeometryHelpersTest, SlicesArrays)
{
    const Letters abc{"A", "B", "C"};
    EXPECT_EQ(Functional::SubArray(abc, 1, 2), Letters({"B", "C"}));
    // A start equal to the size is allowed as long as the length is 0.
    EXPECT_TRUE(Functional::SubArray(abc, 3, 0).empty());
    EXPECT_THROW(Functional::SubArray(abc, 2, 2), Error);
    EXPECT_THROW(Functional::SubArray(abc, -1, 1), Error);
    const int picks[] = {2, 2, 0};
    EXPECT_EQ(Functional::SubArrayWithIndexs(abc, picks), Letters({"C", "C", "A"}));
    const int outside[] = {3};
    EXPECT_THROW(Functional::SubArrayWithIndexs(abc, outside), Error);
}

TEST(GeometryHelpersTest, FlagsRunTheirCallbackOnlyOnTheirValue)
{
    int calls = 0;
    EXPECT_TRUE(Functional::TrueContinue(true, [&] { ++calls; }));
    EXPECT_FALSE(Functional::TrueContinue(false, [&] { ++calls; }));
    EXPECT_FALSE(Functional::FalseContinue(false, [&] { calls += 10; }));
    EXPECT_TRUE(Functional::FalseContinue(true, [&] { calls += 10; }));
    // The steps of 1 and 10 show that each callback ran exactly once, on its own value.
    EXPECT_EQ(calls, 11);
}

class GeometryNodesTest : public EngineTest {};

TEST_F(GeometryNodesTest, ARectangleInANodesSpaceIsCarriedIntoTheWorld)
{
    const Ref<Node> node = Node::Create("Board");
    node->SetPosition({10, 20, 0});
    node->SetLocalScale(2);
    const Ref<CustomRect> area = node->Add<CustomRect>();
    area->localRect = {1, 1, 3, 4};
    // The corner (1, 1) is doubled and moved to (12, 22), and the size doubles to 6 by 8.
    EXPECT_EQ(area->worldRect(), Rect(12, 22, 6, 8));

    node->SetLocalEuler({0, 0, 90});
    // A quarter turn takes (x, y) to (-y, x), so the scaled corners (2, 2) and (8, 10) land at (8,
    // 22) and (0, 28). The size is their difference, so the width turns negative and is not
    // normalised.
    const Rect turned = area->worldRect();
    EXPECT_NEAR(turned.x, 8, 1e-4f);
    EXPECT_NEAR(turned.width, -8, 1e-4f);
    EXPECT_NEAR(turned.height, 6, 1e-4f);
}

TEST_F(GeometryNodesTest, SettersGiveBackWhatTheySet)
{
    const Ref<Node> original = Node::Create("Original");
    const Ref<Node> copy = Functional::Instantiate(original, {1, 2, 3}, {0, 0, 90});
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->Position(), Vector3(1, 2, 3));
    EXPECT_NEAR(copy->Euler().z, 90, 1e-4f);
    // Setters return the object they were given, which lets calls be nested; comparing addresses
    // rules out a copy.
    EXPECT_EQ(&Functional::SetLocalScale(Functional::SetLocalPosition(*copy, {4, 5, 6}), {2, 2, 2}), copy.Get());
    EXPECT_EQ(std::tuple(copy->LocalPosition(), copy->LocalScale()), std::tuple(Vector3(4, 5, 6), Vector3(2)));

    const Ref<Image> image = Node::Create("Picture")->Add<Image>();
    Functional::SetAlpha(Functional::SetColor(*image, Color::red), 0.25f);
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(Functional::Destroy(copy), copy);
    Step();
    // The reference is const and was not reset: it tests false because its node is gone after the
    // frame.
    EXPECT_FALSE(copy);
}

} // namespace
} // namespace ringpath
