/*
 * Checks that an enemy's health bar lists the pieces it wears as buff rows, while a body of the
 * player's camp gets none. Set-up loads the health canvas, and the test dresses one body of each
 * camp alike and reads the rows from their bars.
 */
#include "game/combat/releases/CombatFixture.h"
#include "game/combat/screens/HealthCanvas.h"
#include "game/combat/screens/HealthUI.h"
#include "game/config/BlueprintQuality.h"
#include "game/effects/EnemyEquipmentData.h"

namespace ringpath::game {
namespace {

class EnemyHealthRowsTest : public CombatFixture {
protected:
    void SetUp() override
    {
        CombatFixture::SetUp();
        // The load is given two frames to finish while its task is held. If the canvas is still
        // missing, the failed ASSERT in SetUp keeps the test body from running.
        Task load = HealthCanvas::Load();
        Step(2);
        ASSERT_TRUE(HealthCanvas::singleton());
    }
};

TEST_F(EnemyHealthRowsTest, AnEnemysBarHasARowForEachWornPieceAndTheHerosHasNone)
{
    const EnemyEquipmentData worn[] = {
        {.itemName = "吸血骨刀",
         .quality = BlueprintQuality::Legendary,
         .slot = HeroSlotType::LeftHand,
         .appliedModifiers = "Attack:+9,LifeSteal:10"},
        {.itemName = "苔藓护腿", .quality = BlueprintQuality::Normal, .slot = HeroSlotType::Legs},
    };
    const Ref<Body> enemy = MakeBody("deer", Character::EnemyCamp, 100);
    const Ref<Body> hero = MakeBody("wolf", Character::PlayerCamp, 100);
    // Both bodies wear the same list, so the camp alone explains the difference. The pieces are
    // assigned before the bar is shown.
    for (const Ref<Body>& body : {enemy, hero}) {
        body->equippedItems.assign(std::begin(worn), std::end(worn));
        body->character()->ShowHealthUI();
    }
    const Ref<HealthUI> bar = HealthCanvas::singleton()->GetBodyHealthUI(enemy);
    ASSERT_TRUE(bar);
    const std::vector<HealthUI::BuffInfo>& rows = bar->buffInfos();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "吸血骨刀");
    // The description is the quality's name, a space and the item's name, then the modifiers on a
    // second line.
    EXPECT_EQ(rows[0].description, BlueprintQualityHelper::GetQualityName(BlueprintQuality::Legendary) +
                                       " 吸血骨刀\nAttack:+9,LifeSteal:10");
    EXPECT_EQ(rows[0].rounds, -1);
    EXPECT_EQ(rows[1].name, "苔藓护腿");
    EXPECT_TRUE(HealthCanvas::singleton()->GetBodyHealthUI(hero)->buffInfos().empty());
}

} // namespace
} // namespace ringpath::game
