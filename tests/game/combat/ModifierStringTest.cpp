/*
 * Checks the text form of stat modifiers, such as "Attack:+5x0.1,Crit:3@2", on its three paths:
 * parsing into entries, applying to and removing from a character's attributes under a source key,
 * and rewriting the text for an item's quality. Parsing and rewriting need only the text, while
 * applying changes a CharacterData and returns the properties it touched, which the caller hands
 * back to remove the source. Names that belong to effects or to the inventory are passed over
 * silently, and unknown ones are logged. Malformed or huge input must still leave finite numbers
 * everywhere.
 */
#include "game/combat/stats/CharacterData.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "support/EngineTest.h"

#include <cmath>

namespace ringpath::game {
namespace {

// The qualities are numbered from Normal 0 to Mythic 7; the rewrite counts steps between two of them.
constexpr BlueprintQuality Quality(int number)
{
    // The cast checks nothing, so callers keep to 0 through 7.
    return static_cast<BlueprintQuality>(number);
}

class ModifierStringTest : public EngineTest {
protected:
    // Only the maximum health has an attribute set here. Other stats have none until a test or an
    // applied string adds it, which lets tests see whether a call creates one.
    static CharacterData Body(float maxHealth, float health)
    {
        CharacterData data;
        data.attributes.Set(PropertyType::MaxHealth,
                            std::make_shared<AttributeSet>(AttributeCalcType::BasePlusPercent, maxHealth));
        data.SetHealth(health);
        return data;
    }
};

TEST_F(ModifierStringTest, EntriesAreFoundAnywhereAndEffectsAreLeftToTheEffects)
{
    // "Health" and "HealPerRound" both land on MaxHealth and are told apart by their flags; the
    // number after "@" is the duration. BurnOnHit is an effect and yields no entry.
    const std::vector<ParsedModifier> parsed =
        CharacterDataEx::ParseModifiers("Attack:+5x0.1,Crit:3@2,Health:20,HealPerRound:4@3,BurnOnHit:10");
    const std::vector<ParsedModifier> expected{
        {.Property = PropertyType::Attack, .Add = 5, .Percent = 0.1f},
        {.Property = PropertyType::Crit, .Add = 3, .Duration = 2},
        {.Property = PropertyType::MaxHealth, .Add = 20, .IsInstantHealth = true},
        {.Property = PropertyType::MaxHealth, .Add = 4, .Duration = 3, .IsHealPerRound = true},
    };
    EXPECT_EQ(parsed, expected);

    // Any separator works, and names of effects or of the backpack rules are passed over in silence.
    EXPECT_EQ(CharacterDataEx::Parse("Defense : 2 & Dodge:1 ArmorPen:5 Poison:2 BackpackSlots:3 Block:20:5").size(),
              2u);
    EXPECT_FALSE(WasLogged("无法识别"));

    // The names inside a conversion's entry are no stats of their own.
    const std::vector<ParsedModifier> attackOnly{{.Property = PropertyType::Attack, .Add = 1}};
    // Reading "Attack:2" out of the conversion would add a second entry, so the comparison is with
    // the whole list.
    EXPECT_EQ(CharacterDataEx::ParseModifiers("StatConvert:Defense:Attack:2,Attack:1"), attackOnly);
}

TEST_F(ModifierStringTest, ValuesReadAsFlatPercentFinalOrQualityForms)
{
    struct Case {
        const char* text;
        ParsedModifier entry;
    };
    // Repeated "x" parts add up: 0.1 and 0.05 give 0.15. A bracket with a plus is an amount per
    // quality step, while one without is added to the flat value, so "3(1)" gives 4. Where such a
    // per-step bracket follows a lone "x0.1", the 0.1 is read as the flat value. A duration too
    // large for its type reads as 0.
    const Case cases[] = {
        {"attack:5", {.Property = PropertyType::Attack, .Add = 5}},
        {"ATTACK:5", {.Property = PropertyType::Attack, .Add = 5}},
        {"Attack:5x0.1x0.05", {.Property = PropertyType::Attack, .Add = 5, .Percent = 0.15f}},
        {"Attack:z0.2", {.Property = PropertyType::Attack, .FinalPercent = 0.2f}},
        {"Defense:3(+1)", {.Property = PropertyType::Defense, .Add = 3, .AddPerQuality = 1}},
        {"Defense:3(1)", {.Property = PropertyType::Defense, .Add = 4}},
        {"Attack:x0.1(+0.05)", {.Property = PropertyType::Attack, .Add = 0.1f, .AddPerQuality = 0.05f}},
        {"Attack:-2", {.Property = PropertyType::Attack, .Add = -2}},
        // A token that is no number counts as absent.
        {"Attack:1.2.3x5", {.Property = PropertyType::Attack, .Percent = 5}},
        {"Crit:1@99999999999", {.Property = PropertyType::Crit, .Add = 1, .Duration = 0}},
    };
    for (const Case& each : cases) {
        const std::vector<ParsedModifier> parsed = CharacterDataEx::Parse(each.text);
        // Stops the test before the indexing below if there is no entry to look at.
        ASSERT_EQ(parsed.size(), 1u) << each.text;
        EXPECT_EQ(parsed[0].Property, each.entry.Property) << each.text;
        EXPECT_FLOAT_EQ(parsed[0].Add, each.entry.Add) << each.text;
        // Compared with a tolerance and field by field, since a sum such as 0.1 + 0.05 need not
        // equal 0.15f bit for bit.
        EXPECT_FLOAT_EQ(parsed[0].Percent, each.entry.Percent) << each.text;
        EXPECT_FLOAT_EQ(parsed[0].FinalPercent, each.entry.FinalPercent) << each.text;
        EXPECT_FLOAT_EQ(parsed[0].AddPerQuality, each.entry.AddPerQuality) << each.text;
        EXPECT_EQ(parsed[0].Duration, each.entry.Duration) << each.text;
    }
}

TEST_F(ModifierStringTest, HostileStringsGiveOnlyFiniteEntriesAndNeverACrash)
{
    // About 1e39, past the largest float of roughly 3.4e38, so this one overflows on its own.
    const std::string huge(39, '9');
    // Each reads as a float, but two of them add up to more than one holds.
    const std::string big = "3" + std::string(38, '0');
    // The list mixes missing values, stray signs, sums past the float range, broken UTF-8,
    // full-width punctuation, very long names and numbers, and thousands of open brackets.
    const std::string hostile[] = {
        "",
        ":::,,,@@@",
        "Attack:",
        "Attack:@5",
        "Attack:+-.-x.z.",
        "Attack:" + huge,
        "Attack:" + big + "+" + big,
        "Attack:x" + big + "x" + big,
        "Attack:z-" + big + "z-" + big,
        "Attack:" + big + "(+" + big + ")",
        "Attack:" + big + ",Attack:x" + big,
        "MaxHealth:1e40",
        "Attack:5\xff\xfe,Crit:\xc3",
        "攻击:5,Attack：5",
        "Attack:(+)",
        "Attack:5@",
        std::string(5000, 'A') + ":" + std::string(5000, '1'),
        "Attack:5" + std::string(3000, '('),
    };
    for (const std::string& text : hostile) {
        const std::vector<ParsedModifier> parsed = CharacterDataEx::Parse(text);
        for (const ParsedModifier& entry : parsed)
            EXPECT_TRUE(std::isfinite(entry.Add) && std::isfinite(entry.Percent) && std::isfinite(entry.FinalPercent) &&
                        std::isfinite(entry.AddPerQuality))
                << text.substr(0, 80);

        CharacterData data = Body(100, 100);
        CharacterDataEx::ApplyModifiers(data, "item", text, 1, true);
        // The result is not looked at; the call has only to return. Quality 7 makes the per-step
        // amount of 3e38 overflow when multiplied out.
        CharacterDataEx::ApplyQualityToModifiers(text, Quality(7));
        // Finite entries are not enough, because a value worked out from them can itself overflow.
        for (const auto& [type, set] : data.attributes)
            EXPECT_TRUE(std::isfinite(set->Value())) << text.substr(0, 80) << " " << EnumName(type);
        EXPECT_TRUE(std::isfinite(data.Health())) << text.substr(0, 80);
    }
    // Broken UTF-8 costs only the bytes that are broken.
    EXPECT_EQ(CharacterDataEx::Parse("Attack:5\xff,Crit:2").size(), 2u);
    // At quality 0 nothing is added, so the only changes are the dropped byte and the explicit
    // plus sign.
    EXPECT_EQ(CharacterDataEx::ApplyQualityToModifiers("Attack:5\xff", Quality(0)), "Attack:+5");
    EXPECT_TRUE(WasLogged("[CharacterDataEx] 数值超出范围"));
    EXPECT_TRUE(WasLogged("[CharacterDataEx] 无法识别的属性"));
}

TEST_F(ModifierStringTest, AnUnknownNameIsWarnedAboutAndSkipped)
{
    EXPECT_TRUE(CharacterDataEx::Parse("Speed:5").empty());
    EXPECT_TRUE(WasLogged("[CharacterDataEx] 无法识别的属性: Speed"));
}

TEST_F(ModifierStringTest, AToolsGatheringBonusIsLeftToTheInventoryWithoutAWarning)
{
    // The bracketed item names belong to the Gather entries, which must neither become stats nor
    // end the parsing of the rest.
    const std::vector<ParsedModifier> parsed =
        CharacterDataEx::Parse("Attack:5(+1),Gather:+2(+1)[石头],Gather:+1[燧石]");
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0].Property, PropertyType::Attack);
    EXPECT_FALSE(WasLogged("[CharacterDataEx] 无法识别的属性"));
}

