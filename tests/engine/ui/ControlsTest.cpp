/*
 * Drives buttons, toggles and sliders with pointer input on a 400 x 400 canvas and checks their
 * events, tints and looks. Each test spawns a small YAML tree, finds its controls by path, adds
 * listeners that record what they hear, and then taps or drags at screen points. A node without a
 * position of its own sits in the middle, so (200, 200) hits it. Tally stands in for game code
 * that a template calls by name.
 */
#include "PointerFixture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace ringpath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What a template binds its controls to.
class Tally : public Component {
public:
    int count = 0;
    void 加一() { ++count; }

    // Listing the method here goes with the templates below calling it as Tally.加一.
    RINGPATH_FIELDS(Tally, Component, 加一)
};
RINGPATH_REGISTER(Tally)

class ControlsTest : public PointerFixture {};

TEST_F(ControlsTest, AButtonCallsWhatItsTemplateBindsThenItsListenersAndOnlyWhileInteractable)
{
    // The method is bound twice, so one click adds 2 to the count.
    const Ref<Node> panel = Add(R"(
Tally: {}
children:
  - {name: Ok, RectTransform: {size: 100}, Image: {}, Button: {onClick: [Tally.加一, Tally.加一]}}
)");
    const Ref<Tally> tally = panel->Get<Tally>();
    const Ref<Button> button = panel->Find("Ok")->Get<Button>();
    std::vector<int> heard;
    // Records the count as it stands when the listener runs. Hearing 2, not 0 or 1, shows that
    // both template bindings ran first.
    button->onClick.Add(tally, [&] { heard.push_back(tally->count); });

    Tap({200, 200});
    EXPECT_EQ(tally->count, 2);
    EXPECT_THAT(heard, ElementsAre(2));

    // Clears listeners added in code but not the template's bindings: the later Click still raises
    // the count to 4, while nothing more is heard.
    button->onClick.Clear();
    button->SetInteractable(false);
    Tap({200, 200});
    EXPECT_EQ(tally->count, 2);
    // A click made by code goes through on a button that is not interactable; the tap just before
    // did not.
    button->Click();
    EXPECT_EQ(tally->count, 4);
    EXPECT_THAT(heard, ElementsAre(2));

    button->SetInteractable(true);
    panel->Add<Group>();
    // The button's own flag is true again, but a Group above it that is not interactable overrules
    // it.
    panel->Get<Group>()->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    Tap({200, 200});
    EXPECT_EQ(tally->count, 4);
}

TEST_F(ControlsTest, AScreenBindsTheButtonsOfItsWidgetsByName)
{
    // The two buttons come from different widgets and reach the same Tally on the node that uses
    // the popup: one through the popup's onClose, the other through the child's own onClick.
    const Ref<Node> screen = Add(R"(
use: widgets/popup
with: {title: 床, onClose: Tally.加一}
Tally: {}
children:
  - {name: Save, use: widgets/primary-button, with: {text: 保存, onClick: Tally.加一}}
)");
    // The child written under the screen's node is found inside the popup's Body, next to the
    // popup's own Close.
    for (const char* path : {"root/Frame/Body/Save", "root/Frame/Close"})
        PointerDispatcher::Click(screen->Find(path));
    EXPECT_EQ(screen->Get<Tally>()->count, 2);
}

TEST_F(ControlsTest, AControlTintsItsGraphicByItsStateAndKeepsTheOtherColoursWhenTheNormalOneChanges)
{
    const Ref<Button> button =
        Add("{RectTransform: {size: 100}, Image: {color: '#808080'}, Button: {}}")->Get<Button>();
    const Ref<Graphic> image = button->TargetGraphic();
    // A copy taken before the change, so the later checks show that setting the normal colour left
    // the other states alone.
    const Selectable::Colors before = button->GetColors();
    button->SetNormalColor(Color::red);
    EXPECT_EQ(image->StateTint(), Color::red);
    EXPECT_EQ(image->GetColor(), Color::Parse("#808080")) << "the game's own colour stays";

    MoveTo({200, 200});
    EXPECT_EQ(image->StateTint(), before.highlighted);
    Press();
    EXPECT_EQ(image->StateTint(), before.pressed);
    Release();
    // The pointer is still over the button here, and the disabled tint wins over the highlighted
    // one.
    button->SetInteractable(false);
    EXPECT_EQ(image->StateTint(), before.disabled);
}

