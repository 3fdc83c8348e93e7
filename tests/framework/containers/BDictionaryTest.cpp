/*
 * Pins down a map that keeps its entries in insertion order, makes missing values through a
 * factory when indexed, and reports changes to listeners. Abc supplies a map with a known order
 * and Hear attaches a counter, so that a test can check the contents together with the number of
 * reports. Which operations stay silent is as much a part of the expected behaviour as what they
 * store.
 */
#include "framework/containers/BDictionary.h"

#include "support/EngineTest.h"

namespace ringpath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The order of the members matters: they number 0, 1 and 2, and the tests rely on this in the
// factory's coins, the JSON keys and the text key "2".
enum class Stat { Health, Attack, Speed };
RINGPATH_ENUM(Stat, Health, Attack, Speed)

/// Stands for a stat block that holders share.
struct Pouch {
    int coins = 0;
};

template <class K, class V>
std::vector<std::pair<K, V>> Entries(const BDictionary<K, V>& map)
{
    std::vector<std::pair<K, V>> entries;
    for (const auto& entry : map)
        entries.push_back(entry);
    return entries;
}

class BDictionaryTest : public EngineTest {
protected:
    using Map = BDictionary<std::string, int>;

    /// Counts what the map reports.
    template <class K, class V>
    int& Hear(BDictionary<K, V>& map)
    {
        // The listener refers to the fixture without owning it, which works because the maps are
        // locals of a test and end before the fixture does. The count is returned by reference, so
        // later reports show through it.
        map.OnValueChanged().Add(Action::Unowned([this] { ++heard; }));
        return heard;
    }

    // The three additions happen before a test can attach a listener, so they never enter its
    // count.
    static Map Abc()
    {
        Map map;
        map.Add("a", 1);
        map.Add("b", 2);
        map.Add("c", 3);
        return map;
    }

    int heard = 0;
};

