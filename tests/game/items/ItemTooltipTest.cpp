/*
 * Drives the item tooltip on a real canvas: which text and colour each kind of item shows, how
 * modifier numbers enter the descriptions, and how the hover and pinned forms differ in buttons,
 * clicks and closing. Tests show an item beside a slot, let a frame pass and read the labels and
 * rectangles; clicks go through posted input events, so hit testing takes part. Items come partly
 * from the fixture and partly from the game's own content, so expected texts and numbers follow
 * that content.
 */
#include "game/items/screens/ItemTooltip.h"

#include "ItemFixture.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/base/BuildController.h"
#include "game/config/DataManager.h"
#include "game/config/LocalizationManager.h"
#include "game/config/MythicEffectManager.h"
#include "game/items/screens/TriStateToggle.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A tooltip on a canvas of the real content, beside a cell-sized slot.
class ItemTooltipTest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        // The managers load their data before the tooltip is created, and the tooltip needs the
        // canvas as its parent.
        DataManager::Init();
        LocalizationManager::Init();
        MythicEffectManager::Init();
        canvas = Spawn("{use: widgets/canvas}");
        slot = Spawn("{RectTransform: {size: 164}, Image: {}}", canvas)->Get<RectTransform>();
        tooltip = ItemTooltip::Create(canvas);
        ASSERT_TRUE(tooltip);
        Step();
    }

    void ShowItem(const std::shared_ptr<ItemInstance>& item)
    {
        tooltip->Show(item, slot);
        // A frame passes before labels and rectangles are read.
        Step();
    }

    std::shared_ptr<ItemInstance> Stick(float durability)
    {
        auto stick = Make("木棍");
        stick->currentDurability = durability;
        return stick;
    }

    static Vector2 Centre(Ref<Node> node) { return node->Get<RectTransform>()->ScreenRect().Center(); }

    // A hidden label may still hold the text of the item before, so an inactive one counts as
    // empty.
    static std::string Text(const OptionalRef<Label>& label)
    {
        return label->GetNode()->IsActive() ? label->GetText() : "";
    }

    // The move is posted first so that the press lands on the given point. Press and release fall
    // into separate frames, as a real click would.
    void PressAt(Vector2 position)
    {
        Input::Post(raw::PointerMove{position});
        Input::Post(raw::ButtonChange{PointerButton::Primary, true});
        Step();
        Input::Post(raw::ButtonChange{PointerButton::Primary, false});
        Step();
    }

    Ref<Node> canvas;
    Ref<RectTransform> slot;
    Ref<ItemTooltip> tooltip;
};

TEST_F(ItemTooltipTest, TheNameLineCarriesCountAndWeightOrWear)
{
    struct Case {
        std::shared_ptr<ItemInstance> item;
        const char* name;
    };
    // Three pieces of 0.80 kg show their count and 2.40 kg, while a single piece drops the count.
    // The coin definition has no weight, so only the name remains. Items that wear show durability
    // in place of weight, with the number coloured by state: yellow at 12 of 30, white when full.
    const Case cases[] = {
        {Make("熟鹿肉", 3), "熟鹿肉（3个 2.40kg）"},
        {Make("熟鹿肉", 1), "熟鹿肉（0.80kg）"},
        {Make("钱币", 1), "钱币"},
        {Stick(12), "木棍（<color=yellow>12</color>/30）"},
        {Stick(30), "木棍（<color=white>30</color>/30）"},
    };
    for (const Case& each : cases) {
        ShowItem(each.item);
        EXPECT_EQ(tooltip->itemNameText->GetText(), each.name);
        EXPECT_EQ(Text(tooltip->displayText), "") << "a Normal item shows no quality";
    }
    // Taken while a Normal item is on show and compared again after the Epic one, so a border that
    // kept the old quality colour would be noticed.
    const Color plain = tooltip->qualityFrame->GetColor();
    ShowItem(Make("木棍", 1, BlueprintQuality::Epic));
    EXPECT_EQ(Text(tooltip->displayText), "史诗");
    EXPECT_EQ(tooltip->qualityFrame->GetColor(), BlueprintQualityHelper::GetQualityColor(BlueprintQuality::Epic));
    ShowItem(Make("木棍"));
    EXPECT_EQ(tooltip->qualityFrame->GetColor(), plain) << "a Normal item keeps the plain border";
}