TEST_F(ModifierStringTest, AStringIsOneSourceUnderItsKey)
{
    CharacterData data = Body(100, 80);
    data.attributes.Set(PropertyType::Attack, std::make_shared<AttributeSet>(AttributeCalcType::BasePlusPercent, 10));

    // Attack is named twice in the text but reported once. Crit has no set yet, so applying
    // creates one, and 2 at half efficiency gives 1.
    EXPECT_EQ(CharacterDataEx::ApplyModifiers(data, "sword", "Attack:+10x0.2,Crit:2,Attack:+1x0.2", 0.5f),
              (std::vector{PropertyType::Attack, PropertyType::Crit}));
    // The later Attack entry replaced the earlier one, at half efficiency.
    EXPECT_EQ(data.Find(PropertyType::Attack)->GetSources().Get("sword"), Vector3(0.5f, 0.1f, 0));
    // The base of 10 plus 0.5, raised by 10 percent, gives 11.55.
    EXPECT_FLOAT_EQ(data.Attack(), 10.5f * 1.1f);
    EXPECT_FLOAT_EQ(data.Crit(), 1);

    // The same key twice does not stack; two keys do.
    CharacterDataEx::ApplyModifiers(data, "ring", "Attack:5");
    CharacterDataEx::ApplyModifiers(data, "ring", "Attack:5");
    // 10 + 0.5 + 5 is 15.5 before the percentage; a ring that stacked would make it 20.5.
    EXPECT_FLOAT_EQ(data.Attack(), 15.5f * 1.1f);

    // NaN is listed because every ordered comparison with it is false, so a plain test for zero or
    // less would let it through.
    for (const float efficiency : {0.0f, -1.0f, NAN})
        EXPECT_TRUE(CharacterDataEx::ApplyModifiers(data, "bad", "Attack:5", efficiency).empty()) << efficiency;
    EXPECT_TRUE(CharacterDataEx::ApplyModifiers(data, " ", "Attack:5").empty());
    EXPECT_TRUE(CharacterDataEx::ApplyModifiers(data, "bad", "  ").empty());
    EXPECT_FALSE(data.Find(PropertyType::Attack)->Contains("bad"));

    // With the sword's flat and percent parts gone, the base of 10 and the ring's 5 remain. Thorns
    // was never applied, and removing it must not create an empty set.
    CharacterDataEx::RemoveModifiers(data, "sword", {PropertyType::Attack, PropertyType::Crit, PropertyType::Thorns});
    EXPECT_FLOAT_EQ(data.Attack(), 15);
    EXPECT_FLOAT_EQ(data.Crit(), 0);
    EXPECT_FALSE(data.attributes.ContainsKey(PropertyType::Thorns));
}

