/*
 * Drives the bars over the fighters' heads through combat calls and reads back what they show:
 * fills, colours, buff rows, the tooltip and the reuse of bars. The bars hang under the health
 * canvas, not under the bodies, so a bar is looked up by its body after ShowHealthUI and may serve
 * another body later. Damage and shields reach the bar through the character, while rows that
 * depend on a finished action are read only after a step, because their rebuild waits for the
 * action's listeners.
 */
#include "engine/async/Task.h"
#include "engine/render/text/RichText.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/combat/releases/CombatFixture.h"
#include "game/combat/screens/BuffRowClick.h"
#include "game/combat/screens/BuffTooltip.h"
#include "game/combat/screens/HealthCanvas.h"
#include "game/combat/screens/HealthUI.h"
#include "game/config/BlueprintQuality.h"
#include "game/effects/EnemyEquipmentData.h"
#include "game/hub/GameContent.h"
#include "game/presentation/widgets/SlicedFilledImage.h"

#include <set>

namespace ringpath::game {
namespace {

using testing::ElementsAre;

class HealthBarTest : public CombatFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the load runs on its steps. The canvas is asserted
        // here because Bar() and the tests use the singleton without a check.
        CombatFixture::SetUp();
        Task load = HealthCanvas::Load();
        Step(2);
        ASSERT_TRUE(HealthCanvas::singleton());
    }

    /// A body in battle, with its bar shown as the battle shows it.
    Ref<Body> Fighter(const std::string& name, int camp, float maxHealth = 100)
    {
        const Ref<Body> body = MakeBody(name, camp, maxHealth);
        body->character()->ShowHealthUI();
        return body;
    }

    // Gives an empty reference for a null body and for one whose bar was hidden, so a test that
    // hides a bar and still needs it has to keep its own reference.
    static Ref<HealthUI> Bar(const Ref<Body>& body) { return HealthCanvas::singleton()->GetBodyHealthUI(body); }

    // Sends the damage as an attack, so the bar hears of it from the character. The tests count on
    // the full amount coming off: 40 from 100 leaves 60.
    static void Hit(const Ref<Body>& body, float damage)
    {
        auto message = std::make_shared<AttackDamageMessage>();
        message->damage = damage;
        body->character()->GetAttack(message);
    }

    // Writes each row as name:rounds in the order of the bar's list, so ElementsAre checks the
    // order too. A row without a countdown ends in -1.
    static std::vector<std::string> Rows(const Ref<HealthUI>& bar)
    {
        std::vector<std::string> rows;
        for (const HealthUI::BuffInfo& info : bar->buffInfos())
            rows.push_back(info.name + ":" + std::to_string(info.rounds));
        return rows;
    }
};

TEST_F(HealthBarTest, TheCurrentPartJumpsAndTheTrailingPartDrainsOnRealTime)
{
    const Ref<Body> wolf = Fighter("狼", Character::PlayerCamp);
    const Ref<HealthUI> bar = Bar(wolf);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->nameText->GetText(), "狼");
    EXPECT_EQ(bar->healthText->GetText(), "100");

    // With the scale at 0, scaled time stands still, so a drain that ends must be running on real
    // time. The scale goes back to 1 before the next part of the test.
    Time::SetScale(0);
    Hit(wolf, 40);
    // opFillAmount is the current part and is right at once, 60 of 100. FillAmount() is the
    // trailing part and needs time to catch up.
    EXPECT_FLOAT_EQ(bar->health->opFillAmount, 0.6f);
    EXPECT_FLOAT_EQ(bar->health->FillAmount(), 1) << "the trailing part starts where it was";
    EXPECT_EQ(bar->healthText->GetText(), "60");
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(bar->health->FillAmount(), 0.6f) << "it drains while the game is paused";
    Time::SetScale(1);

    // Each bar drains on its own: a hit on one leaves another's drain running.
    const Ref<Body> deer = Fighter("鹿", Character::EnemyCamp);
    // The wolf falls from 60 to 30 and the deer from 100 to 50 before any time passes, so both
    // drains share the same quarter second. If the second hit stopped the first drain, the wolf's
    // trailing part would stay above 0.3.
    Hit(wolf, 30);
    Hit(deer, 50);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(bar->health->FillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(Bar(deer)->health->FillAmount(), 0.5f);
    // 48.5 is exact in a float, so it is a true half; rounding halves to the even number would
    // show 48.
    deer->character()->SetHealth(48.5f);
    Bar(deer)->DamageHealth(deer);
    EXPECT_EQ(Bar(deer)->healthText->GetText(), "49") << "a half rounds away from zero";
}