TEST_F(ItemTooltipTest, TheSecondTextWarnsOfWearAndNamesHandsAndGems)
{
    // At 12 of 30 there is no warning yet, only the hand. At 5 of 30, about 17 percent, the
    // damaged text appears, and at 0 the broken one takes its place.
    ShowItem(Stick(12));
    EXPECT_EQ(Text(tooltip->describe2Text), "总比空着爪子强。\n<color=#555555>（左手）</color>");
    ShowItem(Stick(5));
    EXPECT_THAT(Text(tooltip->describe2Text), HasSubstr("\n<color=#FF8844>武器已破败不堪，效果减半</color>"));
    ShowItem(Stick(0));
    EXPECT_THAT(Text(tooltip->describe2Text), HasSubstr("\n<color=#FF4444>武器已破损，效果失效</color>"));
    // The gem remark goes below the second text; the item's description stays in a label of its
    // own.
    ShowItem(Make("琥珀"));
    EXPECT_EQ(Text(tooltip->describe2Text), "商人很喜欢。\n<color=#FFD700>（宝石，能卖个好价钱）</color>");
    EXPECT_EQ(Text(tooltip->describeText), "松脂凝成的石头，里面封着一只小虫。");
}

TEST_F(ItemTooltipTest, ABlueprintWarnsUntilTheResearchBenchStands)
{
    // The same item is shown in three situations: no BuildController in the scene, a controller
    // without the bench, and the bench built. A missing controller has to count as not unlocked.
    constexpr const char* note = "<color=red>（还未解锁研究台建造，暂时无法使用）</color>";
    ShowItem(Make("FixPlan图纸"));
    EXPECT_THAT(Text(tooltip->describe2Text), HasSubstr(note)) << "away from the base";

    const Ref<BuildController> builds = Spawn("{BuildController: {}}")->Get<BuildController>();
    ShowItem(Make("FixPlan图纸"));
    EXPECT_THAT(Text(tooltip->describe2Text), HasSubstr(note)) << "in the base, before the bench is built";

    ASSERT_TRUE(builds->CreateBuild("研究台", -1, 1));
    // Shown anew, because the test expects the note to be decided when the tooltip is filled.
    ShowItem(Make("FixPlan图纸"));
    EXPECT_THAT(Text(tooltip->describe2Text), Not(HasSubstr(note)));
}

TEST_F(ItemTooltipTest, DescriptionsTakeTheModifiersNumbersInOrder)
{
    EXPECT_THAT(ItemTooltip::GetModifierValues(*Make("肉干"), false), ElementsAre(4, 3, 2, 3));
    // The flag changes what is collected: the same Fine stick gives 5 with it and 3 without. An
    // item without modifiers gives an empty list.
    EXPECT_THAT(ItemTooltip::GetModifierValues(*Make("木棍", 1, BlueprintQuality::Fine), true), ElementsAre(5));
    EXPECT_THAT(ItemTooltip::GetModifierValues(*Make("木棍", 1, BlueprintQuality::Fine), false), ElementsAre(3));
    EXPECT_TRUE(ItemTooltip::GetModifierValues(*Make("石头"), true).empty());

    struct Case {
        const char* pattern;
        std::vector<float> values;
        const char* shown;
    };
    // Numbers show at most one decimal and lose a trailing zero: 11.9999995 becomes 12 and 0.25
    // becomes 0.3. If the pattern asks for more values than there are, it is left whole; four
    // placeholders with three values are not filled in part.
    for (const auto& [pattern, values, shown] : {
             Case{"攻击+{0}，暴击+{1}，{2}回合", {5, 0.3f, 3}, "攻击+5，暴击+0.3，3回合"},
             Case{"{0}", {11.9999995f}, "12"},
             Case{"{0}/{1}/{2}/{3}", {1, 2, 3}, "{0}/{1}/{2}/{3}"},
             Case{"{0}", {}, "{0}"},
             Case{"{0}", {0.25f}, "0.3"},
         })
        EXPECT_EQ(ItemTooltip::FormatWithValues(pattern, values), shown) << pattern;

    ShowItem(Make("肉干"));
    // Placeholders pick values by position, so a description need not use them all: the list is 4,
    // 3, 2, 3 and the text shows 4, 2 and 3.
    EXPECT_EQ(Text(tooltip->describeText), "每回合恢复 4 点生命，攻击 +2，持续 3 回合");
}