TEST_F(ControlsTest, ADisabledControlWearsItsDisabledLookAndGivesTheGameItsOwnBack)
{
    AddContent("live.yaml", "{asset: Sprite, shape: {}, size: 40}");
    AddContent("off.yaml", "{asset: Sprite, shape: {}, size: 40}");
    // The outer button restyles its own sprite and the label below it. The label under Inner
    // belongs to a second button, which is still enabled, so it must keep its blue.
    const Ref<Node> node = Add(R"(
RectTransform: {size: 100}
Image: {sprite: live}
Button: {disabledSprite: off, disabledText: "#808080"}
children:
  - {name: Text, Label: {text: 好, color: "#ff0000"}}
  - name: Inner
    Image: {}
    Button: {}
    children:
      - {name: Text, Label: {text: 内, color: "#0000ff"}}
)");
    const Ref<Button> button = node->Get<Button>();
    const Ref<Image> image = node->Get<Image>();
    const Ref<Label> text = node->Find("Text")->Get<Label>();
    const Ref<Label> inner = node->Find("Inner/Text")->Get<Label>();
    const Ref<Sprite> live = Resources::Load<Sprite>("live");
    const Ref<Sprite> off = Resources::Load<Sprite>("off");

    // Two values are told apart from here on: what is shown, and what the game has set. Disabling
    // changes the first and leaves the second.
    button->SetInteractable(false);
    EXPECT_EQ(image->ShownSprite(), off);
    EXPECT_EQ(text->ShownColor(), Color::Parse("#808080"));
    EXPECT_EQ(inner->ShownColor(), Color::Parse("#0000ff")) << "a control inside has a look of its own";
    EXPECT_EQ(image->GetSprite(), live) << "the game's own sprite stays";

    // What the game changes meanwhile is what it gets back.
    text->SetColor(Color::green);
    EXPECT_EQ(text->ShownColor(), Color::Parse("#808080"));
    // Copied while the original is disabled, so that the copy starts with the disabled look
    // showing.
    const Ref<Node> copy = Instantiate(node, node->Parent());
    button->SetInteractable(true);
    EXPECT_EQ(image->ShownSprite(), live);
    EXPECT_EQ(text->ShownColor(), Color::green);

    // A copy of a disabled control takes the game's colours, not the disabled ones, as its own.
    copy->Get<Button>()->SetInteractable(true);
    EXPECT_EQ(copy->Get<Image>()->ShownSprite(), live);
    EXPECT_EQ(copy->Find("Text")->Get<Label>()->ShownColor(), Color::green);
}

TEST_F(ControlsTest, ATogglesEventComesOnlyWithAChangeAndATabBarKeepsOneOn)
{
    // A is centred at x 100 and B at x 300. B names no group in the template, yet the group
    // switches A off when B goes on.
    const Ref<Node> bar = Add(R"(
ToggleGroup: {}
children:
  - {name: A, RectTransform: {pos: [-100, 0], size: 100}, Image: {}, Toggle: {isOn: true, checkmark: On, group: ..},
     children: [{name: On, Image: {}}]}
  - {name: B, RectTransform: {pos: [100, 0], size: 100}, Image: {}, Toggle: {checkmark: On},
     children: [{name: On, Image: {}}]}
)");
    const Ref<Toggle> a = bar->Find("A")->Get<Toggle>();
    const Ref<Toggle> b = bar->Find("B")->Get<Toggle>();
    std::vector<std::string> heard;
    for (const Ref<Toggle>& toggle : {a, b})
        toggle->onValueChanged.Add(
            toggle, [&heard, toggle](bool on) { heard.push_back(toggle->GetNode()->Name() + (on ? " on" : " off")); });
    EXPECT_FALSE(bar->Find("B/On")->IsActiveSelf());

    // A is on already, so setting it again is no change and raises no event.
    a->SetIsOn(true);
    EXPECT_THAT(heard, IsEmpty());
    // The toggle that goes off reports before the one that comes on.
    Tap({300, 200});
    EXPECT_THAT(heard, ElementsAre("A off", "B on"));
    EXPECT_TRUE(bar->Find("B/On")->IsActiveSelf());
    EXPECT_FALSE(bar->Find("A/On")->IsActiveSelf());
    Tap({300, 200});
    EXPECT_TRUE(b->IsOn()) << "a tab that is on stays on";

    heard.clear();
    // Neither toggle reports, but the group's rule still holds and B goes off.
    a->SetIsOnWithoutNotify(true);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(b->IsOn());
    EXPECT_EQ(bar->Get<ToggleGroup>()->ActiveToggle(), a);
}

TEST_F(ControlsTest, ASliderFollowsThePressUnlessItOnlyShowsItsValue)
{
    // The slider is 200 wide around x 200, so it runs from x 100 to 300, and a press at x has the
    // value (x - 100) / 200.
    const Ref<Node> node = Add(R"(
RectTransform: {size: [200, 40]}
Image: {}
Slider: {fill: Fill, knob: Knob}
children:
  - {name: Fill, Image: {type: Filled}}
  - {name: Knob, RectTransform: {anchor: [0, 0.5, 0, 0.5], size: 40}, Image: {}}
)");
    const Ref<Slider> slider = node->Get<Slider>();
    std::vector<float> heard;
    slider->onValueChanged.Add(slider, [&](float value) { heard.push_back(value); });

    // The press at 150 gives 0.25 by itself, then the two moves to 200 and 250 give 0.5 and 0.75.
    Drag({150, 200}, {250, 200}, 2);
    EXPECT_THAT(heard, ElementsAre(0.25f, 0.5f, 0.75f));
    EXPECT_FLOAT_EQ(node->Find("Fill")->Get<Image>()->FillAmount(), 0.75f);
    EXPECT_NEAR(node->Find("Knob")->Get<RectTransform>()->ScreenRect().Center().x, 250, 0.01f);

    // Clamped to 1, and listeners hear the clamped value, which is the last entry in the list
    // below.
    slider->SetValue(7);
    EXPECT_EQ(slider->Value(), 1);
    // Display only stops input as disabling does, but keeps the normal tint instead of the
    // disabled one.
    slider->SetDisplayOnly(true);
    EXPECT_FALSE(slider->IsInteractable());
    EXPECT_EQ(node->Get<Image>()->StateTint(), slider->GetColors().normal);
    Tap({150, 200});
    EXPECT_EQ(slider->Value(), 1);
    EXPECT_THAT(heard, ElementsAre(0.25f, 0.5f, 0.75f, 1));
}

} // namespace
} // namespace ringpath
