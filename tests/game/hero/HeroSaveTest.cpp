/*
 * Tests that a hero's belongings, settings and capacity survive scene changes and save slots, and
 * how gear, weight and talents act on the hero. A hero hands its record to the save manager's
 * pending data when its node is destroyed, and the next hero is restored from there, or from the
 * slot's snapshot when nothing is pending. Most scenarios are built from the fixture's Leave and
 * Arrive, so the old hero must be gone before the new one is made. Some tests edit the pending
 * record in between, to see how a damaged or older one is taken in.
 */
#include "engine/async/Task.h"
#include "engine/core/Json.h"
#include "engine/scene/Node.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/buffs/BuffID.h"
#include "game/combat/stats/AttributeSet.h"
#include "game/config/DataManager.h"
#include "game/hero/Hero.h"
#include "game/hero/WolfTalentSystem.h"
#include "game/hub/GameContent.h"
#include "game/hub/ItemContent.h"
#include "game/items/DurabilitySystem.h"
#include "game/items/HeroInventory.h"
#include "game/items/ItemFixture.h"
#include "game/save/SaveManager.h"
#include "support/fixtures/BodyStats.h"

#include <limits>
#include <set>

namespace ringpath::game {
namespace {

/// Heroes on bodies of 100 health and 10 attack, made and unmade as scenes would, over a pack that adds ten slots and
/// four kilograms and a pick that gathers wood.
class HeroSaveTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // The items have to be in the configuration before DataManager::Init reads it, or Make
        // could not build them. Arrive comes last.
        AddContent("configData/ItemConfig.txt",
                   "FixSword&&装备&LeftHand&0&Attack:4&2&&10&1&0&1&0\n"
                   "FixPack&&装备&Backpack&0&BackpackSlots:+10,BackpackWeight:+4&0&&10&1&0&1&0\n"
                   "FixPick&&装备&LeftHand&0&Gather:2[FixWood]&0&&10&1&0&1&0\n");
        DataManager::Init();
        hero = Arrive();
    }

    /// A hero in a new scene, restored from whatever the last one left.
    static Ref<Hero> Arrive()
    {
        const Ref<Node> node = Node::Create("狼");
        const Ref<Body> body = node->Add<Body>();
        node->Add<Battle>();
        node->Add<Character>();
        CharacterData data = StatsOf({std::pair{PropertyType::MaxHealth, 100.0f},
                                      {PropertyType::Attack, 10.0f},
                                      {PropertyType::Crit, 0.0f},
                                      {PropertyType::AttackSpeed, 10.0f}});
        body->Init(Character::PlayerCamp, std::move(data));
        // Starts below the maximum of 100, so a test can see that arriving fills the health.
        body->character()->SetHealth(30);
        // The Hero comes last, on a body whose stats are set, because restoring gear changes those
        // stats.
        return node->Add<Hero>()->Init(body);
    }

    /// The scene ends: the hero hands its record to the pending data.
    void Leave() { hero->GetNode()->DestroyNow(); }

    void ChangeScene()
    {
        Leave();
        hero = Arrive();
    }

    /// What the title screen does on a slot's button: the last scene is gone, and the slot's newest snapshot counts.
    void EnterSlot(int slot)
    {
        // Leaving writes the old hero's record to the pending data, so the flush has to follow it.
        // In the other order the next hero would be restored from the slot just left.
        Leave();
        SaveManager::Instance()->SetCurrentSlot(slot);
        SaveManager::Instance()->FlushPendingData();
        hero = Arrive();
    }

    static void Save()
    {
        const Task saving = SaveManager::Instance()->SaveSnapshotAsync();
        // Takes the result so that the snapshot is finished before the test goes on.
        saving.Result();
    }

    /// Every item the hero has, worn ones marked, by name and count.
    std::multiset<std::string> Belongings() const
    {
        // A multiset ignores the order of items but still counts two equal entries, so a
        // duplicated sword would show.
        std::multiset<std::string> names;
        for (const auto& item : hero->backpack->items)
            names.insert(fmt::format("{} x{}", item->data->itemName, item->quantity));
        for (const auto& [slot, item] : hero->equipment->GetAllEquippedItems())
            if (item)
                names.insert(fmt::format("{} on {}", item->data->itemName, EnumName(slot)));
        return names;
    }

    bool Overweight() const { return hero->selfBody->HasBuff(BuffID::超重) != nullptr; }

    Ref<Hero> hero;
};

