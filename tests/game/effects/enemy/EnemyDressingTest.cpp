/*
 * Checks the equipment that the body factory gives to enemies on an endless map, where the floor
 * decides how richly they are dressed. EnemyOnFloor moves the walk to a floor and has the factory
 * make an enemy there; the tests then inspect its pieces, their enchantments, its health and what
 * it drops. A second test enchants one fixed piece under two random seeds to show that the result
 * does not depend on the shared generator.
 */
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/config/DataManager.h"
#include "game/effects/EnemyEquipmentSystem.h"
#include "game/exploration/map/MapScene.h"
#include "game/items/EnchantmentData.h"
#include "game/items/ItemInstance.h"

#include <gtest/gtest.h>

#include <set>

namespace ringpath::game {
namespace {

/// Enemies made by the body factory on an endless map of the test's own, on the floor the walk is on.
class EnemyDressingTest : public MapScene {
protected:
    void SetUp() override
    {
        // The base set-up runs first, and the map's content has to be added before Open asks for
        // it by name.
        MapScene::SetUp();
        AddContent("ScriptableObjects/MapConfig/无尽试验.yaml",
                   "asset: MapConfig\nmapName: 无尽试验\nSize: 7\nmaxDepth: 400\nisInfiniteMap: true\n");
        Open("无尽试验");
    }

    static Ref<Body> EnemyOnFloor(int floor)
    {
        // Floors count from 1 and loops from 0, so floor 80 is loop 79. The loop count is set
        // before the body is made because the dressing depends on it at creation.
        Walk()->SetLoopCount(floor - 1);
        return GameContent::Run(GameContent::bodyContent().CreateBody, CreateBodyArgs{"鹿", Character::EnemyCamp});
    }

    static float Stat(const Ref<Body>& body, PropertyType property) { return body->character()->data.Get(property); }
};

TEST_F(EnemyDressingTest, DeepFloorsDressEveryEnemyInEnchantedLegendaryPiecesThatDropAsLoot)
{
    Rng::Seed(11);
    // The first lap's entrance is the tutorial's battle without the tutorial system: nobody is dressed.
    const Ref<Body> plain = EnemyOnFloor(1);
    // This undressed enemy is also the baseline for the health comparison further down.
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->equippedItems.empty());

    struct Case {
        int floor;
        int enchantments;
    };
    for (const Case c : {Case{80, 1}, Case{140, 4}, Case{400, 12}}) {
        SCOPED_TRACE(c.floor);
        const Ref<Body> enemy = EnemyOnFloor(c.floor);
        ASSERT_TRUE(enemy);
        // A reference to the enemy's own list, not a copy, so the comparisons after
        // CollectEquipmentDrops also rely on that call leaving the list in place.
        const std::vector<EnemyEquipmentData>& worn = enemy->equippedItems;
        ASSERT_FALSE(worn.empty());
        std::set<HeroSlotType> slots;
        for (const EnemyEquipmentData& piece : worn) {
            SCOPED_TRACE(piece.itemName);
            // insert reports false for a slot already in the set, so two pieces in one slot fail
            // here.
            EXPECT_TRUE(slots.insert(piece.slot).second) << "one piece a slot";
            EXPECT_EQ(piece.quality, BlueprintQuality::Legendary);
            EXPECT_TRUE(DataManager::Find(DataManager::ItemConfigData(), piece.itemName));
            EXPECT_FALSE(piece.appliedModifiers.empty());
            ASSERT_TRUE(piece.enchantment);
            EXPECT_EQ(piece.enchantment->totalEnchantCount, c.enchantments);
        }
        // Every piece's stats are on the enemy, and ten percent more health a piece, at full health.
        const float bonus = 0.1f * static_cast<float>(worn.size());
        const AttributeSet* health = enemy->character()->data.Find(PropertyType::MaxHealth);
        ASSERT_TRUE(health);
        // The source's key contains the number of pieces, for example EnemyEquipBonus_3件装备 for
        // three.
        EXPECT_TRUE(health->Contains(Format("EnemyEquipBonus_{0}件装备", worn.size())));
        // A lower bound, because other things may raise the maximum as well. Three pieces need at
        // least 1.3 times the plain enemy's health, with 0.01 of slack for float rounding.
        EXPECT_GE(Stat(enemy, PropertyType::MaxHealth), Stat(plain, PropertyType::MaxHealth) * (1 + bonus) - 0.01f);
        EXPECT_FLOAT_EQ(enemy->character()->data.Health(), Stat(enemy, PropertyType::MaxHealth));

        // A boss drops everything it wore, to be searched, with its enchantment.
        enemy->isBoss = true;
        const std::vector<std::shared_ptr<ItemInstance>> drops = EnemyEquipmentSystem::CollectEquipmentDrops(enemy);
        // Equal sizes are asserted first because the loop indexes both lists together. It also
        // expects the drops in the order the pieces were worn.
        ASSERT_EQ(drops.size(), worn.size());
        for (std::size_t at = 0; at < drops.size(); ++at) {
            EXPECT_EQ(drops[at]->data->itemName, worn[at].itemName);
            EXPECT_EQ(drops[at]->quality, BlueprintQuality::Legendary);
            ASSERT_TRUE(drops[at]->enchantment);
            EXPECT_EQ(drops[at]->enchantment->totalEnchantCount, c.enchantments);
            EXPECT_EQ(drops[at]->enchantment->slots.size(), worn[at].enchantment->slots.size());
        }
    }
}

TEST_F(EnemyDressingTest, TheSameEnemyAndPieceOnTheSameFloorAreEnchantedAlikeWhateverTheSharedRandom)
{
    std::vector<EnchantmentData> made;
    for (const int seed : {3, 4}) {
        Rng::Seed(seed);
        const Ref<Body> enemy = EnemyOnFloor(120);
        ASSERT_TRUE(enemy);
        // The piece is fixed by hand, so the two seeds can't lead to different items, and only the
        // enchanting is compared.
        EnemyEquipmentData piece{.itemName = "铁剑", .quality = BlueprintQuality::Legendary};
        EnemyEquipmentSystem::ApplyEnemyEnchantment(enemy, piece);
        ASSERT_TRUE(piece.enchantment);
        // Stores a copy, since the piece goes out of scope at the end of each pass.
        made.push_back(*piece.enchantment);
    }
    ASSERT_EQ(made[0].slots.size(), 3u);
    for (std::size_t slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(made[0].slots[slot].propertyType, made[1].slots[slot].propertyType);
        EXPECT_EQ(made[0].slots[slot].enchantCount, made[1].slots[slot].enchantCount);
        EXPECT_FLOAT_EQ(made[0].slots[slot].totalValue, made[1].slots[slot].totalValue);
    }
    // Floor 120 gives a total of 3, between the 1 of floor 80 and the 4 of floor 140 in the test
    // above.
    EXPECT_EQ(made[0].totalEnchantCount, 3);
}

} // namespace
} // namespace ringpath::game
