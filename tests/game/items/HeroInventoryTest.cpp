/*
 * Checks worn equipment: which slot an item goes to, what happens when it is refused or displaced,
 * and which bonuses it gives and takes back. The tests share a fixture that adds its own item rows
 * and provides an empty HeroInventory, a Character with known stats and blades of a chosen quality
 * and durability. Character stats arrive through BindOwner, while backpack and gathering bonuses
 * are read from the equipment itself. The expected numbers come from those rows, adjusted by
 * quality steps and, for stats and gathering, by wear, so changing a row changes the sums in the
 * tests.
 */
#include "game/items/HeroInventory.h"

#include "ItemFixture.h"
#include "engine/scene/Node.h"
#include "game/combat/Character.h"
#include "game/config/DataManager.h"
#include "game/hero/Hero.h"
#include "support/fixtures/BodyStats.h"

namespace ringpath::game {
namespace {

class HeroInventoryTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // Fields are split by &, and the modifier field holds entries split by commas. In
        // +2(+1)[FixOre], 2 is the value at the row's default quality, (+1) is added per quality
        // step above it, and the brackets name the gathered item.
        AddContent("configData/ItemConfig.txt",
                   "FixPack&&装备&Backpack&0&BackpackSlots:+5,BackpackWeight:+2.5&0&&10&1&0&1&0\n"
                   "FixPick&&装备&LeftHand&0&Gather:+2(+1)[FixOre]&0&&10&1&0&1&0\n"
                   "FixRing&&装备&Ring&0&BackpackSlots:5(+1)&0&&0&0&1&1&0\n"
                   "FixBlade&&装备&RightHand&0&Attack:+10(+2),Crit:5&0&&10&1&0&1&0\n"
                   "FixShield&&装备&RightHand&0&BackpackSlots:+3,Defense:4&0&&10&0&0&1&0\n");
        // Runs after AddContent, so that the rows above are in place when the definitions are
        // read.
        DataManager::Init();
    }

    /// A body with an attack of 10, no critical chance and no defence.
    Ref<Character> Wearer()
    {
        const Ref<Character> character = Spawn("{}")->Add<Character>();
        // Crit is listed although it is 0: the wear test looks it up with Find and dereferences
        // the result.
        CharacterData data = StatsOf(
            {std::pair{PropertyType::MaxHealth, 100.0f}, {PropertyType::Attack, 10.0f}, {PropertyType::Crit, 0.0f}});
        character->Init(Character::PlayerCamp, std::move(data));
        return character;
    }

    // In these tests durability 10 gives full stats, 1.5 and 1 give half, and 0 gives none.
    static std::shared_ptr<ItemInstance> Blade(BlueprintQuality quality, float durability = 10)
    {
        auto blade = Make("FixBlade", 1, quality);
        blade->currentDurability = durability;
        return blade;
    }

    // GoogleTest builds a new fixture object for each test, so nothing worn carries over. This
    // member is created with that object, before SetUp has loaded the item definitions.
    std::shared_ptr<HeroInventory> equipment = std::make_shared<HeroInventory>("装备栏", 1e9f, 18);
};