TEST_F(ItemTooltipTest, MythicAndEnchantmentLinesShareFourLines)
{
    ShowItem(Make("木棍", 1, BlueprintQuality::Legendary));
    // Holds addresses of the label references, so the same list serves again after the tooltip is
    // filled with the next item.
    const std::vector<const OptionalRef<Label>*> lines{&tooltip->describe3Text, &tooltip->describe4Text,
                                                       &tooltip->describe5Text, &tooltip->describe6Text};
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(Text(*lines[i]), HasSubstr("<color=#555555>附魔·")) << i;
    // Three empty slots take three lines in grey, and without a mythic effect the fourth stays
    // hidden.
    EXPECT_EQ(Text(*lines[3]), "");

    const auto mythic = Make("木棍", 1, BlueprintQuality::Mythic);
    // Make leaves the effect undrawn, so it is drawn here. The effect takes the first line and
    // pushes the three slots down by one, which fills all four.
    mythic->InitializeMythicEffect();
    ASSERT_TRUE(mythic->HasMythicEffect());
    ShowItem(mythic);
    EXPECT_THAT(Text(*lines[0]), HasSubstr("<color=#BC120E>神话·"));
    for (int i = 1; i < 4; ++i)
        EXPECT_THAT(Text(*lines[i]), HasSubstr("附魔·")) << i;
}

TEST_F(ItemTooltipTest, APinnedTooltipOffersItsActionsAndAHoverOneNone)
{
    std::vector<std::string> ran;
    // After the source type come two pairs of label and action. Both actions write to ran, so the
    // test can see which one a click reaches.
    tooltip->ShowPinned(Make("熟鹿肉", 2), slot, nullptr, ItemSourceType::BoxInventory, "出售(8)",
                        Action::Unowned([&] { ran.push_back("sell"); }), "拾取",
                        Action::Unowned([&] { ran.push_back("take"); }));
    Step();
    EXPECT_TRUE(tooltip->IsPinned());
    EXPECT_TRUE(tooltip->canvasGroup->BlocksPointer());
    const Ref<Button> take = tooltip->GetActionButtonByLabel("拾取");
    ASSERT_TRUE(take);
    // ActionButton stands for the first pair; a label that was not offered finds no button.
    EXPECT_EQ(tooltip->ActionButton(), tooltip->GetActionButtonByLabel("出售(8)"));
    EXPECT_FALSE(tooltip->GetActionButtonByLabel("丢弃"));
    PointerDispatcher::Click(take->GetNode());
    EXPECT_THAT(ran, ElementsAre("take"));
    EXPECT_FALSE(tooltip->GetNode()->IsActive()) << "a click hides the tooltip before its action";

    // The second pair has an action but an empty label, and the label alone decides whether a
    // button appears.
    tooltip->ShowPinned(Make("熟鹿肉"), slot, nullptr, ItemSourceType::Equipment, "卸下",
                        Action::Unowned([&] { ran.push_back("off"); }), "",
                        Action::Unowned([&] { ran.push_back("x"); }));
    Step();
    EXPECT_TRUE(tooltip->GetActionButtonByLabel("卸下"));
    int shown = 0;
    // Counts active children only, since the container may also hold buttons that are not in use.
    for (const Ref<Node>& child : tooltip->actionButtonContainer->Children())
        shown += child->IsActive();
    EXPECT_EQ(shown, 1) << "a pair without a label is left out";

    // The tooltip object is reused, so showing it as a hover one has to undo the pinned state: it
    // lets the pointer through again, and the old button can no longer be found.
    ShowItem(Make("熟鹿肉"));
    EXPECT_FALSE(tooltip->IsPinned());
    EXPECT_FALSE(tooltip->canvasGroup->BlocksPointer());
    EXPECT_FALSE(tooltip->GetActionButtonByLabel("卸下"));
}

