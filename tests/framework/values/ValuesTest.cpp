/*
 * Checks small value holders that tell listeners about assignments, and the types that combine
 * several of them into one flag or number. A combination hands out boxes through GetNewHandler,
 * and assigning to a box makes the combination work out its result again. Which assignments are
 * reported differs between the types, so the tests compare the whole list of reports, not just the
 * final value. The witness serves as the listeners' owner and stores the reported flags.
 */
#include "engine/scene/Time.h"
#include "framework/values/AutoMultiBool.h"
#include "framework/values/FuncList.h"
#include "framework/values/MultiBool.h"
#include "framework/values/MultiFloat.h"
#include "framework/values/Numstate.h"
#include "framework/values/PrefBool.h"
#include "framework/values/Ratio.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

/// Writes down what it is told.
class Witness : public Object {
public:
    void Heard(bool value) { reports.push_back(value); }

    std::vector<bool> reports;
};

class ValuesTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        witness.emplace();
    }

    std::vector<bool>& Reports() { return witness->reports; }

    std::optional<Witness> witness;
};

TEST_F(ValuesTest, ABoxReportsEveryAssignment)
{
    RefFloat heal;
    std::vector<float> seen;
    heal.onValueChange.Add(&*witness, [&](float value) { seen.push_back(value); });
    heal.SetValue(3);
    heal.SetValue(3);
    // The second 3 changes nothing and is reported all the same.
    EXPECT_THAT(seen, testing::ElementsAre(3, 3));
}

TEST_F(ValuesTest, AnOrReportsOnlyRealChanges)
{
    MultiBool any;
    any.onValueChange.Add(&*witness, &Witness::Heard);
    const auto a = any.GetNewHandler(), b = any.GetNewHandler();
    a->SetValue(true);
    b->SetValue(true);
    // No report here, because b still holds the result at true.
    a->SetValue(false);
    EXPECT_THAT(Reports(), testing::ElementsAre(true));
    b->SetValue(false);
    EXPECT_THAT(Reports(), testing::ElementsAre(true, false));

    a->SetValue(true);
    // Removing a box does not work the result out again. It stays true until b is assigned, and
    // that is enough even though b was false already.
    any.RemoveHandler(a);
    EXPECT_TRUE(any.Value());
    EXPECT_FALSE(any.Contains(a));
    b->SetValue(false);
    EXPECT_FALSE(any.Value());
}

TEST_F(ValuesTest, AnAndIsFalseUntilFirstWorkedOutAndTrueWhenEmptied)
{
    MultiBool all(MultiBool::LogicMode::AND);
    all.onValueChange.Add(&*witness, &Witness::Heard);
    const auto running = all.GetNewHandler(), unpaused = all.GetNewHandler();
    EXPECT_FALSE(all.Value());
    all.SetAll(true);
    EXPECT_THAT(Reports(), testing::ElementsAre(true));
    running->SetValue(false);
    // With no boxes left an AND is true, and Clear, unlike RemoveHandler above, reports this at
    // once.
    all.Clear();
    EXPECT_THAT(Reports(), testing::ElementsAre(true, false, true));
    // A box that was cleared away no longer has a say.
    unpaused->SetValue(false);
    EXPECT_TRUE(all.Value());
}

TEST_F(ValuesTest, ABoxMayOutliveItsCombination)
{
    std::shared_ptr<RefBool> orphan;
    {
        MultiBool any;
        orphan = any.GetNewHandler();
    }
    // The assignment must not reach into the destroyed combination; the box goes on as a plain
    // value.
    orphan->SetValue(true);
    EXPECT_TRUE(orphan->Value());
}