TEST_F(HeroInventoryTest, ChoosesTheNextSlotOfAKindAndRefusesWornRingAndRuneNames)
{
    // The 18 passed to the constructor does not set the slot count. It starts at BaseSlotCount,
    // and enabling one slot makes 12, so the base is 11.
    EXPECT_EQ(equipment->maxSlots, HeroInventory::BaseSlotCount);
    ASSERT_TRUE(equipment->TryEquip(Make("FixBlade")));
    EXPECT_FALSE(equipment->CanEquip(*Make("FixBlade"))) << "no second right hand without the talent";
    ASSERT_TRUE(equipment->EnableSlot(HeroSlotType::RightHand2));
    EXPECT_EQ(equipment->maxSlots, 12);
    HeroSlotType slot{};
    EXPECT_TRUE(equipment->CanEquip(*Make("FixBlade"), slot));
    EXPECT_EQ(slot, HeroSlotType::RightHand2);
    // The second hand is still free here, but the flag closes it to blades and leaves it open to
    // bows. The out parameter is reset to None, so the RightHand2 from the call before does not
    // linger.
    equipment->rightHand2BowOnly = true;
    EXPECT_FALSE(equipment->CanEquip(*Make("FixBlade"), slot));
    EXPECT_EQ(slot, HeroSlotType::None);
    EXPECT_TRUE(equipment->CanEquip(*Make("FixBow")));

    ASSERT_TRUE(equipment->EnableSlot(HeroSlotType::Ring2));
    int changes = 0;
    // Added after the first EnableSlot(Ring2), so the counter sees just the repeated call, which
    // must return false and raise no event.
    equipment->OnSlotConfigChanged.Add(Multicast<void()>::Listener::Unowned([&] { ++changes; }));
    EXPECT_FALSE(equipment->EnableSlot(HeroSlotType::Ring2));
    EXPECT_EQ(changes, 0);
    ASSERT_TRUE(equipment->TryEquip(Make("FixRing")));
    EXPECT_FALSE(equipment->CanEquip(*Make("FixRing"))) << "Ring2 is free, but the name is worn";
    EXPECT_TRUE(equipment->CanEquip(*Make("FixOtherRing"), slot));
    EXPECT_EQ(slot, HeroSlotType::Ring2);

    // A rune worn in the fourth slot still forbids its twin.
    equipment->EnableSlot(HeroSlotType::Rune3);
    equipment->EnableSlot(HeroSlotType::Rune4);
    ASSERT_TRUE(equipment->EquipItem(HeroSlotType::Rune4, Make("FixRune")));
    EXPECT_FALSE(equipment->CanEquip(*Make("FixRune")));

    ASSERT_TRUE(equipment->TryEquip(Make("FixHelmet")));
    // A taken slot is still reported: the refused helmet yields Head, whereas the bow-only refusal
    // above yields None. A slot other than None is therefore no permission; the returned bool
    // decides.
    EXPECT_FALSE(equipment->CanEquip(*Make("FixHelmet"), slot));
    EXPECT_EQ(slot, HeroSlotType::Head);
    EXPECT_FALSE(equipment->CanEquip(*Make("FixWood")));
}

TEST_F(HeroInventoryTest, ADisabledSlotSendsItsItemToTheBackpackAndRefusesUntilEnabled)
{
    auto backpack = std::make_shared<Inventory>("背包", 8, 15);
    auto helmet = Make("FixHelmet");
    ASSERT_TRUE(equipment->TryEquip(helmet));
    // The displaced item is both returned and put into the backpack. It is the same object in both
    // places, so a caller that stores the result again would list it twice.
    EXPECT_EQ(equipment->DisableSlot(HeroSlotType::Head, backpack.get()), helmet);
    EXPECT_EQ(backpack->items, ItemList{helmet});
    EXPECT_TRUE(equipment->items.empty());
    EXPECT_FALSE(equipment->EquipItem(HeroSlotType::Head, Make("FixHelmet")));
    EXPECT_TRUE(WasLogged("无效的槽位类型: Head"));
    EXPECT_TRUE(equipment->EnableSlot(HeroSlotType::Head));
    EXPECT_TRUE(equipment->TryEquip(Make("FixHelmet")));

    equipment->EnableSlot(HeroSlotType::Body2);
    auto armour = std::make_shared<ItemInstance>(Def("FixHelmet"), 1);
    // EquipItem uses the slot it is given: this stack has the helmet's definition, which TryEquip
    // would send to Head, yet Body2 accepts it once enabled.
    ASSERT_TRUE(equipment->EquipItem(HeroSlotType::Body2, armour));
    // With zero slots this backpack can take nothing, so the returned list is the sole way for the
    // caller to get hold of the armour.
    auto full = std::make_shared<Inventory>("背包", 8, 0);
    EXPECT_EQ(equipment->ResetSlotConfig(full.get()), ItemList{armour}) << "returned even when the backpack refuses";
    EXPECT_EQ(equipment->maxSlots, HeroInventory::BaseSlotCount);
    EXPECT_EQ(equipment->GetSlotIndex(HeroSlotType::Body2), -1);
}