TEST_F(BDictionaryTest, AddingAPresentKeyReplacesItsValueInPlace)
{
    Map map = Abc();
    const int& heard = Hear(map);
    map.Add("b", 20);
    EXPECT_THAT(Entries(map), ElementsAre(Pair("a", 1), Pair("b", 20), Pair("c", 3)));
    EXPECT_EQ(heard, 1);

    map.Set("d", 4);
    map.Set("a", 10);
    EXPECT_THAT(map.KeyList(), ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(map.ValueList(), ElementsAre(10, 20, 3, 4));
    EXPECT_EQ(heard, 3);
}

TEST_F(BDictionaryTest, ReadingAMissingKeyAddsTheFactorysValueAndLookingDoesNot)
{
    Map map = Abc();
    const int& heard = Hear(map);
    int value = -1;
    std::string key = "?";
    EXPECT_FALSE(map.ContainsKey("z"));
    EXPECT_FALSE(map.TryGetValue("z", value));
    EXPECT_FALSE(map.TryGetKey(9, key));
    // Failed lookups still write to their output: the value goes from -1 to 0 and the key from "?"
    // to empty. The map keeps its three entries and reports nothing.
    EXPECT_EQ(std::tuple(value, key, map.Count(), heard), std::tuple(0, "", 3, 0));

    EXPECT_EQ(map["z"], 0);
    EXPECT_THAT(map.KeyList(), ElementsAre("a", "b", "c", "z"));
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(map.TryGetKey(3, key));
    EXPECT_EQ(key, "c");

    BDictionary<Stat, std::shared_ptr<Pouch>> pouches(
        [](Stat stat) { return std::make_shared<Pouch>(Pouch{.coins = static_cast<int>(stat) * 10}); });
    // Speed is number 2, so the factory makes a pouch of 20 coins and this adds one. The next read
    // finds that same stored pouch with 21 instead of making another.
    pouches[Stat::Speed]->coins += 1;
    EXPECT_EQ(pouches[Stat::Speed]->coins, 21);
    EXPECT_EQ(pouches.Count(), 1);
}

TEST_F(BDictionaryTest, RemovingKeepsTheOrderOfTheRest)
{
    Map map = Abc();
    const int& heard = Hear(map);
    int removed = -1;
    EXPECT_TRUE(map.Remove("b", removed));
    EXPECT_EQ(removed, 2);
    // A second removal finds nothing, so it resets the output from 2 to 0 and is not reported.
    EXPECT_FALSE(map.Remove("b", removed));
    EXPECT_EQ(removed, 0);
    EXPECT_FALSE(map.Remove("zz"));
    EXPECT_THAT(Entries(map), ElementsAre(Pair("a", 1), Pair("c", 3)));
    EXPECT_EQ(heard, 1);
}

TEST_F(BDictionaryTest, ClearingAndSettingByPositionAreSilentAndKeepTheFactory)
{
    Map map([](const std::string& key) { return static_cast<int>(key.size()); });
    map.Add("a", 1);
    const int& heard = Hear(map);
    map.SetValue(0, 5);
    EXPECT_THAT(map.GetIndex(0), Pair("a", 5));
    map.Clear();
    EXPECT_EQ(std::tuple(map.Count(), heard), std::tuple(0, 0));

    // The key has four letters, so a value of 4 shows that the factory outlived Clear. The report
    // that follows shows the same of the listener.
    EXPECT_EQ(map["wolf"], 4);
    EXPECT_EQ(heard, 1);
    EXPECT_THROW(map.SetValue(1, 0), Error);
    EXPECT_THROW(map.GetIndex(-1), Error);
}

TEST_F(BDictionaryTest, AnEmptyPointerIsAKeyLikeAnyOther)
{
    const auto pouch = std::make_shared<Pouch>();
    BDictionary<std::shared_ptr<Pouch>, int> map;
    map.Add(pouch, 1);
    map.Add(nullptr, 2);
    EXPECT_TRUE(map.ContainsKey(nullptr));
    EXPECT_EQ(map.Get(nullptr), 2);
    EXPECT_TRUE(map.Remove(nullptr));
    EXPECT_THAT(map.KeyList(), ElementsAre(pouch));
}

TEST_F(BDictionaryTest, AWalkSeesRemovalsAndAdditionsAsTheyHappen)
{
    Map walked = Abc();
    std::vector<std::string> seen;
    // The walk goes by position. Removing "a" at position 0 moves "b" there, and the walk goes on
    // to position 1, now "c", so "b" is skipped. The "d" appended during the visit to "c" is still
    // reached.
    for (const auto& [key, value] : walked) {
        seen.push_back(key);
        if (key == "a")
            walked.Remove("a");
        if (key == "c")
            walked.Add("d", 4);
    }
    EXPECT_THAT(seen, ElementsAre("a", "c", "d"));

    Map visited = Abc();
    seen.clear();
    // Removing "b" at position 1 moves "c" into its place, and position 2 is then past the end, so
    // "c" is never visited.
    visited.Foreach([&](const std::string& key, int) {
        seen.push_back(key);
        if (key == "b")
            visited.Remove("b");
    });
    EXPECT_THAT(seen, ElementsAre("a", "b"));
}

TEST_F(BDictionaryTest, CopiedListsStayAsTheyWereAndViewsFollow)
{
    Map map = Abc();
    const std::vector<std::string> keys = map.Keys();
    // This reference is bound to the map's own list, so it must not be used after the map is gone;
    // Keys hands out an independent copy.
    const std::vector<std::string>& view = map.KeyList();
    map.Remove("a");
    EXPECT_THAT(keys, ElementsAre("a", "b", "c"));
    EXPECT_THAT(view, ElementsAre("b", "c"));
    EXPECT_THAT(map.Values(), ElementsAre(2, 3));
}

TEST_F(BDictionaryTest, TheLoggingReadAndTheGuardedFormsAddOnlyWhenTold)
{
    Map map = Abc();
    const int& heard = Hear(map);
    EXPECT_EQ(map.Get("x"), 0);
    ExpectError("x 不存在");
    // With false as the last argument the factory's 7 is not used: the read logs the missing key,
    // returns 0 and adds nothing. Without that argument the factory's value is added.
    EXPECT_EQ(map.Get("x", [] { return 7; }, false), 0);
    ExpectError("x 不存在");
    EXPECT_EQ(heard, 0);

    EXPECT_EQ(map.Get("x", [] { return 7; }), 7);
    EXPECT_EQ(map.Get("y", [] { return 8; }, true), 8);
    EXPECT_EQ(heard, 2);
    // Told to add, Set first stores the factory's 9 and then replaces it with 10, which makes two
    // reports. With false it writes 11 directly and reports once.
    map.Set("z", [] { return 9; }, true, 10);
    EXPECT_EQ(heard, 4);
    map.Set("w", [] { return 9; }, false, 11);
    EXPECT_EQ(heard, 5);
    EXPECT_THAT(map.ValueList(), ElementsAre(1, 2, 3, 7, 8, 10, 11));
}

TEST_F(BDictionaryTest, TravelsThroughJsonAsTwoListsWithoutItsListeners)
{
    BDictionary<Stat, Vector3> map([](Stat) { return Vector3(1); });
    map.Add(Stat::Speed, {1, 0, 0.5f});
    map.Add(Stat::Health, {30, 0.1f, 0});
    const int& heard = Hear(map);

    const std::string json = map.ToJson();
    EXPECT_EQ(json, R"({"keys":[2,0],"values":[[1,0,0.5],[30,0.1,0]]})");
    BDictionary<Stat, Vector3> back = BDictionary<Stat, Vector3>::FromJson(json);
    EXPECT_THAT(Entries(back),
                ElementsAre(Pair(Stat::Speed, Vector3(1, 0, 0.5f)), Pair(Stat::Health, Vector3(30, 0.1f, 0))));
    // The factory is not saved either: the original map would have made a vector of ones here,
    // while the restored one falls back to zeros.
    EXPECT_EQ(back[Stat::Attack], Vector3(0));
    EXPECT_EQ(heard, 0);

    const BDictionary<Stat, Vector3> copy = DeepCopy(map);
    EXPECT_EQ(copy.ToJson(), json);
}

TEST_F(BDictionaryTest, ASavedFormWithListsOfDifferentLengthsIsTakenAsItIs)
{
    const Map shortValues = Map::FromJson(R"({"keys":["a","b"],"values":[1]})");
    EXPECT_EQ(shortValues.Count(), 2);
    // The key "b" has no value at its position. Get logs the bad index and returns 0, whereas
    // GetIndex throws for the same entry.
    EXPECT_EQ(shortValues.Get("b"), 0);
    ExpectError("1 1 索引越界");
    EXPECT_THROW(shortValues.GetIndex(1), Error);

    const Map longValues = Map::FromJson(R"({"keys":["a","a"],"values":[1,2,3]})");
    // Repeated keys are kept as separate entries. A lookup takes the first, and a walk pairs keys
    // with values by position, leaving the surplus 3 out.
    EXPECT_EQ(longValues.Get("a"), 1);
    EXPECT_THAT(Entries(longValues), ElementsAre(Pair("a", 1), Pair("a", 2)));
}

TEST_F(BDictionaryTest, CopiesFromDictionariesConvertingWhatTheyCan)
{
    EXPECT_THAT(Entries(Map::FromDictionary(OrderedMap<std::string, int>{})), IsEmpty());
    EXPECT_THAT(Entries(Map::FromDictionary(OrderedMap<std::string, int>{{"b", 2}, {"a", 1}})),
                ElementsAre(Pair("b", 2), Pair("a", 1)));

    // "Speed" is first dropped with a logged error because "fast" is not a number. The key "2" is
    // then read as the enum's number for Speed, so 7 is stored under it.
    const OrderedMap<std::string, std::string> table{{"Attack", "12"}, {"Speed", "fast"}, {"2", "7"}};
    EXPECT_THAT(Entries(BDictionaryExtension::FromDictionary<Stat, int>(table)),
                ElementsAre(Pair(Stat::Attack, 12), Pair(Stat::Speed, 7)));
    ExpectError("转换失败: Key=Speed, Value=fast, 错误: \"fast\" is not a whole number in range");
}

} // namespace
} // namespace ringpath