TEST_F(HealthBarTest, TheColourFollowsTheShareOfHealthOnEachSidesPalette)
{
    struct Case {
        float left;
        int step;
    };
    // The pairs 66.6 / 66.5 and 33.3 / 33.2 hold each limit from both sides, so a small shift of
    // either limit changes a colour here.
    for (const int camp : {Character::PlayerCamp, Character::EnemyCamp})
        for (const Case each : {Case{100, 2}, {66.6f, 2}, {66.5f, 1}, {33.3f, 1}, {33.2f, 0}, {1, 0}}) {
            const Ref<Body> body = Fighter("body", camp, 1000);
            // With 1000 health a tenth of a percent is one whole point: 66.5 left means a hit of
            // 1000 - 665 = 335. At 100 left the hit is 0, and the colour must still be the full
            // one.
            Hit(body, 1000 - each.left * 10);
            const Ref<HealthUI> bar = Bar(body);
            // The camp value itself picks the row, so the rows must stand in the order of the camp
            // constants, and the columns run from low health to high to match step.
            const Color palette[2][3] = {{bar->red, bar->yellow, bar->green},
                                         {bar->enemyRed, bar->enemyYellow, bar->enemyGreen}};
            EXPECT_EQ(bar->health->opColor, palette[camp][each.step]) << camp << " " << each.left;
            EXPECT_EQ(bar->health->GetColor(), Color::white);
            // Giving the bar back lets the next case reuse it, so a colour left over from the case
            // before would show up as a failure.
            body->character()->HideHealthUI();
        }
}

TEST_F(HealthBarTest, TheShieldBarMeasuresAgainstTheLargestShieldSeenAndHasItsRow)
{
    const Ref<Body> wolf = MakeBody("狼", Character::PlayerCamp);
    // The shield is given before the bar is asked for, so the bar has not heard of the change and
    // stays at 0 until DamageHealth reads the body.
    wolf->character()->Shield.GetShield("clay", 100);
    const Ref<HealthUI> bar = HealthCanvas::singleton()->GetHealthUI(wolf);
    EXPECT_EQ(bar->shield->opFillAmount, 0) << "empty until the first update";
    bar->DamageHealth(wolf);
    EXPECT_FLOAT_EQ(bar->shield->opFillAmount, 1);
    // The largest shield seen stays 100 after the shield is removed, so the new 50 fills half;
    // measured against itself it would fill the whole bar. DamageHealth is not called this time,
    // so the bar has to follow the change by itself.
    wolf->character()->Shield.RemoveShield("clay");
    wolf->character()->Shield.GetShield("clay", 50);
    EXPECT_FLOAT_EQ(bar->shield->opFillAmount, 0.5f);
    ASSERT_FALSE(bar->buffInfos().empty());
    EXPECT_EQ(bar->buffInfos()[0].name, "护盾");
    EXPECT_EQ(bar->buffInfos()[0].description, "当前护盾值: 50");
    EXPECT_EQ(bar->buffInfos()[0].rounds, -1);

    // A tap on the row opens the tooltip with its name; an index past the rows opens nothing.
    const Ref<BuffRowClick> row = bar->buffhintParent->GetInChildren<BuffRowClick>();
    ASSERT_TRUE(row);
    row->OnPointerClick({});
    const Ref<BuffTooltip> tooltip = BuffTooltip::Instance();
    ASSERT_TRUE(tooltip);
    EXPECT_TRUE(tooltip->GetNode()->IsActive());
    EXPECT_EQ(tooltip->titleText->GetText(), "护盾");
    tooltip->Hide();
    // The shield's row has index 0, so 1 is the first index past it. The tooltip is hidden
    // beforehand, as otherwise an open one would hide the difference.
    bar->OnBuffClicked(1, nullptr);
    EXPECT_FALSE(tooltip->GetNode()->IsActive());
}

