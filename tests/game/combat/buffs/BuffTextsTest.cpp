/*
 * Checks the texts that describe buffs on screen: short labels, localised names, texts floating
 * over bodies, and the tooltip of a tapped row. The label tests call static helpers, whereas the
 * others load real UI or post input events and step frames before they look at the result. Name
 * lookups go through `LocalizationManager`, so its table has to be loaded before they are
 * compared. Tooltip tests place a row with `RowAt`, show the tooltip for it, and compare world
 * corners.
 */
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/buffs/BuffDisplayHelper.h"
#include "game/combat/buffs/BuffFixture.h"
#include "game/combat/screens/BuffTextManager.h"
#include "game/combat/screens/BuffTooltip.h"
#include "game/config/LocalizationManager.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

class BuffTextsTest : public BuffFixture {
protected:
    /// The texts floating over bodies now, with their colours.
    static std::vector<std::pair<std::string, Color>> Floating(const Ref<BuffTextManager>& manager)
    {
        std::vector<std::pair<std::string, Color>> shown;
        // Relies on texts returned to the pool no longer being found under the manager; the float
        // test uses an empty result as its sign that all have gone back.
        for (const Ref<Label>& label : manager->GetNode()->GetAllInChildren<Label>())
            shown.emplace_back(label->GetText(), label->GetColor());
        return shown;
    }

    /// A screen canvas with one row at a place given in layout units from its bottom left corner.
    Ref<RectTransform> RowAt(Vector2 position)
    {
        // Anchor and pivot both sit at the bottom left, so the position given is the row's own
        // lower left corner.
        const Ref<Node> canvas = Spawn(R"(
use: widgets/canvas
children:
  - name: Row
    RectTransform: {anchor: bottom-left, pivot: [0, 0], size: [200, 60]}
)");
        const Ref<RectTransform> row = canvas->Find("Row")->Get<RectTransform>();
        row->SetAnchoredPosition(position);
        // Lets a frame pass so that the row's corners are up to date when a test reads them.
        Step();
        return row;
    }
};

TEST_F(BuffTextsTest, ShortLabelsOfKindsDescriptionsShieldsAndBows)
{
    EXPECT_EQ(BuffDisplayHelper::GetShortName(BuffID::亡灵刺骨), "穿透");
    EXPECT_EQ(BuffDisplayHelper::GetShortName(BuffID::护甲穿透), "穿甲");
    EXPECT_EQ(BuffDisplayHelper::GetShortName(BuffID::食物增益), "食物");
    EXPECT_EQ(BuffDisplayHelper::GetShortName(BuffID::雷电), "雷电");
    EXPECT_EQ(BuffDisplayHelper::GetShortName(BuffID::none), "none");

    struct Case {
        std::string_view description, label;
    };
    // The label is the text before the opening bracket, without surrounding spaces. If nothing
    // stands before the bracket the whole text is kept, and an empty description gets a
    // placeholder.
    for (const auto [description, label] : {Case{"护甲穿透+20% (3回合)", "护甲穿透+20%"},
                                            {"毒(3)", "毒"},
                                            {"(3)", "(3)"},
                                            {"", "未知"},
                                            {" 开头空格(2)", "开头空格"},
                                            {"铁壁", "铁壁"}})
        EXPECT_EQ(BuffDisplayHelper::ExtractShortName(description), label) << description;

    // A count of 0 leaves the brackets out.
    EXPECT_EQ(BuffDisplayHelper::FormatSimple("点燃", 0), "点燃");
    EXPECT_EQ(BuffDisplayHelper::FormatSimple("点燃", 3), "点燃 (3)");
    EXPECT_EQ(BuffDisplayHelper::FormatShield(12.4f), "护盾 (12)");
    EXPECT_EQ(BuffDisplayHelper::FormatBow(3, 10, true), "弓 (3)");
    // Without arrows the countdown of 3 is not shown at all.
    EXPECT_EQ(BuffDisplayHelper::FormatBow(3, 10, false), "弓 (无箭)");
    EXPECT_EQ(BuffDisplayHelper::GetBowDetail(3, 10, false, 8), "无箭矢，无法射击");
    EXPECT_EQ(BuffDisplayHelper::GetBowDetail(6, 12.4f, true, 8), "每8次行动自动射箭\n造成 12 点伤害\n剩余 6 次行动")
        << "the bow's own interval, not a fixed 5";
}