TEST_F(ItemTooltipTest, APressOnEmptySpaceHidesAPinnedTooltipOnly)
{
    ShowItem(Make("熟鹿肉"));
    // A point near the screen's corner, away from slot and tooltip.
    PressAt({20, 20});
    EXPECT_TRUE(tooltip->GetNode()->IsActive()) << "a hover tooltip ignores clicks";

    tooltip->ShowPinned(Make("熟鹿肉"), slot, nullptr, ItemSourceType::Backpack, "出售(4)", Action::Unowned([] {}), "",
                        nullptr);
    Step();
    const Rect own = tooltip->tooltipRect->ScreenRect();
    // Screen y grows upwards, so this lies 30 units below the tooltip's top edge and inside it.
    PressAt({own.Center().x, own.Max().y - 30});
    EXPECT_TRUE(tooltip->GetNode()->IsActive()) << "a press on the tooltip itself keeps it";
    PressAt({20, 20});
    EXPECT_FALSE(tooltip->GetNode()->IsActive());

    // Under a panel that catches clicks, as the inventory screen does: only a button or an item cell keeps it.
    const Ref<Node> panel = Spawn("{RectTransform: {anchor: fill}, Image: {}, TriStateToggle: {}}", canvas);
    // Moves the panel to the front of the child list, ahead of slot and tooltip, so it does not
    // cover them.
    panel->SetSiblingIndex(0);
    const Ref<Node> button = Spawn(
        "{RectTransform: {anchor: top-left, pivot: [0, 1], pos: [10, -10], size: 100}, Image: {}, Button: {}}", panel);
    // The first press hits the button and keeps the tooltip. The second hits only the panel, which
    // does catch the click but still counts as empty space. The tooltip is shown again in each
    // round because a press may have hidden it.
    for (const auto& [at, kept] : {std::pair{Centre(button), true}, {Vector2{300, 20}, false}}) {
        tooltip->ShowPinned(Make("熟鹿肉"), slot, nullptr, ItemSourceType::Backpack, "出售(4)", Action::Unowned([] {}),
                            "", nullptr);
        Step();
        PressAt(at);
        EXPECT_EQ(tooltip->GetNode()->IsActive(), kept) << at.x << "," << at.y;
    }

    tooltip->Show(Make("熟鹿肉"), slot);
    Step();
    // Switching the cell off gives the tooltip no event of its own to react to here; the following
    // frame must be enough to hide it.
    slot->GetNode()->SetActive(false);
    Step();
    EXPECT_FALSE(tooltip->GetNode()->IsActive()) << "its cell went away";
}

TEST_F(ItemTooltipTest, ItStaysOnScreenBesideItsSlot)
{
    const Rect screen = canvas->Get<RectTransform>()->ScreenRect();
    struct Case {
        Vector2 slotCentre;
        bool above;
    };
    // Below the slot is the normal place. Only the slot 100 units above the lower edge leaves too
    // little room there, so the tooltip moves above it. The last two cases put the slot 40 units
    // from a side edge, where a centred tooltip would need shifting inwards.
    for (const auto& [centre, above] :
         {Case{{screen.Center().x, screen.Max().y - 200}, false}, Case{{screen.Center().x, screen.y + 100}, true},
          Case{{screen.Max().x - 40, screen.Center().y}, false}, Case{{screen.x + 40, screen.Center().y}, false}}) {
        slot->GetNode()->SetPosition(Vector3(centre, 0));
        ShowItem(Make("熟鹿肉"));
        const Rect box = tooltip->tooltipRect->ScreenRect();
        const Rect cell = slot->ScreenRect();
        if (above)
            EXPECT_GE(box.y, cell.Max().y) << centre.y;
        else
            EXPECT_LE(box.Max().y, cell.y + 0.5f) << centre.y;
        EXPECT_GE(box.x, screen.x) << centre.x;
        EXPECT_LE(box.Max().x, screen.Max().x) << centre.x;
    }
}

} // namespace
} // namespace ringpath::game
