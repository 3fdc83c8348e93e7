/*
 * Checks how attribute sets turn keyed sources into one value, and how character data reads,
 * creates, removes and copies those sets. A source is a vector of flat amount, percent and final
 * percent, and the set's calculation type decides how the parts combine. The character tests start
 * from `Authored`, which supplies only health, attack and crit, so that other stats show what a
 * missing set stands for. Sets are held by shared pointer, which is why the clone test changes the
 * copy and then looks at the original.
 */
#include "game/combat/stats/CharacterData.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

using Source = std::pair<const char*, Vector3>;

// Builds a set without a base value, so the result comes from the listed sources alone. Keys must
// differ within a list, because a repeated key would replace its earlier source.
float ValueOf(AttributeCalcType type, std::initializer_list<Source> sources)
{
    AttributeSet set(type);
    for (const auto& [key, source] : sources)
        set.Add(key, source);
    return set.Value();
}

CharacterData Authored(float maxHealth = 100, float attack = 10, float crit = 5)
{
    CharacterData data;
    data.attributes.Set(PropertyType::MaxHealth,
                        std::make_shared<AttributeSet>(AttributeCalcType::BasePlusPercent, maxHealth));
    data.attributes.Set(PropertyType::Attack,
                        std::make_shared<AttributeSet>(AttributeCalcType::BasePlusPercent, attack));
    data.attributes.Set(PropertyType::Crit, std::make_shared<AttributeSet>(AttributeCalcType::BasePlusPercent, crit));
    return data;
}

TEST(AttributeSetTest, CombinesItsSourcesByItsCalculationType)
{
    using enum AttributeCalcType;
    struct Case {
        AttributeCalcType type;
        // The list only refers to its elements. They live as long as `cases` because each entry is
        // initialised in place with braces, so do not keep a list beyond that array.
        std::initializer_list<Source> sources;
        float value;
    };
    // Values are held within plus and minus 1000000, so 1500000 + 500000 reads as 1000000.
    // `LinearAdd` leaves the percent part out: 10 * 1.1 = 11, with the 0.5 unused.
    // `DiminishingReturn` multiplies what each source leaves over, 1 - 0.7 * 0.5 = 0.65, and stays
    // at 1 where the source of 2 would otherwise push it to 1.7.
    const Case cases[] = {
        // Percents add up before they scale the flat sum; final percents scale the result.
        {BasePlusPercent, {{"a", {10, 0, 0}}, {"b", {5, 0.2f, 0}}, {"c", {0, 0.1f, 0.5f}}}, 1.5f * (15 * 1.3f)},
        {BasePlusPercent, {{"a", {0, 0.5f, 0.5f}}}, 0},
        {BasePlusPercent, {}, 0},
        {BasePlusPercent, {{"a", {-2, 0, 0}}, {"b", {-3, 0, 0}}}, -5},
        {BasePlusPercent, {{"a", {1500000, 0, 0}}, {"b", {500000, 0, 0}}}, 1000000},
        {BasePlusPercent, {{"a", {-3e38f, 0, 0}}, {"b", {-3e38f, 0, 0}}}, -1000000},
        // Sums that overflow to infinities whose product is not a number read as 0, not as NaN.
        {BasePlusPercent, {{"a", {3e38f, -1, 0}}, {"b", {3e38f, 0, 0}}}, 0},
        {LinearAdd, {{"a", {10, 0.5f, 0}}, {"b", {0, 0, 0.1f}}}, 11},
        {DiminishingReturn, {{"a", {0.3f, 0, 0}}, {"b", {0.5f, 0, 0}}}, 1 - 0.7f * 0.5f},
        {DiminishingReturn, {{"a", {0.3f, 0, 0}}, {"b", {0.5f, 0, 0}}, {"c", {-1, 0, 0}}, {"d", {2, 0, 0}}}, 1},
    };
    for (const Case& each : cases)
        EXPECT_FLOAT_EQ(ValueOf(each.type, each.sources), each.value)
            << EnumName(each.type) << " " << each.sources.size();
}

TEST(AttributeSetTest, AKeyHoldsOneSourceThatKeepsItsPlace)
{
    AttributeSet set(AttributeCalcType::BasePlusPercent, 4);
    set.Add("sword", Vector3(10, 0, 0));
    // A two-part source has no final percent. With the base of 4, the set now reads (4 + 10 + 1) *
    // 1.5 = 22.5.
    set.Add("ring", Vector2(1, 0.5f));
    // Adding under a known key replaces the source without moving it: the flat sum stays 15 and
    // "sword" stays ahead of "ring".
    set.Add("sword", Vector3(10, 0, 0));
    EXPECT_FLOAT_EQ(set.Value(), 15 * 1.5f);
    EXPECT_EQ(set.GetSources().KeyList(), (std::vector<std::string>{"base", "sword", "ring"}));

    set.Remove("nothing");
    EXPECT_FLOAT_EQ(set.Value(), 15 * 1.5f);
    set.Remove("ring");
    EXPECT_FLOAT_EQ(set.Value(), 14);
    EXPECT_FALSE(set.Contains("ring"));
    set.Clear();
    // Clearing drops the base source as well, so the value is 0 and not 4.
    EXPECT_EQ(set.Value(), 0);
    EXPECT_EQ(set.GetSources().Count(), 0);
}