TEST_F(ValuesTest, ANumberIsASumOrAProductReportedEveryTime)
{
    struct Case {
        MultiFloat::LogicMode mode;
        float empty, combined;
    };
    // AND adds, 4 + 2 = 6, and MUL multiplies, 4 * 2 = 8. Without boxes each gives the value that
    // changes nothing in its operation, 0 or 1.
    for (auto [mode, empty, combined] : {Case{MultiFloat::LogicMode::AND, 0, 6}, {MultiFloat::LogicMode::MUL, 1, 8}}) {
        // Declared before the number, whose listener refers to it, so that it is destroyed after
        // it.
        std::vector<float> seen;
        MultiFloat number(mode, {&*witness, [&](float value) { seen.push_back(value); }});
        const auto a = number.GetNewHandler(), b = number.GetNewHandler();
        number.SetAll(2);
        a->SetValue(4);
        EXPECT_EQ(number.Value(), combined);
        number.RemoveHandler(a);
        number.RemoveHandler(b);
        EXPECT_EQ(seen.size(), 5u);
        EXPECT_EQ(number.Value(), empty);
    }
}

TEST_F(ValuesTest, AnOwnersFlagGoesWithTheOwner)
{
    AutoMultiBool locked;
    const Ref<Node> a = Node::Create("a"), b = Node::Create("b");
    locked[a->Add<Component>()].SetValue(true);
    locked[b->Add<Component>()].SetValue(false);
    // Both flags are set before anyone listens, so the true reported below comes from reading
    // Value(), not from the assignment.
    locked.onValueChange.Add(&*witness, &Witness::Heard);
    EXPECT_TRUE(locked.Value());
    a->Destroy();
    Step();
    EXPECT_FALSE(locked.Value());
    // Read twice to show that an unchanged result is not reported again.
    EXPECT_FALSE(locked.Value());
    EXPECT_THAT(Reports(), testing::ElementsAre(true, false));
}

TEST_F(ValuesTest, AStateReportsTheOldValueBeforeItChanges)
{
    Numstate<int> level;
    level.SetValue(3);
    std::vector<std::tuple<int, int, int>> seen;
    level.OnChange.Add(&*witness, [&](int old, int now) { seen.emplace_back(old, now, level.Value()); });
    level.SetValue(3);
    level.SetValue(4);
    // The third number is what Value() gives inside the listener: still 3 while 4 is announced, so
    // a listener must use its argument for the new value. Assigning an equal value is reported
    // too.
    EXPECT_THAT(seen, testing::ElementsAre(std::tuple(3, 3, 3), std::tuple(3, 4, 3)));
}

TEST_F(ValuesTest, APreferenceFlagIsKept)
{
    EXPECT_FALSE(PrefBool("seen intro").Value());
    PrefBool("seen intro").SetValue(true);
    // Each line makes a new object, so the flag has to come from the store under its key.
    EXPECT_TRUE(PrefBool("seen intro").Value());
}

TEST_F(ValuesTest, ModifiersRunInOrderAndOneRemovalTakesOne)
{
    FuncList<int> list;
    EXPECT_EQ(list.Run(5, 0), 5);
    // A named function pointer, so that -= can be given the same function that += added.
    float (*add)(float, int) = [](float value, int bonus) { return value + static_cast<float>(bonus); };
    list += add;
    list.AddFunc([](float value, int) { return value * 2; });
    list += add;
    // In order of adding: (1 + 3) * 2 + 3 = 11.
    EXPECT_EQ(list.Run(1, 3), 11);
    list -= add;
    // The earliest match goes: 1 * 2 + 3 = 5. Without the last one instead, the result would be 8.
    EXPECT_EQ(list.Run(1, 3), 5);
}

TEST_F(ValuesTest, ARatioMovesAtItsSpeedAndStopsAtTheTarget)
{
    Ratio ratio(0, 10, 2);
    EXPECT_EQ(ratio.currentValue(), 0);
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(ratio.currentValue(), 2);
    // Still the 0 read before the four steps; if it followed each frame it would be 1.5.
    EXPECT_FLOAT_EQ(ratio.lastValue(), 0);
    // Six seconds at speed 2 would make 12, but the value stops at 10.
    Step(20, 0.25f);
    EXPECT_FLOAT_EQ(ratio.currentValue(), 10);
    EXPECT_TRUE(ratio.isGetTarget());
}

} // namespace
} // namespace ringpath