using Items = std::multiset<std::string>;

TEST_F(HeroSaveTest, AHeroKeepsWhatItCarriesThroughScenesAndNoSlotSeesAnothersHero)
{
    // The hero gets one of each thing that must survive: worn gear, a stack, a switch, a filter
    // and a quickbar entry.
    ASSERT_TRUE(hero->equipment->TryEquip(Make("FixSword")));
    hero->backpack->AddItem(Make("FixWood", 3));
    hero->autoLoot = true;
    hero->autoSellSettings->SetQualityState(BlueprintQuality::Epic, AutoSellFilterState::Exclude);
    hero->quickbar->SetSlot(2, hero->backpack->items.front());
    const Items slotOne{"FixWood x3", "FixSword on LeftHand"};

    ChangeScene();
    EXPECT_EQ(Belongings(), slotOne);
    EXPECT_TRUE(hero->autoLoot);
    EXPECT_EQ(hero->autoSellSettings->GetQualityState(BlueprintQuality::Epic), AutoSellFilterState::Exclude);
    EXPECT_EQ(hero->quickbar->GetSlot(2), hero->backpack->items.front()) << "the bar points into the new backpack";
    // 10 + 4 = 14; a restore that applied the sword a second time would give 18.
    EXPECT_FLOAT_EQ(hero->selfBody->character()->data.Attack(), 14) << "the sword's attack counts once";
    EXPECT_FLOAT_EQ(hero->selfBody->CurrentHealth(), 100) << "arriving fills health";
    Save();

    // Rolling back to the snapshot undoes what came after it.
    hero->backpack->AddItem(Make("FixOre", 2));
    // Loads while the hero is alive and already wears the sword. Its old gear has to be undone
    // before the record's gear goes on, or the attack would count twice. One snapshot exists so
    // far, so the front one is the one just saved.
    const Task loading =
        SaveManager::Instance()->LoadSnapshotAsync(SaveManager::Instance()->GetSnapshots(0).front().fileName);
    loading.Result();
    EXPECT_EQ(Belongings(), slotOne);
    EXPECT_FLOAT_EQ(hero->selfBody->character()->data.Attack(), 14) << "the living hero's sword still counts once";

    EnterSlot(1);
    EXPECT_EQ(Belongings(), Items{}) << "a slot never played starts empty";
    EXPECT_FALSE(hero->autoLoot);
    // The arrows are saved in slot 1 before it is left, since entering a slot counts the snapshot
    // and drops what is pending.
    hero->backpack->AddItem(Make("FixArrow", 4));
    Save();
    ChangeScene();
    EXPECT_EQ(Belongings(), Items{"FixArrow x4"});

    EnterSlot(0);
    EXPECT_EQ(Belongings(), slotOne);
    EXPECT_TRUE(hero->autoLoot);

    // A new game in the first slot clears it; the second keeps its own.
    Leave();
    // The hero has left before this, so its record is pending; the flush after the clearing keeps
    // it from coming back into the new game.
    SaveManager::Instance()->ClearSlot(0);
    SaveManager::Instance()->FlushPendingData();
    hero = Arrive();
    EXPECT_EQ(Belongings(), Items{});
    EnterSlot(1);
    EXPECT_EQ(Belongings(), Items{"FixArrow x4"});
}

TEST_F(HeroSaveTest, AnUnknownItemIsDroppedAndAWornItemWithoutASlotIsCarried)
{
    ASSERT_TRUE(hero->equipment->TryEquip(Make("FixSword")));
    hero->backpack->AddItem(Make("FixWood", 2));
    Leave();
    HeroSaveData left;
    ASSERT_TRUE(SaveManager::Instance()->TryGetPendingData("Hero", left));
    // A second sword for the one left hand.
    const auto second = Make("FixSword");
    // Added to the record directly, since the equipment itself would not let two swords share a
    // hand.
    second->PrepareForSerialization();
    left.equipment->items.push_back(second);
    std::string text = ToJson(left);
    // The unknown name is put in through the JSON text, because Make needs a defined item. It
    // replaces the first match, whose length is the 7 given here.
    text.replace(text.find("FixWood"), 7, "不存在的物品");
    const auto record = FromJson<HeroSaveData>(text);
    SaveManager::Instance()->UpdatePendingData("Hero", SavedRecord::Of(record));

    hero = Arrive();
    EXPECT_TRUE(WasLogged("丢弃了未知物品 不存在的物品"));
    EXPECT_TRUE(WasLogged("FixSword 没有可穿戴的槽位，放回背包"));
    // The wood is gone, one sword is worn and the surplus one is carried instead of lost.
    EXPECT_EQ(Belongings(), (Items{"FixSword x1", "FixSword on LeftHand"}));
}

