/*
 * Checks that records survive being written as JSON and read back, that gaps take defaults, and
 * that malformed or mistyped text is refused. Loot gathers a base record, an enum, a pointer, a
 * list and a map, so a single type covers many kinds of field. Records are compared through their
 * JSON text.
 */
#include "engine/core/Json.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

// The gap in the values shows that the number is written, not the position: 稀有 appears as 3 and
// not as 1.
enum class Grade { 普通, 稀有 = 3 };
RINGPATH_ENUM(Grade, 普通, 稀有)

struct Gem {
    int size = 1;
    RINGPATH_RECORD(Gem, size)
};

struct Thing {
    std::string name;
    RINGPATH_RECORD(Thing, name)
};

struct Loot : Thing {
    bool 需要搜刮 = false;
    float wear = 0.5f;
    Grade grade = Grade::普通;
    std::shared_ptr<Gem> gem;
    std::vector<Gem> spare;
    OrderedMap<std::string, int> counts;
    // The fields of the base come first, so name leads the output.
    RINGPATH_DERIVED_RECORD(Loot, Thing, 需要搜刮, wear, grade, gem, spare, counts)
};

TEST(JsonTest, ARecordIsWrittenInTheOrderListedAndReadBack)
{
    // The map lists "z" before "a" to show that its order is kept and not sorted.
    const Loot loot{{"剑\"\\\n\x01"}, true, 0.3f, Grade::稀有, nullptr, {{2}}, {{"z", 1}, {"a", 2}}};
    const std::string json = R"({"name":"剑\"\\\n\u0001","需要搜刮":true,"wear":0.3,"grade":3,"gem":null,)"
                             R"("spare":[{"size":2}],"counts":{"z":1,"a":2}})";
    EXPECT_EQ(ToJson(loot), json);
    EXPECT_EQ(ToJson(FromJson<Loot>(ToJson(loot, JsonStyle::Indented))), json);
    EXPECT_EQ(ToJson(Gem(), JsonStyle::Indented), "{\n  \"size\": 1\n}");
}

TEST(JsonTest, WhatIsWrittenCanAlwaysBeRead)
{
    using Limits = std::numeric_limits<float>;
    // JSON has no literal for infinity or NaN, yet both must survive the trip.
    for (float value : {Limits::max(), Limits::denorm_min(), -Limits::infinity(), 16777216.0f, 1e-7f})
        EXPECT_EQ(FromJson<float>(ToJson(value)), value);
    EXPECT_TRUE(std::isnan(FromJson<float>(ToJson(Limits::quiet_NaN()))));
    EXPECT_EQ(FromJson<std::string>(ToJson(std::string("a\xff"))), "a\uFFFD");
}

TEST(JsonTest, WhatIsMissingOrEmptyTakesItsDefault)
{
    // Absent keys, null, and an empty string in place of an object or list all leave the default.
    // The unknown key "later" is ignored.
    for (const char* json : {"{}", R"({"wear":null,"gem":null,"spare":null,"later":[1]})", R"({"gem":"","spare":""})"})
        EXPECT_EQ(ToJson(FromJson<Loot>(json)), ToJson(Loot())) << json;
    // An empty object still creates a Gem, with its default size, whereas null leaves the pointer
    // empty.
    EXPECT_EQ(FromJson<Loot>(R"({"gem":{}})").gem->size, 1);
    EXPECT_EQ(FromJson<Loot>(R"({"grade":"稀有"})").grade, Grade::稀有);
}

TEST(JsonTest, MalformedOrMistypedJsonIsAFormatError)
{
    // A parser that recursed into every bracket without a limit would exhaust the stack here.
    const std::string deep(100'000, '[');
    // 4294967296 is 2 to the 32nd and would turn into 0 if it were cut down to an int; 1e999 is
    // beyond a float.
    for (const char* json : {"", "{", "{} x", "[]", "{\"name\":\"\xff\"}", R"({"wear":"much"})", R"({"wear":1e999})",
                             R"({"spare":{"size":1}})", R"({"gem":{"size":4294967296}})", deep.c_str()})
        EXPECT_THROW(FromJson<Loot>(json), FormatError) << json;
}

TEST(JsonTest, ADeepCopySharesNothing)
{
    Loot loot;
    loot.gem = std::make_shared<Gem>(5);
    const Loot copy = DeepCopy(loot);
    loot.gem->size = 6;
    EXPECT_EQ(copy.gem->size, 5);
}

} // namespace
} // namespace ringpath