TEST_F(ModifierStringTest, ARaisedMaximumHealsOnlyWhenAskedAndALoweredOneCutsHealth)
{
    CharacterData healed = Body(100, 80);
    // The last argument asks for healing by the amount the maximum rises: 80 + 50 = 130 of 150.
    CharacterDataEx::ApplyModifiers(healed, "belt", "MaxHealth:+50", 1, true);
    EXPECT_EQ(healed.Health(), 130);
    EXPECT_EQ(healed.MaxHealth(), 150);

    CharacterData plain = Body(100, 80);
    const std::vector<PropertyType> touched = CharacterDataEx::ApplyModifiers(plain, "belt", "MaxHealth:+50");
    EXPECT_EQ(plain.Health(), 80);

    // 140 fits under the raised maximum of 150 but not under the 100 that returns once the belt is
    // removed, so health is cut to 100.
    plain.SetHealth(140);
    CharacterDataEx::RemoveModifiers(plain, "belt", touched);
    EXPECT_EQ(plain.Health(), 100);
    EXPECT_TRUE(WasLogged("生命上限降低，当前生命 140 → 100"));
}

TEST_F(ModifierStringTest, AFirstCriticalBonusAddsToTheBaseMultiplier)
{
    CharacterData data = Body(100, 100);
    const auto touched = CharacterDataEx::ApplyModifiers(data, "LevelBonus", "CritDamageRatio:0.5");
    // No multiplier was set on this body, so the default of 2 has to serve as the base: 2 + 0.5,
    // not 0.5 alone.
    EXPECT_FLOAT_EQ(data.CritDamageRatio(), 2.5f);
    CharacterDataEx::RemoveModifiers(data, "LevelBonus", touched);
    EXPECT_FLOAT_EQ(data.CritDamageRatio(), 2);
}