TEST_F(HeroInventoryTest, TwoBowsComeBackIntoBothRightHands)
{
    equipment->EnableSlot(HeroSlotType::RightHand2);
    auto first = Make("FixBow");
    auto second = Make("FixBow");
    // The first bow takes RightHand and the second, finding it occupied, RightHand2. Unlike rings
    // and runes, a weapon name may be worn twice.
    ASSERT_TRUE(equipment->TryEquip(first));
    ASSERT_TRUE(equipment->TryEquip(second));
    InventoryData saved = equipment->Export();
    ASSERT_EQ(saved.items.size(), 2u);

    auto loaded = std::make_shared<HeroInventory>("装备栏", 1e9f, 18);
    // The extra slot is enabled before Import, so that the second bow has a place to return to.
    // The checks compare pointers: the exported record shares its stacks with the original
    // equipment instead of copying them.
    loaded->EnableSlot(HeroSlotType::RightHand2);
    loaded->Import(&saved);
    EXPECT_EQ(loaded->GetEquippedItem(HeroSlotType::RightHand), first);
    EXPECT_EQ(loaded->GetEquippedItem(HeroSlotType::RightHand2), second);
}

TEST_F(HeroInventoryTest, AnItemThatTheTargetRefusesIsWornAgain)
{
    auto blade = Make("FixBlade");
    ASSERT_TRUE(equipment->TryEquip(blade));
    auto full = std::make_shared<Inventory>("背包", 8, 0);
    // The zero-slot target refuses after the blade was asked to move, so the blade must end up in
    // its slot again and not just in the item list.
    EXPECT_FALSE(equipment->TransferItemTo(blade, full));
    EXPECT_EQ(equipment->GetEquippedItem(HeroSlotType::RightHand), blade);
    EXPECT_FALSE(equipment->TransferItemTo(blade, equipment)) << "onto the equipment itself";
    EXPECT_EQ(equipment->GetEquippedItem(HeroSlotType::RightHand), blade);
    // Exactly one entry may remain: a refused move that put the blade back twice would show up
    // here.
    EXPECT_EQ(equipment->items, ItemList{blade});
    auto backpack = std::make_shared<Inventory>("背包", 8, 15);
    EXPECT_TRUE(equipment->TransferItemTo(blade, backpack));
    EXPECT_EQ(equipment->GetEquippedItem(HeroSlotType::RightHand), nullptr);
    EXPECT_EQ(backpack->items, ItemList{blade});
}

TEST_F(HeroInventoryTest, BackpackModifiersIgnoreWearAndGatheringFollowsIt)
{
    Ref<Node> body = Spawn("{}");
    equipment->BindHero(body->Add<Hero>());

    auto pack = Make("FixPack");
    // Worn out before it is put on, yet the pack still gives its full 5 slots and 2.5 weight;
    // otherwise a backpack would shrink as it wears.
    pack->currentDurability = 0;
    ASSERT_TRUE(equipment->TryEquip(pack));
    EXPECT_EQ(equipment->bonusBackpackSlots(), 5);
    EXPECT_FLOAT_EQ(equipment->bonusBackpackWeight(), 2.5f);
    equipment->UnequipItem(HeroSlotType::Backpack);
    EXPECT_EQ(equipment->bonusBackpackSlots(), 0);
    EXPECT_FLOAT_EQ(equipment->bonusBackpackWeight(), 0);

    struct Case {
        float durability;
        int bonus;
    };
    // Fine is two steps above the pick's default quality, so the full bonus is 2 + 2 * 1 = 4.
    // Durability 1.5 halves it to 2, and 0 leaves nothing.
    for (const Case& c : {Case{10, 4}, Case{1.5f, 2}, Case{0, 0}}) {
        auto pick = Make("FixPick", 1, BlueprintQuality::Fine);
        pick->currentDurability = c.durability;
        ASSERT_TRUE(equipment->TryEquip(pick));
        const auto& given = equipment->GetAppliedGatherBonus(HeroSlotType::LeftHand);
        // The lookup is guarded because at() throws on a missing key, and a broken pick may leave
        // no entry. The reference is read before the slot is emptied below.
        EXPECT_EQ(given.contains("FixOre") ? given.at("FixOre") : 0, c.bonus) << c.durability;
        equipment->UnequipItem(HeroSlotType::LeftHand);
        EXPECT_TRUE(equipment->GetAppliedGatherBonus(HeroSlotType::LeftHand).empty());
    }
}

