/*
 * Drives the enchanting screen through its own click handlers and reads the results from its
 * labels, its buttons and the sword's enchantment data. The fixture opens the screen for the hero
 * in the scene; a test then puts currency and stones into the backpack and calls Repick so that
 * the screen shows them. From there the path is an item, an element, then the enchant button, with
 * the reforge behind a confirmation screen. One test without the fixture checks how item
 * descriptions write numbers.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/base/screens/enchant/EnchantBenchCanvas.h"
#include "game/base/screens/enchant/EnchantElementButton.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDescription.h"
#include "game/items/ItemFixture.h"
#include "game/presentation/screens/ConfirmCanvas.h"

namespace ringpath::game {
namespace {

/// The real enchanting screen over the scene's hero, who carries a legendary sword whose slots are attack, crit
/// chance and health.
class EnchantBenchTest : public ItemFixture {
protected:
    void SetUp() override
    {
        Define("资源", "金元素石", "stackable: true, maxStack: 0");
        Define("资源", "木元素石", "stackable: true, maxStack: 0");
        ItemFixture::SetUp();
        Spawn("{name: Bodies, BodyController: {}}");
        hero = Spawn("{name: Player, PlayerController: {}}")->Get<PlayerController>()->hero;
        // Starts the backpack empty, so the coin and stone counts in the tests come only from
        // Hold.
        hero->backpack->Clear();
        sword = Make("FixSword", 1, BlueprintQuality::Legendary);
        // The slot that an enchant hits depends on the item's seed, so a fixed one keeps the
        // reforge test repeatable.
        sword->itemSeed = 12345;
        // Metal covers attack and crit chance, wood covers health. Several tests rely on this
        // split and on the order, since they address the slots by index.
        sword->enchantment->slots = {{.propertyType = EnchantPropertyType::Attack},
                                     {.propertyType = EnchantPropertyType::Crit},
                                     {.propertyType = EnchantPropertyType::MaxHealth}};
        hero->backpack->AddItem(sword);
        EnchantBenchCanvas::OpenForSceneHero();
        Step(2);
        // The screen is looked up only after two steps, which give it time to load.
        bench = BaseCanvas::Loaded<EnchantBenchCanvas>();
        ASSERT_TRUE(bench);
    }

    void Hold(std::string_view name, int amount) { hero->backpack->AddItem(Make(name, amount)); }
    /// Whatever the screen showed is shown anew, as after a tap.
    void Repick()
    {
        bench->Show(hero);
        bench->OnItemClicked(sword);
    }
    Ref<EnchantElementButton> Button(ElementType element) const
    {
        // Uses the enum's value as the index, so the screen's buttons have to stand in the order
        // of ElementType.
        return bench->ElementButtons()[static_cast<std::size_t>(element)];
    }
    static std::string Text(const OptionalRef<Label>& label) { return label->GetText(); }

    Ref<Hero> hero;
    std::shared_ptr<ItemInstance> sword;
    Ref<EnchantBenchCanvas> bench;
};

TEST_F(EnchantBenchTest, AFreshLegendaryShowsTwelveEnchantsLeftItsCostAndThreeEmptySlots)
{
    Hold("钱币", 4000);
    Repick();
    // The total is capped at 12 although three slots of 6 would hold 18, so a sword can run out of
    // enchants before its slots are full.
    EXPECT_EQ(Text(bench->remainCountText), "12/12");
    EXPECT_EQ(Text(bench->costText), "5,000");
    EXPECT_EQ(bench->costText->GetColor(), Color(1, 0, 0, 1)) << "red while the coins fall short";
    EXPECT_EQ(Text(bench->enchantSlot1Text), "<color=#555555>附魔·攻击 (0/6)</color>");
    EXPECT_EQ(Text(bench->enchantSlot3Text), "<color=#555555>附魔·生命 (0/6)</color>");
    // With no enchant on the sword there is nothing to reforge, and the panel stays hidden until
    // the first one.
    EXPECT_FALSE(bench->reforgePanel->IsActive());
    EXPECT_EQ(Text(bench->currentMoneyText), "4,000");

    const auto epic = Make("FixSword", 1, BlueprintQuality::Epic);
    hero->backpack->AddItem(epic);
    bench->OnItemClicked(epic);
    EXPECT_EQ(bench->SelectedItem(), sword) << "a lesser piece leaves the pick as it was";
}

TEST_F(EnchantBenchTest, AnElementWithoutStonesIsNotChosenAndOneWithoutSlotsCannotEnchant)
{
    Hold("钱币", 50000);
    Hold("木元素石", 1);
    Repick();
    // Without a metal stone the click is ignored and no element becomes chosen.
    bench->OnElementSelected(ElementType::Metal);
    EXPECT_FALSE(bench->SelectedElement());
    EXPECT_EQ(Text(Button(ElementType::Metal)->countText), "0");

    // Wood owns health, which the sword has: the hint names it and the button works.
    bench->OnElementSelected(ElementType::Wood);
    EXPECT_EQ(Text(bench->enchantHintText), "<color=#00FF00>使用木元素附魔 [生命]</color>");
    EXPECT_TRUE(bench->enchantButton->IsInteractable());
    EXPECT_TRUE(Button(ElementType::Wood)->IsSelected());

    bench->OnEnchantButtonClick();
    // Health is the only slot here that wood reaches, so the result is certain whatever the seed.
    EXPECT_EQ(sword->enchantment->slots[2].enchantCount, 1);
    EXPECT_EQ(Text(bench->enchantSlot3Text), "<color=#823F10>附魔·生命 +3</color> (1/6)");
    EXPECT_EQ(Text(bench->remainCountText), "11/12");
    // One enchant costs the 5,000 shown on the screen: 50,000 - 5,000 = 45,000. The coins would
    // pay for more, so it is the missing stone that disables the button below.
    EXPECT_EQ(hero->backpack->CountItem(Def("钱币")), 45000);
    EXPECT_TRUE(bench->reforgePanel->IsActive());
    EXPECT_FALSE(bench->enchantButton->IsInteractable()) << "the one wood stone is spent";
}

TEST_F(EnchantBenchTest, TheHintIsRedWhenTheElementReachesNoSlot)
{
    Define("资源", "水元素石", "stackable: true, maxStack: 0");
    Hold("钱币", 50000);
    Hold("金元素石", 1);
    Repick();
    // Fills the slots directly and leaves totalEnchantCount untouched, so the refusal comes from
    // the slots and not from the overall limit. It has to happen before the element is selected,
    // because that is when the hint is worked out.
    for (EnchantSlot& slot : sword->enchantment->slots)
        slot.enchantCount = EnchantSlot::MaxEnchants;
    bench->OnElementSelected(ElementType::Metal);
    // The sword does have attack and crit slots, but full ones count as missing, hence the wording
    // of the hint.
    EXPECT_EQ(Text(bench->enchantHintText), "<color=#FF0000>装备没有 [攻击、暴击率、穿甲、雷伤] 槽位</color>");
    EXPECT_FALSE(bench->enchantButton->IsInteractable());
}

TEST_F(EnchantBenchTest, PickingAnotherPieceOrTabLetsTheElementButtonsGoDark)
{
    Hold("钱币", 50000);
    Hold("金元素石", 2);
    Repick();
    bench->OnElementSelected(ElementType::Metal);
    ASSERT_TRUE(Button(ElementType::Metal)->IsSelected());
    // Clicking the piece that is already picked does not unpick it, but it does drop the chosen
    // element, as a different piece would.
    bench->OnItemClicked(sword);
    EXPECT_FALSE(bench->SelectedElement());
    EXPECT_FALSE(Button(ElementType::Metal)->IsSelected());

    bench->OnElementSelected(ElementType::Metal);
    // Selects metal again first, so that the tab change has something to clear. Both the button's
    // state and its light node have to follow.
    bench->SwitchTab(2);
    EXPECT_FALSE(Button(ElementType::Metal)->IsSelected());
    EXPECT_FALSE(Button(ElementType::Metal)->light->IsActive());
}

TEST(EnchantDescriptionTest, WholeNumbersStayWholeAndTheRestKeepsOneDecimal)
{
    struct Case {
        float value;
        const char* text;
    };
    // Wholeness is judged on the value itself and not on the rounded text: 2.96 rounds to 3.0 and
    // keeps its decimal, while 3 is written without one. The float literal 4.0000001f is exactly
    // 4, because floats near 4 lie further apart than that.
    for (const Case& each : {Case{3, "3"},
                             {-2, "-2"},
                             {4.0000001f, "4"},
                             {2.5f, "2.5"},
                             {0.333f, "0.3"},
                             {2.96f, "3.0"},
                             {12.04f, "12.0"}})
        EXPECT_EQ(ItemDescription::WholeOrOneDecimal(each.value), each.text) << each.value;
    // Each placeholder takes the value at its index and passes it through the given formatter, so
    // 12 stays whole and 1.26 becomes 1.3 in the same text.
    EXPECT_EQ(
        ItemDescription::FormatWithValues("攻击 +{0}，暴击 {1}%", {12, 1.26f}, &ItemDescription::WholeOrOneDecimal),
        "攻击 +12，暴击 1.3%");
}

TEST_F(EnchantBenchTest, AReforgeAsksFirstAndThenClearsThePoints)
{
    Hold("钱币", 50000);
    Hold("金元素石", 1);
    Hold("银币", 60);
    Repick();
    bench->OnElementSelected(ElementType::Metal);
    bench->OnEnchantButtonClick();
    ASSERT_EQ(sword->enchantment->totalEnchantCount, 1);
    // Metal could have gone to attack or to crit chance; the seed decides between them.
    EXPECT_EQ(sword->enchantment->slots[0].enchantCount, 1) << "seed 12345 with no enchants yet picks the first";

    // The click only opens the confirmation. The steps give that screen time to load, and they
    // also show that waiting alone changes nothing.
    bench->OnReforgeButtonClick();
    Step(30);
    EXPECT_EQ(sword->enchantment->totalEnchantCount, 1) << "nothing happens before the confirmation";
    const Ref<ConfirmCanvas> confirm = BaseCanvas::Loaded<ConfirmCanvas>();
    ASSERT_TRUE(confirm);
    // Confirming runs the reforge at once: the points are gone and 50 of the 60 silver coins are
    // spent before another step is taken.
    confirm->OnConfirmClick();
    EXPECT_EQ(sword->enchantment->totalEnchantCount, 0);
    EXPECT_EQ(hero->backpack->CountItem(Def("银币")), 10);
    EXPECT_EQ(Text(bench->enchantSlot1Text), "<color=#555555>附魔·攻击 (0/6)</color>");
    // Neither condition for another reforge is left: the sword has no enchants and 10 silver coins
    // do not cover the price of 50.
    EXPECT_FALSE(bench->reforgeButton->IsInteractable());
}

} // namespace
} // namespace ringpath::game