TEST_F(ModifierStringTest, TheQualityRewriteResolvesStatAndEffectValues)
{
    // The per-step amount is multiplied by quality minus defaultQuality, which may be negative:
    // "5(+2)" gives 5 + 3 * 2 = 11 at quality 3 from 0, and 5 - 2 * 2 = 1 at quality 0 from 2.
    struct Case {
        const char* text;
        int quality;
        int defaultQuality;
        const char* rewritten;
    };
    // Stat values come back with an explicit sign and effect values without one, as
    // "Attack:+0x0.1" and "LifeSteal:0x0.1" show. Names keep their spelling and durations stay.
    // BowShoot, Freeze and StatConvert entries pass through untouched, brackets included, as does
    // a piece with no entry in it. Empty pieces between commas vanish, but text of spaces alone is
    // returned as it is.
    const Case cases[] = {
        {"Attack:5(+2),Defense:3,ArmorPen:0.1(+0.05)", 3, 0, "Attack:+11,Defense:+3,ArmorPen:0.25"},
        {"Attack:5(+2)", 0, 2, "Attack:+1"},
        {"Attack:-2", 5, 0, "Attack:-2"},
        {"Attack:z0.2", 1, 0, "Attack:+0"},
        {"Attack:x0.1", 1, 0, "Attack:+0x0.1"},
        {"LifeSteal:x0.1", 1, 0, "LifeSteal:0x0.1"},
        {"BowShoot:3(+1)", 4, 0, "BowShoot:3(+1)"},
        {"Freeze:15:5", 4, 0, "Freeze:15:5"},
        {"Attack:5 , ,Crit:1@3", 0, 0, "Attack:+5,Crit:+1@3"},
        {"Attack:5&Defense:3", 0, 0, "Attack:+5"},
        {"healperround:2.5(+0.5)@3", 1, 0, "healperround:+3@3"},
        {"Thorns:2(+1)", 2, 0, "Thorns:4"},
        {"no entry here,Attack:1", 0, 0, "no entry here,Attack:+1"},
        {"StatConvert:Defense:Attack:2(+1)", 3, 0, "StatConvert:Defense:Attack:2(+1)"},
        {"   ", 3, 0, "   "},
    };
    for (const Case& each : cases)
        EXPECT_EQ(
            CharacterDataEx::ApplyQualityToModifiers(each.text, Quality(each.quality), Quality(each.defaultQuality)),
            each.rewritten)
            << each.text;

    // Parsing keeps both entries that the rewrite of one comma piece cuts to one.
    EXPECT_EQ(CharacterDataEx::Parse("Attack:5&Defense:3").size(), 2u);
}

} // namespace
} // namespace ringpath::game