TEST_F(HeroInventoryTest, ModifiersCountQualityStepsFromTheRowsDefaultQuality)
{
    Ref<Node> body = Spawn("{}");
    equipment->BindHero(body->Add<Hero>());

    struct Case {
        BlueprintQuality quality;
        int slots;
    };
    // The ring's row gives 5 at its default quality, Excellent. Rare is two steps above, 5 + 2 =
    // 7, and Normal is one below, 5 - 1 = 4, so steps can also reduce a value.
    for (const Case& c :
         {Case{BlueprintQuality::Excellent, 5}, Case{BlueprintQuality::Rare, 7}, Case{BlueprintQuality::Normal, 4}}) {
        ASSERT_TRUE(equipment->TryEquip(Make("FixRing", 1, c.quality)));
        EXPECT_EQ(equipment->bonusBackpackSlots(), c.slots) << static_cast<int>(c.quality);
        equipment->UnequipItem(HeroSlotType::Ring);
        EXPECT_EQ(equipment->bonusBackpackSlots(), 0) << static_cast<int>(c.quality);
    }
}

TEST_F(HeroInventoryTest, WornStatsFollowQualityAndWearAndComeOffWithTheItem)
{
    const Ref<Character> wolf = Wearer();
    equipment->BindOwner(wolf);

    struct Case {
        BlueprintQuality quality;
        float durability, attack, crit;
    };
    // The wearer has 10 attack. A Normal blade adds 10, and a Fine one, two steps up, adds 10 + 2
    // * 2 = 14. At durability 1.5 both stats are halved: 14 / 2 = 7 makes 17, and crit 5 becomes
    // 2.5.
    for (const Case& c : {Case{BlueprintQuality::Normal, 10, 20, 5}, Case{BlueprintQuality::Fine, 10, 24, 5},
                          Case{BlueprintQuality::Fine, 1.5f, 17, 2.5f}, Case{BlueprintQuality::Fine, 0, 10, 0}}) {
        ASSERT_TRUE(equipment->TryEquip(Blade(c.quality, c.durability)));
        EXPECT_FLOAT_EQ(wolf->data.Attack(), c.attack) << c.durability;
        EXPECT_FLOAT_EQ(wolf->data.Crit(), c.crit) << c.durability;
        ASSERT_NE(equipment->UnequipItem(HeroSlotType::RightHand), nullptr);
        EXPECT_FLOAT_EQ(wolf->data.Attack(), 10) << c.durability;
        // Modifiers are kept per source under the item's name. The source itself must be gone,
        // since an entry left behind with a value of zero would pass the sums above.
        EXPECT_FALSE(wolf->data.Find(PropertyType::Crit)->Contains("FixBlade")) << c.durability;
    }

    // Crossing a wear threshold halves the stats, and a repair brings them back.
    auto blade = Blade(BlueprintQuality::Normal);
    ASSERT_TRUE(equipment->TryEquip(blade));
    blade->currentDurability = 1;
    // Durability is written directly here, and this call then recalculates the slot. Half of the
    // blade's 10 on top of the base 10 gives 15.
    equipment->RefreshSlotModifiers(HeroSlotType::RightHand);
    EXPECT_FLOAT_EQ(wolf->data.Attack(), 15);
    blade->currentDurability = 10;
    equipment->RefreshSlotModifiers(HeroSlotType::RightHand);
    EXPECT_FLOAT_EQ(wolf->data.Attack(), 20);
}