TEST_F(HealthBarTest, RowsOwedToAnActionAreRebuiltAfterEveryListenerOfThatActionHasRun)
{
    const Ref<Body> wolf = Fighter("狼", Character::PlayerCamp);
    const Ref<Body> deer = Fighter("鹿", Character::EnemyCamp);
    // The first word of an effect's text becomes the row's name: "坚守 减伤" is listed as "坚守".
    wolf->RegisterTempEffect("Guard", "坚守 减伤", 3);
    wolf->RegisterTempEffect("ShieldDisplay", "护盾 30", 2);
    Bar(wolf)->RefreshBuffDisplay();
    EXPECT_THAT(Rows(Bar(wolf)), ElementsAre("坚守:3")) << "the shield row stands for \"ShieldDisplay\"";

    // An effect that counts its rounds on the same raise, attached after the bar, and raises no event of its own.
    const Ref<Node> counter = Node::Create("counter");
    // The bar's own listener runs before this one. If it rebuilt the rows on the spot it would
    // still read 3 rounds; rebuilding once the raise is over lets it read the 2 set here.
    GameContent::battleContent().UOnActionComplete.Add(counter, [wolf](GameContext&, Ref<Body> acting) {
        if (acting == wolf)
            wolf->UpdateTempEffectRounds("Guard", 2);
    });
    GameContent::Run(GameContent::battleContent().UOnActionComplete, deer);
    Step();
    EXPECT_THAT(Rows(Bar(wolf)), ElementsAre("坚守:3")) << "another body's action leaves the rows alone";
    GameContent::Run(GameContent::battleContent().UOnActionComplete, wolf);
    Step();
    EXPECT_THAT(Rows(Bar(wolf)), ElementsAre("坚守:2"));

    // The counter above still runs on the next raise and sets rounds for an effect that is no
    // longer registered; that must not bring the row back.
    wolf->UnregisterTempEffect("Guard");
    GameContent::Run(GameContent::battleContent().UOnActionComplete, wolf);
    Step();
    EXPECT_TRUE(Rows(Bar(wolf)).empty()) << "an effect that ended leaves no row";
}

TEST_F(HealthBarTest, ManyRowsWrapOntoLinesThatStayOnTheScreenBesideABarAtItsEdge)
{
    const Ref<Body> wolf = Fighter("狼", Character::PlayerCamp);
    for (int i = 0; i < 8; ++i)
        wolf->RegisterTempEffect("effect" + std::to_string(i), "效果" + std::to_string(i) + " 一段说明", 3);
    Bar(wolf)->RefreshBuffDisplay();
    // The new rows need steps for the layout to place them before their rectangles mean anything.
    Step(2);
    const Ref<Canvas> canvas = Bar(wolf)->GetNode()->GetInParents<Canvas>();
    ASSERT_TRUE(canvas);
    const Rect screen = canvas->GetNode()->Get<RectTransform>()->ScreenRect();
    // This is a precondition: a bar further in might have room on both sides, and the checks on
    // the edges below would then prove little.
    ASSERT_LE(Bar(wolf)->GetNode()->Position().x, screen.x + screen.width / 8) << "the bar stands at the left edge";
    // Labels on one line share the same y, so the number of different values is the number of
    // lines.
    std::set<float> lines;
    const std::vector<Ref<Label>> labels = Bar(wolf)->buffhintParent->GetAllInChildren<Label>();
    ASSERT_EQ(labels.size(), 8u);
    for (const Ref<Label>& label : labels) {
        const Rect rect = label->GetNode()->Get<RectTransform>()->ScreenRect();
        EXPECT_GE(rect.x, screen.x) << label->GetText();
        EXPECT_LE(rect.x + rect.width, screen.x + screen.width) << label->GetText();
        lines.insert(rect.y);
    }
    EXPECT_GT(lines.size(), 1u) << "one line would be wider than the rows";
}