TEST_F(BuffTextsTest, DisplayNamesComeFromTheUiTableAndFallBackToTheKind)
{
    // This table must be in place before `Init` reads it. Having only one of the two kinds asked
    // for, it covers both the hit and the fallback.
    AddContent("LocalizationCSV/UI.csv", "key,zh,en\nbuff_中毒,中毒,Poison\n");
    LocalizationManager::Init();
    LocalizationManager::SetLanguage(Language::en);
    EXPECT_EQ(BuffTextManager::GetBuffDisplayName(BuffID::中毒), "Poison");
    EXPECT_EQ(BuffTextManager::GetBuffDisplayName(BuffID::点燃), "点燃");
}

TEST_F(BuffTextsTest, EveryKindHasItsDisplayName)
{
    LocalizationManager::Init();
    // English is needed here: the fallback is the kind's own Chinese name, which a Chinese entry
    // could equal without being missing.
    LocalizationManager::SetLanguage(Language::en);
    // A newly added kind without an entry in the UI table fails here.
    for (const BuffID id : EnumValues<BuffID>())
        if (id != BuffID::none)
            EXPECT_NE(BuffTextManager::GetBuffDisplayName(id), EnumName(id)) << EnumName(id);
}

TEST_F(BuffTextsTest, AddedAndRemovedBuffsFloatTheirNamesInTheirColours)
{
    LocalizationManager::Init();
    // Made before any buff is applied, since it is the manager that puts up the texts.
    const Ref<BuffTextManager> manager = Instantiate(Resources::Load<BuffTextManager>("UI/BuffTextManager"));
    ASSERT_EQ(BuffTextManager::Instance(), manager);
    const Ref<Body> hero = Make("岩牙");

    hero->AddBuff(nullptr, BuffID::中毒, 0, 0, 3);
    hero->AddBuff(nullptr, BuffID::加速, 2, 3, 0);
    // Applied without a message, so only three texts are expected from the four calls.
    hero->AddBuff(nullptr, BuffID::鹿灵轻盈, 0, 3, 0, nullptr, /*showMsg=*/false);
    hero->RemoveBuff(BuffID::加速);
    const Color red{1, 0.3f, 0.3f, 1}, white{1, 1, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    // A level of 0 adds no suffix, while level 2 adds "+2". A removal adds the arrow and turns
    // grey whatever the buff's own colour.
    EXPECT_THAT(Floating(manager), ElementsAre(std::pair{std::string("中毒"), red}, std::pair{"加速 +2", white},
                                               std::pair{"加速 ↓", grey}));
    EXPECT_EQ(BuffTextManager::GetBuffColor(BuffID::食物增益, true), (Color{0.3f, 1, 0.3f, 1}));

    const Ref<Node> first = manager->GetNode()->GetAllInChildren<Label>()[0]->GetNode();
    const float start = first->LocalPosition().y;
    StepSeconds(0.5f);
    // At a steady pace the text would have risen by just 25 at this point, so the strict
    // comparison tells easing from linear motion.
    EXPECT_GT(first->LocalPosition().y, start + 25) << "eased out: more than half the rise in half the time";
    // Together with the half second above this makes 1.1 seconds, past the one second a text
    // lives.
    StepSeconds(0.6f);
    EXPECT_THAT(Floating(manager), ElementsAre()) << "every text is back in the pool";
    manager->GetNode()->DestroyNow();
    EXPECT_FALSE(BuffTextManager::Instance());
}

TEST_F(BuffTextsTest, TheTooltipShowsTheBuffAndItsRounds)
{
    const Ref<RectTransform> row = RowAt({440, 1200});
    const Ref<BuffTooltip> tooltip = BuffTooltip::Instance();
    ASSERT_TRUE(tooltip);
    EXPECT_EQ(tooltip->GetNode()->Name(), "BuffTooltip");
    EXPECT_FALSE(tooltip->GetNode()->IsActiveSelf()) << "hidden until a row is tapped";

    tooltip->Show("点燃", "点燃 4点/回合 (3回合)", 3, row);
    EXPECT_EQ(tooltip->titleText->GetText(), "点燃");
    EXPECT_EQ(tooltip->descriptionText->GetText(), "点燃 4点/回合 (3回合)");
    EXPECT_EQ(tooltip->durationText->GetText(), "剩余回合: 3");
    EXPECT_FLOAT_EQ(tooltip->canvasGroup->Alpha(), 1);
    // Zero rounds means a buff without an end, so the text says permanent instead of showing 0.
    tooltip->Show("超重", "超重", 0, row);
    EXPECT_EQ(tooltip->durationText->GetText(), "持续时间: 永久");
    // The placement is read only after two frames, once the panel has been laid out.
    Step(2);

    const auto corners = row->WorldCorners();
    const auto panel = tooltip->tooltipRect->WorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right, so half their sum is the middle.
    EXPECT_NEAR((panel[0].x + panel[2].x) / 2, (corners[0].x + corners[2].x) / 2, 0.5f) << "centred under the row";
    // Corner 1 is the panel's upper left, so its top edge lies under the row's bottom edge.
    EXPECT_LT(panel[1].y, corners[0].y) << "below the row";
}

TEST_F(BuffTextsTest, TheTooltipStaysInsideTheCanvas)
{
    // Near two edges at once: there is no room for the panel below the row, nor for centring it on
    // the row's middle at x = 100.
    const Ref<RectTransform> row = RowAt({0, 20});
    const Ref<BuffTooltip> tooltip = BuffTooltip::Instance();
    tooltip->Show("流血", "流血 6/回合 (2回合)", 2, row);
    StepSeconds(0.3f);

    // Converts layout units to screen pixels. The layout is 1920 units high, so on a screen 960
    // pixels high one unit is half a pixel.
    const float units = static_cast<float>(Screen::Height()) / 1920;
    const auto corners = row->WorldCorners();
    const auto panel = tooltip->tooltipRect->WorldCorners();
    EXPECT_NEAR(panel[0].y, corners[1].y + BuffTooltip::RowGap * units, 0.5f) << "above a row near the bottom";
    EXPECT_NEAR(panel[0].x, BuffTooltip::SideRoom * units, 0.5f) << "pushed right near the left edge";
}

TEST_F(BuffTextsTest, AClickOutsideTheTooltipOrOnItClosesIt)
{
    const Ref<RectTransform> row = RowAt({440, 1200});
    const Ref<BuffTooltip> tooltip = BuffTooltip::Instance();
    const auto open = [&] {
        tooltip->Show("点燃", "点燃 4点/回合 (3回合)", 3, row);
        Step(2);
    };
    // Each event gets frames to be handled before the next one, so a press and its release are
    // seen as separate steps.
    const auto post = [&](InputEvent event) {
        Input::Post(std::move(event));
        Step(2);
    };
    const Vector2 inside = tooltip->tooltipRect->ScreenRect().Center();

    open();
    post(raw::PointerMove{inside});
    post(raw::ButtonChange{PointerButton::Secondary, true});
    EXPECT_TRUE(tooltip->GetNode()->IsActiveSelf()) << "a press inside leaves it open";
    post(raw::ButtonChange{PointerButton::Secondary, false});
    // Inside the panel it is the release that closes, whereas a press outside closes at once. The
    // two halves use different buttons, so neither depends on the primary one.
    EXPECT_FALSE(tooltip->GetNode()->IsActiveSelf()) << "a click on the panel closes it";

    open();
    post(raw::PointerMove{{2, 2}});
    post(raw::ButtonChange{PointerButton::Primary, true});
    EXPECT_FALSE(tooltip->GetNode()->IsActiveSelf()) << "a press outside closes it";
    EXPECT_FLOAT_EQ(tooltip->canvasGroup->Alpha(), 0);
    // A hidden tooltip must stop catching the pointer, or it would swallow clicks meant for what
    // lies beneath it.
    EXPECT_FALSE(tooltip->canvasGroup->BlocksPointer());
    // Releases the button so that the test does not end with it held down.
    post(raw::ButtonChange{PointerButton::Primary, false});
}

} // namespace
} // namespace ringpath::game