TEST_F(HeroInventoryTest, TwoWornItemsOfOneNameGiveOneSourceThatOutlastsEitherOfThem)
{
    const Ref<Character> wolf = Wearer();
    equipment->BindOwner(wolf);
    equipment->EnableSlot(HeroSlotType::RightHand2);
    auto plain = Blade(BlueprintQuality::Normal);
    auto fine = Blade(BlueprintQuality::Fine);
    ASSERT_TRUE(equipment->TryEquip(plain));
    ASSERT_TRUE(equipment->TryEquip(fine));
    // Both blades share the source name FixBlade, so the Fine one's 14 takes the place of the
    // Normal one's 10. Stacking would give 10 + 10 + 14 = 34.
    EXPECT_FLOAT_EQ(wolf->data.Attack(), 24) << "the second replaces the first; they do not stack";

    equipment->UnequipItem(HeroSlotType::RightHand2);
    EXPECT_FLOAT_EQ(wolf->data.Attack(), 20) << "the one still worn gives its stats again";
    ASSERT_TRUE(equipment->EquipItem(HeroSlotType::RightHand2, fine));
    equipment->UnequipItem(HeroSlotType::RightHand);
    EXPECT_FLOAT_EQ(wolf->data.Attack(), 24);

    // Breaking one leaves the other in force; once both are gone, nothing is left.
    ASSERT_TRUE(equipment->EquipItem(HeroSlotType::RightHand, plain));
    // The broken blade stays in its slot but must not hold the shared source, or the intact
    // blade's 10 would be lost. When the intact one comes off next, the broken one must not bring
    // its own stats back.
    fine->currentDurability = 0;
    equipment->RefreshSlotModifiers(HeroSlotType::RightHand2);
    EXPECT_FLOAT_EQ(wolf->data.Attack(), 20);
    equipment->UnequipItem(HeroSlotType::RightHand);
    EXPECT_FLOAT_EQ(wolf->data.Attack(), 10);
    equipment->UnequipItem(HeroSlotType::RightHand2);
    EXPECT_FLOAT_EQ(wolf->data.Attack(), 10);
    EXPECT_FALSE(wolf->data.Find(PropertyType::Attack)->Contains("FixBlade"));

    // The other one's stats come back, but not its backpack slots a second time.
    equipment->BindHero(Spawn("{}")->Add<Hero>());
    ASSERT_TRUE(equipment->TryEquip(Make("FixShield")));
    ASSERT_TRUE(equipment->TryEquip(Make("FixShield")));
    // Backpack slots add up per worn item, 3 + 3 = 6, while defence follows the
    // one-source-per-name rule and stays at 4 for one shield or two.
    EXPECT_EQ(equipment->bonusBackpackSlots(), 6);
    equipment->UnequipItem(HeroSlotType::RightHand);
    EXPECT_EQ(equipment->bonusBackpackSlots(), 3);
    EXPECT_FLOAT_EQ(wolf->data.Defense(), 4);
    // Clear must take back the wearer's stats as well as empty the slots.
    equipment->Clear();
    EXPECT_EQ(equipment->bonusBackpackSlots(), 0);
    EXPECT_FLOAT_EQ(wolf->data.Defense(), 0);
}

TEST_F(HeroInventoryTest, AnOwnerBoundLaterReceivesWhatIsWornAndALoadedEquipmentAppliesItself)
{
    ASSERT_TRUE(equipment->TryEquip(Blade(BlueprintQuality::Fine)));
    const Ref<Character> bare = Spawn("{}")->Add<Character>();
    // This Character was never given stats through Init. Binding it must be harmless, and the
    // blade must still reach the next owner in full.
    EXPECT_NO_THROW(equipment->BindOwner(bare)) << "a body without its stats yet receives nothing";

    const Ref<Character> wolf = Wearer();
    equipment->BindOwner(wolf);
    EXPECT_FLOAT_EQ(wolf->data.Attack(), 24);
    // Applying the blade a second time would give 10 + 14 + 14 = 38.
    equipment->BindOwner(wolf);
    EXPECT_FLOAT_EQ(wolf->data.Attack(), 24) << "binding again applies once";
    equipment->UnequipItem(HeroSlotType::RightHand);
    EXPECT_FLOAT_EQ(wolf->data.Attack(), 10);

    ASSERT_TRUE(equipment->TryEquip(Blade(BlueprintQuality::Normal)));
    InventoryData saved = equipment->Export();
    const Ref<Character> other = Wearer();
    auto loaded = std::make_shared<HeroInventory>("装备栏", 1e9f, 18);
    // The owner is bound before the import, so Import itself has to apply the loaded items; no
    // equip call follows that could do it.
    loaded->BindOwner(other);
    loaded->Import(&saved);
    EXPECT_FLOAT_EQ(other->data.Attack(), 20);
    loaded->UnequipItem(HeroSlotType::RightHand);
    EXPECT_FLOAT_EQ(other->data.Attack(), 10);
}

} // namespace
} // namespace ringpath::game
