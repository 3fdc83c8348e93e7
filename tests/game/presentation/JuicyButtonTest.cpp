/*
 * Checks the press feedback of buttons, how it is handed out to a whole screen, and the separate
 * tweens for cards, tiles and the button wiggle. The button tests send pointer events, step time
 * past the tween and read the node's scale. They count on the button remembering a rest scale that
 * is apart from the scale it shows at the moment. The tween tests call the effects directly on a
 * node and sample it along the way and after the end.
 */
#include "game/presentation/juice/JuicyButton.h"

#include "engine/ui/PointerFixture.h"
#include "engine/ui/controls/Button.h"
#include "game/presentation/juice/ButtonShakeEffect.h"
#include "game/presentation/juice/JuicyButtonExclude.h"
#include "game/presentation/juice/JuicyEffects.h"
#include "game/presentation/juice/JuicyUIManager.h"

namespace ringpath::game {
namespace {

class JuicyButtonTest : public PointerFixture {
protected:
    Ref<JuicyButton> AddButton()
    {
        const Ref<Node> node = Add("{RectTransform: {size: 100}, Image: {}, Button: {}}");
        return node->Add<JuicyButton>();
    }
    static float ScaleOf(const Ref<JuicyButton>& button) { return button->GetNode()->LocalScale().x; }
};

TEST_F(JuicyButtonTest, APressShrinksTheButtonAndLeavingItSpringsItBackEvenWithoutAClick)
{
    const Ref<JuicyButton> button = AddButton();
    int clicks = 0;
    button->GetNode()->Get<Button>()->onClick.Add(button, [&clicks] { ++clicks; });
    MoveTo({200, 200});
    Press();
    StepSeconds(0.15f);
    EXPECT_NEAR(ScaleOf(button), 0.9f, 0.001f);
    // The pointer is still held here. Moving off the button is enough to end its press and start
    // the spring back.
    MoveTo({20, 20});
    EXPECT_FALSE(button->IsPressed());
    StepSeconds(0.2f);
    EXPECT_NEAR(ScaleOf(button), 1, 0.001f);
    // A release away from the button must neither count as a click nor move the scale again.
    Release();
    StepSeconds(0.2f);
    EXPECT_NEAR(ScaleOf(button), 1, 0.001f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(JuicyButtonTest, ANewRestScaleWaitsForTheReleaseOfAHeldButton)
{
    const Ref<JuicyButton> button = AddButton();
    MoveTo({200, 200});
    Press();
    StepSeconds(0.15f);
    // While the button is held, the new rest scale is just kept: the scale stays at 0.9 and goes
    // to 1.2 after the release.
    button->SetOriginalScale(Vector3(1.2f));
    EXPECT_NEAR(ScaleOf(button), 0.9f, 0.001f);
    Release();
    StepSeconds(0.3f);
    EXPECT_NEAR(ScaleOf(button), 1.2f, 0.001f);
    button->SetOriginalScale(Vector3(1));
    EXPECT_FLOAT_EQ(ScaleOf(button), 1) << "at rest it takes the scale at once";

    Press();
    StepSeconds(0.15f);
    Release();
    // No time passes between the release and this call, so the spring back towards 1 has just
    // begun. It has to end at the new 1.15, or the button would be left at a stale scale.
    button->SetOriginalScale(Vector3(1.15f));
    StepSeconds(0.3f);
    EXPECT_NEAR(ScaleOf(button), 1.15f, 0.001f) << "a click that sets a new rest while the button springs back";
}

TEST_F(JuicyButtonTest, FeedbackGoesToEveryButtonButBackgroundsMasksAndThoseMarkedOut)
{
    const Ref<Node> screen = Add(R"(
children:
  - {name: Ok, Button: {}}
  - {name: Hidden, active: false, Button: {}}
  - {name: BtnBack, Button: {}}
  - {name: bg_close, Button: {}}
  - {name: ItemMask, Button: {}}
  - {name: Marked, Button: {}, JuicyButtonExclude: {}}
)");
    // Called twice on purpose: a button that already has the feedback must not get a second
    // component, which would run two tweens on one scale. The count of 1 below checks this.
    JuicyUIManager::ApplyToAllButtons(screen, true);
    JuicyUIManager::ApplyToAllButtons(screen, true);
    for (const auto& [name, juicy] : {std::pair{"Ok", true},
                                      {"Hidden", true},
                                      {"BtnBack", false},
                                      {"bg_close", false},
                                      {"ItemMask", false},
                                      {"Marked", false}})
        EXPECT_EQ(screen->Find(name)->GetAll<JuicyButton>().size(), juicy ? 1u : 0u) << name;
    EXPECT_FALSE(JuicyUIManager::IsExcludedByName(""));
    EXPECT_TRUE(JuicyUIManager::IsExcludedByName("Background"));
}

TEST_F(JuicyButtonTest, CardsPopInAndBounceBackTilesSinkAndAWiggleRestartsAndStopsUpright)
{
    const Ref<Node> card = Add("{RectTransform: {size: 100}, scale: 0.7}");
    // The bounce ends at a scale of 1, not at the 0.7 it started from.
    JuicyEffects::ClickBounce(card, 0.95f, 0.2f);
    StepSeconds(0.3f);
    EXPECT_NEAR(card->LocalScale().x, 1, 0.001f);

    const Ref<Node> created = Add("{RectTransform: {size: 100}, scale: 0.8}");
    // Unlike the bounce, this effect takes the node's scale as its goal. It reads 0.8, sets the
    // scale to 0 at once, passes 0.8 by the middle of its 0.4 s and settles back on it.
    JuicyEffects::CardCreate(created, 0.4f);
    EXPECT_EQ(created->LocalScale().x, 0);
    StepSeconds(0.2f);
    EXPECT_GT(created->LocalScale().x, 0.8f) << "it overshoots";
    StepSeconds(0.3f);
    EXPECT_NEAR(created->LocalScale().x, 0.8f, 0.001f);
    EXPECT_NEAR(created->LocalEuler().z, 0, 0.01f);

    const Ref<Node> tile = Spawn("{position: [1, 0, 2]}");
    JuicyEffects::TileSink(tile, 0.05f, 0.15f);
    // The tile is below its height at 0.03 s and back on it by 0.23 s.
    StepSeconds(0.03f);
    EXPECT_LT(tile->Position().y, 0);
    StepSeconds(0.2f);
    EXPECT_NEAR(tile->Position().y, 0, 0.0001f);

    const Ref<Button> button = Add("{RectTransform: {size: 100}, Image: {}, Button: {}}")->Get<Button>();
    ButtonShakeEffect::UpdateShakeState(button, true);
    StepSeconds(0.05f);
    const float early = button->GetNode()->LocalEuler().z;
    StepSeconds(0.1f);
    // The second refresh comes 0.15 s after the first, and the angle is read 0.05 s later. It
    // equals the early angle because the wiggle began anew; had it run on, this would be the angle
    // at 0.2 s.
    ButtonShakeEffect::UpdateShakeState(button, true);
    StepSeconds(0.05f);
    EXPECT_NEAR(button->GetNode()->LocalEuler().z, early, 0.01f) << "each refresh starts the wiggle again";
    button->GetNode()->SetActive(false);
    // On an inactive button even a request to shake sets the angle to 0 and starts nothing, so it
    // is still upright after 0.1 s.
    ButtonShakeEffect::UpdateShakeState(button, true);
    EXPECT_NEAR(button->GetNode()->LocalEuler().z, 0, 0.001f);
    StepSeconds(0.1f);
    EXPECT_NEAR(button->GetNode()->LocalEuler().z, 0, 0.001f);
}

} // namespace
} // namespace ringpath::game
