/*
 * Checks how much durability an item loses per action, which worn pieces lose it, and when the
 * loss is reported. SetUp supplies the global attack and defend rates and a gathering tool; Wear
 * then equips items with a known durability. The tests call DurabilitySystem on the equipment and
 * read the result from the item pointers they kept, since the inventory holds the same instances.
 */
#include "game/items/DurabilitySystem.h"

#include "ItemFixture.h"
#include "game/config/DataManager.h"
#include "game/items/HeroInventory.h"

namespace ringpath::game {
namespace {

class DurabilitySystemTest : public ItemFixture {
protected:
    // The base SetUp comes first, then the two content files, then DataManager::Init, so that Init
    // finds the new rows. The defend rate is half the attack rate, which is why the armour losses
    // below are half of the attack losses.
    void SetUp() override
    {
        ItemFixture::SetUp();
        AddContent("ScriptableObjects/GameSettings.yaml",
                   "{asset: GameSettings, attackDurabilityRate: 1, defendDurabilityRate: 0.5}");
        AddContent("configData/ItemConfig.txt", "FixPick&&装备&LeftHand&0&Gather:+2[FixOre]&0&&10&1&0&1&0\n");
        DataManager::Init();
    }

    // Durability is set before equipping, and the returned pointer is the equipped instance
    // itself, so later wear shows up in it.
    ItemPtr Wear(std::string_view name, HeroSlotType slot, float durability = 10)
    {
        ItemPtr item = Make(name);
        item->currentDurability = durability;
        EXPECT_TRUE(equipment->EquipItem(slot, item));
        return item;
    }

    std::shared_ptr<HeroInventory> equipment = std::make_shared<HeroInventory>("装备栏", 1e9f, 18);
};

// The loss is a tenth of the item's rate, times the global rate for the action, times a quality
// factor, doubled when fragile. For the Legendary fragile blade: 2 / 10 * 1 * 0.1 * 2 = 0.04.
// Mythic does not continue the trend of Legendary: it wears like Normal.
TEST_F(DurabilitySystemTest, LossFollowsRateQualityFragilityAndTheAction)
{
    struct Case {
        BlueprintQuality quality;
        bool fragile, attack;
        float loss;
    };
    // The blade's loss rate is 2: a tenth of it per action.
    for (const Case& c :
         {Case{BlueprintQuality::Normal, false, true, 0.2f}, Case{BlueprintQuality::Legendary, false, true, 0.02f},
          Case{BlueprintQuality::Legendary, true, true, 0.04f}, Case{BlueprintQuality::Mythic, false, true, 0.2f},
          Case{BlueprintQuality::Normal, false, false, 0.1f}}) {
        ItemPtr blade = Make("FixWornBlade", 1, c.quality);
        blade->isFragile = c.fragile;
        EXPECT_FLOAT_EQ(DurabilitySystem::CalculateDurabilityLoss(*blade, c.attack), c.loss);
    }
    EXPECT_FLOAT_EQ(DurabilitySystem::CalculateDurabilityLoss(*Make("FixHelmet"), true), 0.1f) << "rate 0: base wear";
    // An instance made without item data loses nothing.
    EXPECT_EQ(DurabilitySystem::CalculateDurabilityLoss(ItemInstance(), true), 0);
}

TEST_F(DurabilitySystemTest, TheStruckPieceWearsTwiceAndShieldsWearOnlyWhenHit)
{
    ItemPtr helmet = Wear("FixHelmet", HeroSlotType::Head);
    // A second FixHelmet goes into the leg slot, so both pieces have the same base wear and differ
    // only by where the blow lands.
    ItemPtr greaves = Wear("FixHelmet", HeroSlotType::Legs);
    ItemPtr shield = Wear("FixShield", HeroSlotType::LeftHand);
    DurabilitySystem::ConsumeLeftHandDurability(*equipment);
    EXPECT_EQ(shield->currentDurability, 10);
    // Base wear 0.1 times the defend rate 0.5 is 0.05 for a worn piece, and the struck legs take
    // it twice. The shield in the left hand pays the single 0.05 although it was not struck.
    DurabilitySystem::ConsumeAllArmorDurability(*equipment, DamageLocation::Legs);
    EXPECT_FLOAT_EQ(helmet->currentDurability, 10 - 0.05f);
    EXPECT_FLOAT_EQ(greaves->currentDurability, 10 - 0.1f);
    EXPECT_FLOAT_EQ(shield->currentDurability, 10 - 0.05f);

    equipment->UnequipItem(HeroSlotType::LeftHand);
    // In the same slot a sword behaves the other way round: blows to the hero leave it alone, and
    // its own use costs 0.1 at the attack rate.
    ItemPtr sword = Wear("FixSword", HeroSlotType::LeftHand);
    DurabilitySystem::ConsumeAllArmorDurability(*equipment, DamageLocation::Head);
    EXPECT_EQ(sword->currentDurability, 10);
    DurabilitySystem::ConsumeLeftHandDurability(*equipment);
    EXPECT_FLOAT_EQ(sword->currentDurability, 10 - 0.1f);

    // Draws 1 and 3 both give the body, so the draw is a weighted table and not one number per
    // location.
    for (auto [draw, location] : {std::pair{0, DamageLocation::Head},
                                  {1, DamageLocation::Body},
                                  {3, DamageLocation::Body},
                                  {4, DamageLocation::Legs},
                                  {6, DamageLocation::Hands}})
        EXPECT_EQ(DurabilitySystem::LocationOfDraw(draw), location) << draw;
}

TEST_F(DurabilitySystemTest, GatheringWearThatCrossesAThresholdIsReportedAtOnce)
{
    // With a maximum of 10, one gathering takes the pick from 25% to 15%. A threshold lies between
    // the two, so the warning is logged in the same call as the loss.
    ItemPtr pick = Wear("FixPick", HeroSlotType::LeftHand, 2.5f);
    DurabilitySystem::ConsumeGatheringToolDurability(*equipment, "FixWood");
    EXPECT_EQ(pick->currentDurability, 2.5f) << "the tool gathers ore only";
    DurabilitySystem::ConsumeGatheringToolDurability(*equipment, "FixOre");
    EXPECT_EQ(pick->currentDurability, 1.5f);
    EXPECT_TRUE(WasLogged("⛏️ 采集工具 FixPick 耐久度 -1"));
    EXPECT_TRUE(WasLogged("⚠️ 装备 FixPick 耐久度跨过阈值，当前 15%"));
}

} // namespace
} // namespace ringpath::game
