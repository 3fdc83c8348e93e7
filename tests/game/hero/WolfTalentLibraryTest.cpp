/*
 * Compares the shipped talent library with the entries built in code, then checks the two texts
 * derived from an entry: the modifier string that changes stats and the coloured lines for the
 * player. A library starts empty and must be loaded or filled before a lookup finds a talent.
 * Several values appear in both texts, as 0.3 in one and 30% in the other, so changing such a
 * value affects more than one test.
 */
#include "game/hero/WolfTalentLibrary.h"

#include "engine/core/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

using enum WolfTalentType;

class WolfTalentLibraryTest : public EngineTest {
protected:
    static WolfTalentData BuiltIn(WolfTalentType type)
    {
        // The library lives only during this call, so the entry is returned as a copy. The lookup
        // is not checked for null, which limits callers to built-in types.
        WolfTalentLibrary library;
        library.InitializeDefaultTalents();
        return *library.GetTalent(type);
    }
};

TEST_F(WolfTalentLibraryTest, TheShippedLibraryHoldsTheNineteenBuiltInTalentsWithIconsOfTheirOwn)
{
    const Ref<WolfTalentLibrary> shipped = Resources::Load<WolfTalentLibrary>("WolfTalentLibrary");
    ASSERT_TRUE(shipped);
    WolfTalentLibrary builtIn;
    builtIn.InitializeDefaultTalents();
    ASSERT_EQ(shipped->Talents().size(), 19u);
    ASSERT_EQ(builtIn.Talents().size(), 19u);
    std::set<const Sprite*> icons;
    for (int index = 0; index < 19; ++index) {
        // A copy, because the icon is cleared below and the loaded asset must keep its own.
        WolfTalentData entry = shipped->Talents()[static_cast<std::size_t>(index)];
        // Position and enum value have to agree, and saves store a talent as this number.
        EXPECT_EQ(static_cast<int>(entry.talentType), index);
        ASSERT_TRUE(entry.icon) << entry.talentName;
        // The set keeps each sprite once, so two talents sharing an icon would leave fewer than
        // nineteen.
        icons.insert(entry.icon.Get());
        // Built-in entries carry no icon; with it cleared, all other serialized fields can be
        // compared at once.
        entry.icon = nullptr;
        EXPECT_EQ(ToJson(entry), ToJson(builtIn.Talents()[static_cast<std::size_t>(index)]));
    }
    EXPECT_EQ(icons.size(), 19u);
    EXPECT_EQ(shipped->GetDefaultTalent()->talentType, Normal);
    EXPECT_EQ(builtIn.GetTalent(Gambler)->talentName, "赌徒狼");

    WolfTalentLibrary empty;
    EXPECT_EQ(empty.GetTalent(Normal), nullptr);
    EXPECT_EQ(empty.GetDefaultTalent(), nullptr);
}

TEST_F(WolfTalentLibraryTest, OnlyTheSixStatFieldsMakeTheModifierString)
{
    // Effects such as Wind's animation speed or Wisdom's slots have no stat field, so the string
    // stays empty.
    for (const WolfTalentType type : {Normal, Wind, Travel, Archer, Wisdom, Craftsman, Gambler})
        EXPECT_EQ(BuiltIn(type).GetModifiersString(), "") << EnumName(type);
    // A z marks a share of the base and a plus sign a flat amount: z0.3 turns an attack of 10 into
    // 13.
    EXPECT_EQ(BuiltIn(RedEar).GetModifiersString(), "Attack:z0.3,CritDamageRatio:+0.5");
    EXPECT_EQ(BuiltIn(Ghost).GetModifiersString(), "Defense:z-0.3,MaxHealth:z-0.4");
    EXPECT_EQ(BuiltIn(Speed).GetModifiersString(), "AttackSpeed:z0.3,Crit:+20");
    EXPECT_EQ(BuiltIn(Vegetarian).GetModifiersString(), "Attack:z0.15,Defense:z0.15,MaxHealth:z0.15");
}

TEST_F(WolfTalentLibraryTest, EffectLinesAreColouredByWhatIsGoodForTheWolf)
{
    // The colour follows the benefit, not the sign: Blood's +20% damage taken is red, while
    // Craftsman's -25% wear is green. Gambler's line can go either way and is yellow.
    const std::pair<WolfTalentType, std::string> cases[] = {
        {Normal, ""},
        {RedEar, "攻击 <color=#00FF00>+30%</color>\n暴击伤害 <color=#00FF00>+50%</color>\n"
                 "背包格 <color=#FF0000>-10</color>\n负重 <color=#FF0000>-30%</color>"},
        {Speed, "攻速 <color=#00FF00>+30%</color>\n暴击率 <color=#00FF00>+20%</color>\n"
                "背包格 <color=#FF0000>-5</color>\n负重 <color=#FF0000>-20%</color>"},
        {Wisdom, "<color=#00FF00>+符文槽3</color>\n<color=#00FF00>+符文槽4</color>\n<color=#FF0000>-左手槽</color>\n"
                 "<color=#FF0000>-右手槽</color>\n<color=#FF0000>-箭袋槽</color>"},
        {Blood, "暴击率 <color=#00FF00>+10%</color>\n攻击吸血 <color=#00FF00>+15%</color>\n"
                "受到伤害 <color=#FF0000>+20%</color>"},
        {Ghost,
         "防御 <color=#FF0000>-30%</color>\n生命 <color=#FF0000>-40%</color>\n闪避几率 <color=#00FF00>+25%</color>\n"
         "护甲穿透 <color=#00FF00>+15%</color>"},
        {Unyielding, "生命 <color=#FF0000>-20%</color>\n首次致死 <color=#00FF00>回复50%生命</color>"},
        {Thorn,
         "攻击 <color=#FF0000>-25%</color>\n防御 <color=#00FF00>+15%</color>\n反伤触发 <color=#00FF00>+1次</color>"},
        {Herb, "攻击 <color=#FF0000>-10%</color>\n回血效果 <color=#00FF00>+30%</color>\n"
               "饱食度上限 <color=#00FF00>+1</color>"},
        {Vegetarian,
         "攻击 <color=#00FF00>+15%</color>\n防御 <color=#00FF00>+15%</color>\n生命 <color=#00FF00>+15%</color>\n"
         "<color=#FF0000>不可食用肉类</color>"},
        {Craftsman, "耐久消耗 <color=#00FF00>-25%</color>"},
        {Wind, "动画速度 <color=#00FF00>+100%</color>"},
        {Gambler, "<color=#FFFF00>战斗开始随机属性±</color>"},
        {Bone, "攻击 <color=#FF0000>-20%</color>\n<color=#00FF00>+副胸甲槽</color>"},
    };
    for (const auto& [type, text] : cases)
        EXPECT_EQ(BuiltIn(type).GetEffectDescription(), text) << EnumName(type);

    // This made-up entry reverses the signs of Blood's damage taken and Herb's satiety bonus, and
    // the colours must reverse with them.
    WolfTalentData shielded;
    shielded.damageTakenPercent = -0.1f;
    shielded.maxSatietyBonus = -1;
    EXPECT_EQ(shielded.GetEffectDescription(),
              "受到伤害 <color=#00FF00>-10%</color>\n饱食度上限 <color=#FF0000>-1</color>");
    EXPECT_EQ(WolfTalentData::GetSlotDisplayName(HeroSlotType::None), "None");
    EXPECT_EQ(WolfTalentData::GetSlotDisplayName(HeroSlotType::Backpack2), "副背包槽");
}

} // namespace
} // namespace ringpath::game
