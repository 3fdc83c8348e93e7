/*
 * Checks the character sheet from three sides: static text helpers on tables of inputs, the rich
 * text written for a given body, and closing through the button. The helpers need no canvas, so
 * the table tests never call Sheet(); the others fetch the shared instance first, then read its
 * labels or step time. Labels are compared as whole strings or prefixes, so a changed word, colour
 * tag or line break in the compared part fails here.
 */
#include "engine/render/text/RichText.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/controls/Button.h"
#include "game/combat/releases/CombatFixture.h"
#include "game/combat/screens/CharacterInfoCanvas.h"

namespace ringpath::game {
namespace {

class CharacterSheetTest : public CombatFixture {
protected:
    // The request is followed by one step so that it can finish before Instance() is read. The
    // result may be empty, so callers assert it before use.
    Ref<CharacterInfoCanvas> Sheet()
    {
        CharacterInfoCanvas::GetInstanceAsync(nullptr);
        Step();
        return CharacterInfoCanvas::Instance();
    }

    static std::string Text(const Ref<Label>& label) { return label->GetText(); }
};

TEST_F(CharacterSheetTest, SourcesAreNamedByTheirKeys)
{
    struct Case {
        const char* key;
        const char* shown;
    };
    // Some keys match as a whole, others carry a name or number: "food_烤鹿肉_Attack" keeps its
    // middle part, "Frenzy_3" drops its number. The 21 characters of "SomeVeryLongSourceKey" are
    // cut to the first 12 plus three dots.
    for (const Case each : {Case{"", "未知"},
                            {"base", "基础"},
                            {"LevelBonus", "等级加成"},
                            {"food_烤鹿肉_Attack", "食物(烤鹿肉)"},
                            {"Rune_GamblerCritDmg", "赌徒(暴伤)"},
                            {"GamblerCritDmag_1", "赌徒(暴伤)"},
                            {"GamblerCrit_1", "赌徒(暴击)"},
                            {"Frenzy_3", "狂暴"},
                            {"OverweightBuff", "超重"},
                            {"铁壁_IronWall", "铁壁"},
                            {"SomeVeryLongSourceKey", "SomeVeryLong..."},
                            {"ShortKey", "ShortKey"}})
        EXPECT_EQ(CharacterInfoCanvas::GetSourceDisplayName(each.key), each.shown) << each.key;
}

TEST_F(CharacterSheetTest, ValuesAndDodgeReadAsTheSheetWritesThem)
{
    struct Source {
        Vector3 v;
        const char* shown;
    };
    // x is a flat amount with one decimal, y a share written as a whole percent, z a share in the
    // talent brackets; parts that are zero are left out. 2.25 and 0.125 are exact in binary, so
    // they are true halves.
    for (const Source& each : {Source{{5, 0.1f, 0}, "+5.0, +10%"},
                               {{0, 0, -0.05f}, "[天赋-5%]"},
                               {{0.004f, 0.0004f, 0}, "0"},
                               {{-2, -0.25f, 0.1f}, "-2.0, -25%, [天赋+10%]"},
                               {{2.25f, 0.125f, 0}, "+2.3, +13%"},
                               {{-0.04f, 0, 0}, "0.0"}})
        EXPECT_EQ(CharacterInfoCanvas::FormatSourceValue(each.v), each.shown) << "halves away from zero, no \"-0\"";
    struct Dodge {
        float points, percent;
    };
    // Points give 0.9 percent each up to 100, then 0.1 each up to 150: 125 gives 90 + 2.5 = 92.5.
    // The value stops at 99, and negative points give 0.
    for (const Dodge each : {Dodge{100, 90}, {150, 95}, {200, 99}, {250, 99}, {-5, 0}, {50, 45}, {125, 92.5f}})
        EXPECT_FLOAT_EQ(CharacterInfoCanvas::DodgePercent(each.points), each.percent) << each.points;
}

TEST_F(CharacterSheetTest, AnEnemyShowsItsNameAndTotalsButNoBreakdown)
{
    const Ref<CharacterInfoCanvas> sheet = Sheet();
    ASSERT_TRUE(sheet);
    // The same sheet is opened several times in this test, so each Open has to replace the text of
    // the one before.
    sheet->Open(nullptr, CanvasType::PopUpPanel);
    EXPECT_EQ(Text(sheet->baseInfoText), "无角色数据") << "no hero in this scene";
    EXPECT_EQ(Text(sheet->modifierInfoText), "");

    const Ref<Body> deer = MakeBody("鹿", Character::EnemyCamp, 80);
    sheet->Open(deer, CanvasType::PopUpPanel);
    EXPECT_EQ(Text(sheet->baseInfoText), "<color=#FF6B6B>【鹿】</color>\n\n"
                                         "生命值: 80 / 80\n"
                                         "攻击力: 10\n"
                                         "防御力: 0\n"
                                         "暴击率: 0.0%\n"
                                         "暴击伤害: 2.0x\n"
                                         "攻击速度: 10\n"
                                         "闪避率: 0.0% (0点)\n"
                                         "反伤: 0");
    EXPECT_EQ(Text(sheet->modifierInfoText), "");
    EXPECT_EQ(Text(sheet->backpackInfoText), "");

    // A tower companion may bear a name that a stranger chose: the sheet shows it as text.
    sheet->Open(MakeBody("<size=300>灰爪_骨狼", Character::PlayerCamp, 50), CanvasType::PopUpPanel);
    // The name shares its string with the sheet's own colour tags, so only the name is escaped;
    // escaping the whole line would show those tags as text.
    EXPECT_THAT(Text(sheet->baseInfoText),
                testing::StartsWith("<color=#FF6B6B>【" + RichText::Escape("<size=300>灰爪_骨狼") + "】</color>"));

    // A body of the player's side that is not the hero gets the breakdown, and no backpack.
    const Ref<Body> ally = MakeBody("盟友", Character::PlayerCamp, 50);
    sheet->Open(ally, CanvasType::PopUpPanel);
    EXPECT_THAT(Text(sheet->modifierInfoText), testing::StartsWith("<color=#87CEEB>最大生命</color> (总计: 50.0)\n"
                                                                   "  <color=#AAAAAA>· 基础: +50.0</color>\n"));
    EXPECT_EQ(Text(sheet->backpackInfoText), "");
}

TEST_F(CharacterSheetTest, ItsCloseButtonClosesIt)
{
    const Ref<CharacterInfoCanvas> sheet = Sheet();
    ASSERT_TRUE(sheet && sheet->closeButton) << "the template names its close button";
    sheet->Open(MakeBody("鹿", Character::EnemyCamp, 80), CanvasType::PopUpPanel);
    StepSeconds(1);
    ASSERT_TRUE(sheet->IsOpen());
    PointerDispatcher::Click(sheet->closeButton->GetNode());
    StepSeconds(1);
    EXPECT_FALSE(sheet->IsOpen());
    // The open state and the node's activity are read separately, and closing has to end both.
    EXPECT_FALSE(sheet->GetNode()->IsActive());
}

} // namespace
} // namespace ringpath::game