TEST_F(HealthBarTest, AnOpenTooltipFollowsItsRowAndClosesWhenTheRowIsGone)
{
    const Ref<Body> wolf = Fighter("狼", Character::PlayerCamp);
    wolf->RegisterTempEffect("Haste", "疾行 攻速+2", 3);
    wolf->RegisterTempEffect("Guard", "坚守 减伤", 2);
    Bar(wolf)->RefreshBuffDisplay();
    const std::vector<Ref<BuffRowClick>> rows = Bar(wolf)->buffhintParent->GetAllInChildren<BuffRowClick>();
    ASSERT_EQ(rows.size(), 2u);
    const Ref<BuffTooltip> tooltip = BuffTooltip::Instance();
    ASSERT_TRUE(tooltip);
    // Taps the rows in turn until the title is the wanted one, so the order in which they are
    // found does not matter. The assertion after the loop catches the case that none matched.
    for (const Ref<BuffRowClick>& row : rows)
        if (row->OnPointerClick({}); tooltip->titleText->GetText() == "坚守")
            break;
    ASSERT_EQ(tooltip->titleText->GetText(), "坚守");
    EXPECT_EQ(tooltip->durationText->GetText(), "剩余回合: 2");

    // The rows are rebuilt after the holder's action; the tooltip tells the row's new count, not the one it was
    // opened with.
    wolf->UpdateTempEffectRounds("Guard", 1);
    GameContent::Run(GameContent::battleContent().UOnActionComplete, wolf);
    Step(2);
    EXPECT_THAT(Rows(Bar(wolf)), ElementsAre("疾行:3", "坚守:1")) << "rows in the order they were added";
    // The rebuild must neither close the tooltip nor turn it to the other row, which would show 疾行
    // with 3 rounds.
    EXPECT_TRUE(tooltip->GetNode()->IsActive());
    EXPECT_EQ(tooltip->titleText->GetText(), "坚守");
    EXPECT_EQ(tooltip->durationText->GetText(), "剩余回合: 1");

    // A row that is gone takes its tooltip with it; a refresh leaves a closed tooltip closed.
    wolf->UnregisterTempEffect("Guard");
    // A direct refresh takes effect at once, so no step is needed here, unlike after an action.
    Bar(wolf)->RefreshBuffDisplay();
    EXPECT_FALSE(tooltip->GetNode()->IsActive());
    Bar(wolf)->RefreshBuffDisplay();
    EXPECT_FALSE(tooltip->GetNode()->IsActive());
}