TEST_F(HeroSaveTest, TheQuickbarKeepsItsStacksWhenAnEntryBeforeThemIsDropped)
{
    for (const char* name : {"FixWood", "FixOre", "FixPotion", "FixArrow"})
        hero->backpack->AddItem(Make(name));
    // The potion is at index 2 of wood, ore, potion, arrow. Once the ore is dropped, index 2 of
    // the new backpack is the arrow, so saved indices must be matched to the record's positions
    // and not to the rebuilt list.
    hero->quickbar->SetSlot(1, hero->backpack->items[2]);
    hero->quickbar->SetSlot(4, hero->backpack->items.front());
    Leave();
    HeroSaveData left;
    ASSERT_TRUE(SaveManager::Instance()->TryGetPendingData("Hero", left));
    // An index past the end clears its slot and is logged. The message counts slots from one, so
    // slot 3 appears as the fourth.
    left.quickbar->itemIndices[3] = 9;
    std::string text = ToJson(left);
    text.replace(text.find("FixOre"), 6, "不存在的矿");
    SaveManager::Instance()->UpdatePendingData("Hero", SavedRecord::Of(FromJson<HeroSaveData>(text)));

    hero = Arrive();
    ASSERT_EQ(hero->backpack->items.size(), 3u);
    ASSERT_TRUE(hero->quickbar->GetSlot(1));
    EXPECT_EQ(hero->quickbar->GetSlot(1)->data->itemName, "FixPotion") << "not the stack that moved up behind it";
    ASSERT_TRUE(hero->quickbar->GetSlot(4));
    EXPECT_EQ(hero->quickbar->GetSlot(4)->data->itemName, "FixWood");
    EXPECT_FALSE(hero->quickbar->GetSlot(3));
    EXPECT_TRUE(WasLogged("快捷栏第4格指向不存在的物品 9，已清空"));
}

TEST_F(HeroSaveTest, ARecordWithoutFiltersMigratesItsLegacyThresholdOrKeepsTheDefaults)
{
    const struct {
        int threshold;
        int includedQualities;
    } cases[] = {{3, 4}, {7, 7}, {-1, 0}};
    // The same hero takes all three records in turn, so the last case also shows that the filters
    // of the one before are cleared: seven included qualities fall back to none.
    for (const auto& [threshold, includedQualities] : cases) {
        HeroSaveData record;
        record.autoSellQuality = threshold;
        hero->ApplyData(SavedRecord::Of(record));
        int included = 0;
        for (const BlueprintQuality quality : EnumValues<BlueprintQuality>())
            included += hero->autoSellSettings->GetQualityState(quality) == AutoSellFilterState::Include;
        // A threshold of 3 includes four qualities and 7 includes seven, with Mythic left out even
        // then. A negative threshold means there is nothing to migrate.
        EXPECT_EQ(included, includedQualities) << threshold;
        EXPECT_EQ(hero->autoSellSettings->GetQualityState(BlueprintQuality::Mythic), AutoSellFilterState::None);
        EXPECT_EQ(hero->autoSellSettings->GetItemTypeState(ItemType::装备),
                  threshold >= 0 ? AutoSellFilterState::Include : AutoSellFilterState::None)
            << threshold;
        // Writing -1 keeps a later load from running the migration again over filters the player
        // has changed since.
        EXPECT_EQ(hero->CaptureData().As<HeroSaveData>().autoSellQuality, -1) << "a written record has no threshold";
    }
}