class CharacterDataTest : public EngineTest {};

TEST_F(CharacterDataTest, AbsentStatsReadAsTheirNeutralValues)
{
    CharacterData data = Authored(80, 7, 3);
    EXPECT_EQ(data.Defense(), 0);
    EXPECT_EQ(data.Thorns(), 0);
    EXPECT_EQ(data.Dodge(), 0);
    EXPECT_EQ(data.CritDamageRatio(), 2);
    EXPECT_EQ(data.AttackSpeed(), 10);
    // Reading the neutral 10 above did not create the set; `Init` is what adds it, under the key
    // "base".
    EXPECT_FALSE(data.Find(PropertyType::AttackSpeed));

    data.Init(nullptr);
    EXPECT_EQ(data.Health(), 80);
    ASSERT_TRUE(data.Find(PropertyType::AttackSpeed));
    EXPECT_TRUE(data.Find(PropertyType::AttackSpeed)->Contains("base"));
    EXPECT_EQ(data.AttackSpeed(), 10);

    // Attack has no neutral value, so reading it from data without that set is an error.
    EXPECT_THROW(CharacterData().Attack(), Error);
}

TEST_F(CharacterDataTest, SetsMadeOnDemandStartFromWhatTheirAbsenceStoodFor)
{
    CharacterData data = Authored();
    // Unlike a plain read, this call stores the set it makes, even when its value is the neutral
    // 0.
    EXPECT_EQ(data.GetOrCreateAttribute(PropertyType::Thorns).Value(), 0);
    EXPECT_TRUE(data.attributes.ContainsKey(PropertyType::Thorns));

    // A first critical bonus adds to the double damage that a body without the set deals, and taking it back
    // restores that.
    data.GetOrCreateAttribute(PropertyType::CritDamageRatio).Add("talent", Vector3(0.5f, 0, 0));
    // The new set starts at the implied 2, giving 2 + 0.5. Starting at 0 would make a first bonus
    // lower critical damage to 0.5.
    EXPECT_FLOAT_EQ(data.CritDamageRatio(), 2.5f);
    data.SafeRemoveAttribute(PropertyType::CritDamageRatio, "talent");
    EXPECT_FLOAT_EQ(data.CritDamageRatio(), 2);

    // An authored set is left as it is.
    data.attributes.Set(PropertyType::CritDamageRatio,
                        std::make_shared<AttributeSet>(AttributeCalcType::BasePlusPercent, 3));
    EXPECT_FLOAT_EQ(data.GetOrCreateAttribute(PropertyType::CritDamageRatio).Value(), 3);
    // Removing from a stat that has no set must not create one as a side effect.
    data.SafeRemoveAttribute(PropertyType::Dodge, "anything");
    EXPECT_FALSE(data.attributes.ContainsKey(PropertyType::Dodge));
}

TEST_F(CharacterDataTest, ADeepCloneHasEqualValuesAndSharesNothing)
{
    CharacterData data = Authored(100, 10, 5);
    data.maxSatiety = 3;
    data.GetOrCreateAttribute(PropertyType::Attack).Add("sword", Vector3(5, 0.2f, 0.1f));
    // A calculation type other than the one the remaining sets use shows that the type is copied
    // along with the sources.
    data.attributes.Set(PropertyType::Dodge,
                        std::make_shared<AttributeSet>(AttributeCalcType::DiminishingReturn, 0.25f));

    CharacterData copy = data.DeepClone();
    for (const PropertyType type : EnumValues<PropertyType>())
        EXPECT_EQ(copy.Get(type), data.Get(type)) << EnumName(type);
    EXPECT_EQ(copy.Find(PropertyType::Dodge)->CalcType(), AttributeCalcType::DiminishingReturn);
    EXPECT_EQ(copy.maxSatiety, 3);
    EXPECT_EQ(copy.attributes.KeyList(), data.attributes.KeyList());

    copy.GetOrCreateAttribute(PropertyType::Attack).Add("ring", Vector3(100, 0, 0));
    copy.GetOrCreateAttribute(PropertyType::Thorns).Add("ring", Vector3(1, 0, 0));
    // Still the original's (10 + 5) * 1.2 * 1.1 = 19.8. A shared set would have included the
    // copy's ring of 100.
    EXPECT_FLOAT_EQ(data.Attack(), 1.1f * (15 * 1.2f));
    EXPECT_FALSE(data.attributes.ContainsKey(PropertyType::Thorns));
}

} // namespace
} // namespace ringpath::game
