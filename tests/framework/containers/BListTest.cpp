/*
 * Checks a list that reports structural changes to listeners, grows when indexed past its end, and
 * notices changes made during a walk. Its contents lie in the public member value, and writing to
 * that directly makes no report, so some tests fill a list that way before they count.
 */
#include "framework/containers/BList.h"

#include "engine/core/Json.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using testing::ElementsAre;

class BListTest : public EngineTest {
protected:
    int& Hear(BList<std::string>& list)
    {
        list.OnValueChanged().Add(Action::Unowned([this] { ++heard; }));
        return heard;
    }

    int heard = 0;
};

TEST_F(BListTest, TheIndexerGrowsTheListWithDefaultsAndSaysNothing)
{
    BList<std::string> list;
    const int& events = Hear(list);
    // Even a read grows the list: asking for index 3 of an empty list leaves four empty strings in
    // it.
    EXPECT_EQ(list[3], "");
    EXPECT_EQ(list.Count(), 4);

    BList<std::string> one;
    // Both lists report to the same counter, so the zero below covers the growth of each.
    Hear(one);
    one.value = {"a"};
    one[2] = "c";
    EXPECT_THAT(one.value, ElementsAre("a", "", "c"));
    EXPECT_EQ(events, 0);

    EXPECT_THROW(list[-1], Error);
    EXPECT_EQ(list.Count(), 4);
}

TEST_F(BListTest, EachStructuralChangeIsHeardOnce)
{
    BList<std::string> list;
    const int& events = Hear(list);
    list.Clear();
    EXPECT_EQ(events, 1);

    for (const char* item : {"a", "b", "a"})
        list.Add(item);
    EXPECT_EQ(events, 4);
    list.Remove("a");
    EXPECT_THAT(list.value, ElementsAre("b", "a"));
    // Removing an absent item changes nothing but is still reported, as is clearing an empty list.
    // The two Remove calls therefore take the count from 4 to 6, while a RemoveAt that throws adds
    // nothing.
    list.Remove("absent");
    EXPECT_THAT(list.value, ElementsAre("b", "a"));
    EXPECT_EQ(events, 6);
    list.RemoveAt(0);
    EXPECT_THAT(list.value, ElementsAre("a"));
    EXPECT_EQ(events, 7);

    EXPECT_THROW(list.RemoveAt(1), Error);
    EXPECT_THROW(list.RemoveAt(-1), Error);
    EXPECT_EQ(events, 7);
}

TEST_F(BListTest, AWalkVisitsInOrderAndFailsOnAChangeMadeDuringIt)
{
    BList<int> list;
    list.value = {1, 2, 3};
    std::vector<int> seen;
    list.Foreach([&](int item) { seen.push_back(item); });
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));

    // An addition, and a removal with an addition that keeps the length and the storage.
    list.value.reserve(8);
    // The second change leaves four items in the same storage, so comparing lengths or addresses
    // would not reveal it. Either change, made at the second item, must stop the walk before a
    // third is seen.
    for (const auto& change : std::vector<std::function<void()>>{[&] { list.Add(4); },
                                                                 [&] {
                                                                     list.RemoveAt(0);
                                                                     list.Add(9);
                                                                 }}) {
        seen.clear();
        EXPECT_THROW(list.Foreach([&](int item) {
            seen.push_back(item);
            if (seen.size() == 2)
                change();
        }),
                     Error);
        EXPECT_EQ(seen.size(), 2u);
    }
}

TEST_F(BListTest, IsSavedAsOneArrayAndRestoredWithoutListeners)
{
    BList<int> list;
    list.value = {5, 6};
    int events = 0;
    list.OnValueChanged().Add(Action::Unowned([&] { ++events; }));
    const std::string json = ToJson(list);
    EXPECT_EQ(json, R"({"value":[5,6]})");

    BList<int> back = FromJson<BList<int>>(json);
    EXPECT_THAT(back.value, ElementsAre(5, 6));
    back.Add(7);
    // A copy does not take the listeners along, so clearing it leaves the original's count at
    // zero.
    BList<int> copy = list;
    copy.Clear();
    EXPECT_EQ(events, 0);
}

} // namespace
} // namespace ringpath