TEST_F(HeroSaveTest, CapacityAddsGearAndTalentTermsAndNeverFallsBelowOneSlotOrOneKilogram)
{
    ASSERT_TRUE(hero->equipment->TryEquip(Make("FixPack")));
    // Without gear the backpack has 15 slots and 8 kilograms; the pack adds 10 and 4.
    EXPECT_EQ(hero->backpack->maxSlots, 25);
    EXPECT_FLOAT_EQ(hero->backpack->maxWeight, 12);
    // The slot term is added and the weight term multiplies: 25 - 5 = 20 slots and 12 x 1.5 = 18
    // kilograms.
    hero->RefreshBackpackCapacityWithTalent(-5, 0.5f, true);
    EXPECT_EQ(hero->backpack->maxSlots, 20);
    EXPECT_FLOAT_EQ(hero->backpack->maxWeight, 18);
    hero->RefreshBackpackCapacity();
    EXPECT_EQ(hero->backpack->maxSlots, 20) << "the talent's terms are kept";
    // New talent terms replace the old ones. 25 - 40 and 12 x 0 would leave nothing, so both
    // limits stop at 1.
    hero->RefreshBackpackCapacityWithTalent(-40, -1, true);
    EXPECT_EQ(hero->backpack->maxSlots, 1);
    EXPECT_FLOAT_EQ(hero->backpack->maxWeight, 1);
    // Worn gear has no weight limit of its own.
    EXPECT_EQ(hero->equipment->maxWeight, std::numeric_limits<float>::max());
}

TEST_F(HeroSaveTest, OverweightFollowsStacksThatGrowAndGearThatRaisesTheLimit)
{
    // An ore weighs one kilogram. A load equal to the limit is still allowed; only more than that
    // counts as overweight.
    hero->backpack->AddItem(Make("FixOre", 8));
    EXPECT_FALSE(Overweight()) << "eight kilograms in a backpack of eight";
    hero->backpack->AddItem(Make("FixOre", 2));
    EXPECT_TRUE(Overweight()) << "the stack grew in place";
    EXPECT_TRUE(WasLogged("⚠️ 超重！攻击速度减半"));

    ASSERT_TRUE(hero->equipment->TryEquip(Make("FixPack")));
    EXPECT_FALSE(Overweight()) << "ten kilograms in a backpack of twelve";
    hero->backpack->RemoveItem(Def("FixOre"), 1);
    hero->equipment->UnequipItem(HeroSlotType::Backpack);
    EXPECT_TRUE(Overweight()) << "nine kilograms in a backpack of eight again";

    ChangeScene();
    EXPECT_TRUE(Overweight()) << "a restored hero is judged once it stands";
    // A quarter more lifts the limit from 8 to 10 kilograms, above the nine carried. The check is
    // then called by hand.
    hero->RefreshBackpackCapacityWithTalent(0, 0.25f, true);
    hero->CheckOverweight();
    EXPECT_FALSE(Overweight());
    EXPECT_TRUE(WasLogged("✅ 不再超重"));
}

TEST_F(HeroSaveTest, AGivenItemIsWornWhenASlotTakesItCarriedWhenTheBackpackDoesAndElseRefused)
{
    std::vector<std::string> obtained;
    GameContent::itemContent().TryRecordObtain.Add(hero, [&](GameContext&, std::shared_ptr<Inventory> source,
                                                             std::shared_ptr<Inventory> target,
                                                             std::shared_ptr<ItemInstance> item, int quantity) {
        // A given item comes from no inventory, so the source is null. The target tells whether it
        // was worn or carried.
        EXPECT_FALSE(source);
        obtained.push_back(fmt::format("{} x{} in {}", item->data->itemName, quantity, target->inventoryName));
    });
    EXPECT_TRUE(hero->ReceiveItem(Make("FixSword")));
    EXPECT_TRUE(hero->ReceiveItem(Make("FixSword")));
    // 15 - 14 leaves one slot, which the second sword already fills, so the potion has no place.
    hero->RefreshBackpackCapacityWithTalent(-14, 0, true);
    EXPECT_FALSE(hero->CanReceiveItem(Make("FixPotion")));
    EXPECT_FALSE(hero->ReceiveItem(Make("FixPotion")));
    EXPECT_TRUE(WasLogged("🎒 背包空间不足，无法获得 FixPotion"));
    EXPECT_TRUE(hero->CanReceiveItem(Make("FixHelmet"))) << "a free slot takes it whatever the backpack holds";
    // The refused potion leaves no entry, and neither do the CanReceiveItem calls, which just ask
    // and move nothing.
    EXPECT_EQ(obtained, (std::vector<std::string>{"FixSword x1 in 装备栏", "FixSword x1 in 背包"}));
    EXPECT_EQ(Belongings(), (Items{"FixSword x1", "FixSword on LeftHand"}));
}