TEST_F(HealthBarTest, ABarIsFoundByItsBodyAndReturnsToThePoolWhenTheBodyGoes)
{
    const Ref<Body> wolf = Fighter("狼", Character::PlayerCamp);
    const Ref<Body> deer = Fighter("鹿", Character::EnemyCamp);
    EXPECT_FALSE(HealthCanvas::singleton()->GetBodyHealthUI(nullptr));
    EXPECT_NE(Bar(wolf), Bar(deer));
    EXPECT_EQ(Bar(deer)->nameText->GetColor(), Bar(deer)->enemyNameColor);

    // The reference is kept because Bar(wolf) finds nothing once the bar is hidden, while the bar
    // itself lives on, inactive.
    const Ref<HealthUI> wolfBar = Bar(wolf);
    wolf->character()->HideHealthUI();
    EXPECT_FALSE(wolfBar->GetNode()->IsActiveSelf());
    EXPECT_FALSE(Bar(wolf));

    // A body destroyed without giving its bar back: the bar unbinds itself and is handed out again.
    const Ref<HealthUI> deerBar = Bar(deer);
    deer->GetNode()->DestroyNow();
    Step();
    EXPECT_FALSE(deerBar->selfBody.WasSet());
    EXPECT_FALSE(deerBar->GetNode()->IsActiveSelf());
    const Ref<Body> boar = Fighter("猪", Character::EnemyCamp);
    const Ref<HealthUI> boarBar = Bar(boar);
    // Two bars are free at this point and either will do, so the order in which the pool hands
    // them out is left open.
    EXPECT_TRUE(boarBar == deerBar || boarBar == wolfBar) << "a freed bar is reused";
    // The damage shows that the reused bar now listens to its new body: 100 - 10 = 90.
    Hit(boar, 10);
    EXPECT_EQ(boarBar->healthText->GetText(), "90");
    const Ref<Body> stranger = Fighter("<color=#FF0000>灰爪_骨狼", Character::PlayerCamp);
    EXPECT_EQ(Bar(stranger)->nameText->GetText(), RichText::Escape("<color=#FF0000>灰爪_骨狼"))
        << "a name that a stranger chose is shown as text";

    // Battle after battle, the bars are reused and leave no listener behind.
    const int listeners = GameContent::battleContent().UOnActionComplete.Count();
    const int health = boar->character()->mOnChangeHealth.Count();
    // Both counts were taken with the boar's bar on show, and each round ends in that state again,
    // so they can be compared directly. One listener left behind per round would add 50.
    for (int round = 0; round < 50; ++round) {
        boar->character()->HideHealthUI();
        boar->character()->ShowHealthUI();
    }
    EXPECT_EQ(GameContent::battleContent().UOnActionComplete.Count(), listeners);
    EXPECT_EQ(boar->character()->mOnChangeHealth.Count(), health);
    // Inactive bars are counted as well, so a spare one would be noticed. The boar and the
    // stranger now hold the two bars that the wolf and the deer had.
    EXPECT_EQ(HealthCanvas::singleton()->GetNode()->GetAllInChildren<HealthUI>(Search::IncludeInactive).size(), 2u)
        << "no bar is made while a freed one waits";
}

TEST_F(HealthBarTest, AnEnemysBarHasARowForEachWornPieceAndTheHerosHasNone)
{
    // The second piece has no appliedModifiers, so a piece without modifiers has to get a row too.
    const EnemyEquipmentData worn[] = {
        {.itemName = "吸血骨刀",
         .quality = BlueprintQuality::Legendary,
         .slot = HeroSlotType::LeftHand,
         .appliedModifiers = "Attack:+9,LifeSteal:10"},
        {.itemName = "苔藓护腿", .quality = BlueprintQuality::Normal, .slot = HeroSlotType::Legs},
    };
    const Ref<Body> deer = MakeBody("deer", Character::EnemyCamp, 100);
    const Ref<Body> wolf = MakeBody("wolf", Character::PlayerCamp, 100);
    for (const Ref<Body>& body : {deer, wolf}) {
        // Both bodies wear the same pieces, so only the camp can make the difference. The pieces
        // go on before ShowHealthUI because nothing refreshes the rows afterwards.
        body->equippedItems.assign(std::begin(worn), std::end(worn));
        body->character()->ShowHealthUI();
    }
    EXPECT_THAT(Rows(Bar(deer)), ElementsAre("吸血骨刀:-1", "苔藓护腿:-1"));
    EXPECT_EQ(Bar(deer)->buffInfos()[0].description,
              BlueprintQualityHelper::GetQualityName(BlueprintQuality::Legendary) +
                  " 吸血骨刀\nAttack:+9,LifeSteal:10");
    EXPECT_TRUE(Rows(Bar(wolf)).empty());
}

} // namespace
} // namespace ringpath::game
