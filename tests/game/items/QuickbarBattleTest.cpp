/*
 * Checks that a quickbar use made in battle is held back: UseSlot accepts it at once, but the
 * healing and the loss of a unit come only once the hero's charge has run. The fixture starts the
 * fight, then hurts the hero and puts a stack of two berries in slot 0. Each test queues a use and
 * steps 1.2 seconds, which is long enough for the charge.
 */
#include "game/combat/BattleScene.h"
#include "game/config/DataManager.h"
#include "game/hero/Hero.h"
#include "game/items/Quickbar.h"

namespace ringpath::game {
namespace {

/// The hero, hurt to 50, in a battle against a foe that never acts, with berries on its quickbar.
class QuickbarBattleTest : public BattleScene {
protected:
    void SetUp() override
    {
        BattleScene::SetUp();
        DataManager::Init();
        hero = MakeHero(100);
        hero->Init(hero->selfBody);
        Start(hero, {Make("木桩", Character::EnemyCamp, 100000, "")});
        Step();
        hero->selfBody->character()->SetHealth(50);
        berries = std::make_shared<ItemInstance>(PrefabManager::GetItemData("浆果"), 2);
        ASSERT_TRUE(hero->backpack->AddItem(berries));
        ASSERT_TRUE(hero->quickbar->SetSlot(0, berries));
    }

    float Health() const { return hero->selfBody->CurrentHealth(); }

    Ref<Hero> hero;
    std::shared_ptr<ItemInstance> berries;
};

TEST_F(QuickbarBattleTest, InBattleTheUseWaitsForTheHerosNextAction)
{
    ASSERT_TRUE(hero->quickbar->UseSlot(0));
    EXPECT_FLOAT_EQ(Health(), 50) << "nothing until the charge ends";
    EXPECT_EQ(berries->quantity, 2);
    // One berry heals 10, so 50 becomes 60, and one of the two units is gone.
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(Health(), 60);
    EXPECT_EQ(berries->quantity, 1);
}

TEST_F(QuickbarBattleTest, AStackSoldWhileTheUseWaitsIsNeitherEatenNorFelt)
{
    ASSERT_TRUE(hero->quickbar->UseSlot(0));
    const auto box = std::make_shared<Inventory>("箱子", 100, 10);
    // The use is already queued when its stack moves to the box, so it has to notice the loss when
    // it runs.
    ASSERT_TRUE(hero->backpack->TransferItemTo(berries, box));
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(Health(), 50);
    ASSERT_EQ(box->items.size(), 1u);
    EXPECT_EQ(box->items[0]->quantity, 2);
    EXPECT_EQ(hero->quickbar->GetSlot(0), nullptr);
}

} // namespace
} // namespace ringpath::game
