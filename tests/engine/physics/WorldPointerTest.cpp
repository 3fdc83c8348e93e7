/*
 * Checks which collider hears the pointer as it moves, presses and releases over the world. Input
 * is posted as raw changes, a frame is stepped, and a WorldLog on each card writes the events into
 * one list shared by the fixture, so their order across cards can be compared. A missing point in
 * an event marks a pointer that is off the collider.
 */
#include "engine/physics/WorldPointer.h"

#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Screen.h"
#include "engine/render/world/Camera.h"
#include "engine/ui/PointerDispatcher.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what the pointer does to its node's collider, as "down Card".
class WorldLog : public Component, public WorldPointerHandler {
public:
    // Belongs to the fixture, which must set it before the first event arrives.
    std::vector<std::string>* log = nullptr;

private:
    void Note(std::string_view what, const WorldPointerEvent& event)
    {
        log->push_back(fmt::format("{} {}{}", what, GetNode()->Name(), event.point ? "" : " (off)"));
    }
    void OnWorldPointerEnter(const WorldPointerEvent& event) override { Note("enter", event); }
    void OnWorldPointerExit(const WorldPointerEvent& event) override { Note("exit", event); }
    void OnWorldPointerDown(const WorldPointerEvent& event) override { Note("down", event); }
    void OnWorldPointerHeld(const WorldPointerEvent& event) override { Note("held", event); }
    void OnWorldPointerUp(const WorldPointerEvent& event) override { Note("up", event); }

    RINGPATH_FIELDS(WorldLog, Component)
};
RINGPATH_REGISTER(WorldLog)

/// A camera that shows 50 pixels a unit on a screen of 400 x 400, and two cards of 2 x 2 units: "Card" in the middle,
/// and "Other" 3 units to its right. An interface covers it all.
class WorldPointerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::SetSize({400, 400});
        // Size is half the visible height: 8 units on 400 pixels give 50 pixels a unit. Card thus
        // covers 150 to 250 in both directions, and Other 300 to 400 in x.
        Spawn("{name: Camera, position: [0, 0, -10], Camera: {size: 4}}");
        Spawn("{name: Cover, Canvas: {}, children: [{name: Glass, Image: {color: '#ffffff20'}}]}");
        for (const char* card : {"{name: Card, BoxCollider: {size: [2, 2, 0.1]}}",
                                 "{name: Other, position: [3, 0, 0], BoxCollider: {size: [2, 2, 0.1]}}"})
            cards.push_back(Spawn(card));
        for (const Ref<Node>& card : cards)
            card->Add<WorldLog>()->log = &log;
    }

    // The name must belong to one of the cards, since the result is dereferenced unconditionally.
    Ref<Node> Find(std::string_view name) const
    {
        return *std::ranges::find(cards, name, [](const Ref<Node>& card) { return card->Name(); });
    }

    void MoveTo(Vector2 point, int frames = 1)
    {
        Input::Post(raw::PointerMove{point});
        Step(frames);
    }
    void SetButton(bool isDown)
    {
        Input::Post(raw::ButtonChange{PointerButton::Primary, isDown});
        Step();
    }

    std::vector<Ref<Node>> cards;
    std::vector<std::string> log;
};

TEST_F(WorldPointerTest, APressKeepsItsColliderWhereverThePointerGoesAndEndsAnywhere)
{
    MoveTo({200, 200});
    EXPECT_TRUE(PointerDispatcher::IsPointerOverUi()) << "it fires under the interface all the same";
    SetButton(true);
    MoveTo({210, 210}, 2);
    // This point lies on Other, yet the press keeps Card: Other hears nothing and Card is held
    // without a point.
    MoveTo({350, 200});
    MoveTo({390, 390});
    EXPECT_EQ(WorldPointer::Hovered(), Find("Card"));
    SetButton(false);
    EXPECT_FALSE(WorldPointer::Hovered());
    // Two frames at 210 give two plain holds and the two moves after them one each. The frame of
    // the press sends no hold, nor does that of the release, which sends up and exit together.
    EXPECT_THAT(log, ElementsAre("enter Card", "down Card", "held Card", "held Card", "held Card (off)",
                                 "held Card (off)", "up Card (off)", "exit Card (off)"));

    log.clear();
    MoveTo({350, 200});
    SetButton(true);
    MoveTo({200, 200});
    SetButton(false);
    // Once the press ends, the card under the pointer is entered in the same frame.
    EXPECT_THAT(log, ElementsAre("enter Other", "down Other", "held Other (off)", "up Other (off)", "exit Other (off)",
                                 "enter Card"));
}

TEST_F(WorldPointerTest, LosingTheFocusEndsThePressAndHiddenOrDestroyedCollidersHearNothing)
{
    MoveTo({200, 200});
    SetButton(true);
    Input::Post(raw::FocusLoss{});
    Step();
    // The pointer never left Card, but after the loss of focus the events carry no point.
    EXPECT_THAT(log, ElementsAre("enter Card", "down Card", "up Card (off)", "exit Card (off)"));

    log.clear();
    Find("Card")->SetLayer(Layer::UI);
    // Everything but the UI layer stays visible, so Card keeps its collider and is still passed
    // over.
    Camera::Main()->cullingMask = ~LayerMask(Layer::UI).bits;
    MoveTo({200, 200});
    EXPECT_THAT(log, IsEmpty()) << "what the camera does not show is not hit";

    MoveTo({350, 200});
    SetButton(true);
    Find("Other")->DestroyNow();
    MoveTo({200, 200});
    SetButton(false);
    // Other is destroyed in mid-press, so no up or exit follows, and Card is still hidden from the
    // camera.
    EXPECT_THAT(log, ElementsAre("enter Other", "down Other"));
}

} // namespace
} // namespace ringpath