TEST_F(HeroSaveTest, AWornToolGivesItsGatheringBonusOnlyWhileWorn)
{
    ASSERT_TRUE(hero->equipment->TryEquip(Make("FixPick")));
    EXPECT_EQ(hero->GetGatheringBonus("FixWood"), 2);
    ChangeScene();
    EXPECT_EQ(hero->GetGatheringBonus("FixWood"), 2) << "restored once, not twice";

    const auto point = std::make_shared<Inventory>("林地", 100, 10);
    // Marks the inventory as a place to gather from, which is where the tool's bonus comes in.
    point->isResourcePoint = true;
    point->AddItem(Make("FixWood", 3));
    ASSERT_TRUE(point->TransferItemTo(point->items.front(), hero->backpack));
    // Three moved plus a bonus of two. The bonus costs the pick one point of durability, not one
    // per extra item.
    EXPECT_EQ(hero->backpack->CountItem(Def("FixWood")), 5);
    const auto pick = hero->equipment->GetEquippedItem(HeroSlotType::LeftHand);
    EXPECT_FLOAT_EQ(pick->currentDurability, 9) << "the pick wears by one for the bonus";

    hero->equipment->UnequipItem(HeroSlotType::LeftHand);
    EXPECT_EQ(hero->GetGatheringBonus("FixWood"), 0);
    // The entry is removed when it reaches zero, not kept with an amount of 0.
    EXPECT_TRUE(hero->gatheringBonuses.empty());
}

TEST_F(HeroSaveTest, TheCraftsmanWearsHisGearAQuarterLess)
{
    WolfTalentSystem::AutoCreate();
    Step();
    const auto sword = Make("FixSword");
    // Measured before the talent is set, as the base for the factor of 0.75.
    const float plain = DurabilitySystem::CalculateDurabilityLoss(*sword, true);
    WolfTalentSystem::Instance()->CurrentTalent = WolfTalentType::Craftsman;
    EXPECT_FLOAT_EQ(DurabilitySystem::CalculateDurabilityLoss(*sword, true), plain * 0.75f);
    WolfTalentSystem::Instance()->CurrentTalent = WolfTalentType::Normal;
}

TEST_F(HeroSaveTest, TheCurrentTalentShapesANewHeroAndARestoredOneAlike)
{
    WolfTalentSystem::AutoCreate();
    Step();
    WolfTalentSystem& talents = *WolfTalentSystem::Instance();
    // Six kilograms lie between the two limits: under the plain 8, over the 5.6 that the talent
    // leaves.
    hero->backpack->AddItem(Make("FixOre", 6));
    EXPECT_FALSE(Overweight());
    // Ten slots and thirty percent of the weight fewer.
    talents.CurrentTalent = WolfTalentType::RedEar;
    // A living hero needs the effects applied explicitly; heroes that arrive later take them from
    // CurrentTalent.
    talents.ApplyTalentEffects(WolfTalentType::RedEar, hero);
    EXPECT_TRUE(Overweight()) << "judged by the limit that the talent leaves";
    // Nothing was saved in slot 0, so this hero starts without a record. It gets 15 - 10 = 5 slots
    // and 8 x 0.7 = 5.6 kilograms.
    EnterSlot(0);
    EXPECT_EQ(hero->backpack->maxSlots, 5) << "a new hero";
    EXPECT_FLOAT_EQ(hero->backpack->maxWeight, 5.6f);
    hero->backpack->AddItem(Make("FixOre", 6));
    EXPECT_TRUE(Overweight());
    ChangeScene();
    EXPECT_EQ(hero->backpack->maxSlots, 5) << "a restored hero";
    EXPECT_FLOAT_EQ(hero->backpack->maxWeight, 5.6f);
    EXPECT_TRUE(Overweight());

    // Weapons traded for two more rune slots: a rune worn in one stays there.
    talents.CurrentTalent = WolfTalentType::Wisdom;
    EnterSlot(1);
    EXPECT_FALSE(hero->equipment->IsSlotAvailable(HeroSlotType::LeftHand));
    // On restoring, the talent has to open its rune slots before the worn items are put back.
    // Otherwise runes would find no slot and end up in the backpack.
    for (const HeroSlotType slot : {HeroSlotType::Rune1, HeroSlotType::Rune2, HeroSlotType::Rune3})
        ASSERT_TRUE(hero->equipment->EquipItem(slot, Make("FixRune")));
    ChangeScene();
    EXPECT_EQ(Belongings(), (Items{"FixRune on Rune1", "FixRune on Rune2", "FixRune on Rune3"}));
    EXPECT_FALSE(hero->equipment->IsSlotAvailable(HeroSlotType::LeftHand));
    talents.CurrentTalent = WolfTalentType::Normal;
}

} // namespace
} // namespace ringpath::game
