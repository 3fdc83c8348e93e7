/*
 * Checks how raw device changes become the state that the game reads frame by frame. The tests
 * post changes with Input::Post, run frames with Step, and then ask Input what is down, held or
 * up. Several changes are often posted before one Step, which shows whether a burst is spread over
 * frames or merged.
 */
#include "engine/input/Input.h"

#include "engine/input/Clipboard.h"
#include "engine/input/Links.h"
#include "engine/input/TextInput.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    static void Press(Key key) { Input::Post(raw::KeyChange{key, true}); }
    static void Release(Key key) { Input::Post(raw::KeyChange{key, false}); }
    static void SetButton(bool isDown) { Input::Post(raw::ButtonChange{PointerButton::Primary, isDown}); }
};

TEST_F(InputTest, QuickPressesAreAllSeenEachAtItsOwnPlace)
{
    // Both clicks and all three Tab strokes are queued before the first frame runs, so a reader
    // that kept just the latest state would miss them.
    for (const float x : {10.0f, 20.0f}) {
        Input::Post(raw::PointerMove{{x, 0}});
        SetButton(true);
        SetButton(false);
    }
    for (int i = 0; i < 3; ++i) {
        Press(Key::Tab);
        Release(Key::Tab);
    }

    std::vector<float> downs, ups;
    int tabs = 0;
    // Ten frames leave room for the whole queue. A press shows as down in a single frame, so
    // adding the bool counts presses, and the position read in that frame must be the click's own.
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        if (Input::IsPointerDown())
            downs.push_back(Input::PointerPosition().x);
        if (Input::IsPointerUp())
            ups.push_back(Input::PointerPosition().x);
        tabs += Input::IsKeyDown(Key::Tab);
    }
    EXPECT_THAT(downs, ElementsAre(10, 20));
    EXPECT_THAT(ups, ElementsAre(10, 20));
    EXPECT_EQ(tabs, 3);
}

TEST_F(InputTest, ARepeatIsNoNewPress)
{
    Press(Key::Space);
    Step();
    EXPECT_TRUE(Input::IsKeyDown(Key::Space));
    // Space was not released, so a second press does not count even without the repeat flag. Tab
    // is the opposite case: flagged as a repeat though it never went down.
    Press(Key::Space);
    Input::Post(raw::KeyChange{Key::Tab, true, /*isRepeat=*/true});
    Step();
    EXPECT_TRUE(Input::IsKeyHeld(Key::Space));
    EXPECT_FALSE(Input::IsKeyDown(Key::Space) || Input::IsKeyDown(Key::Tab));
}

TEST_F(InputTest, WhileTextIsTypedTheGameSeesOnlyEscape)
{
    const Ref<Node> field = Node::Create("Field");
    TextInput::Focus(field);
    Press(Key::Enter);
    Press(Key::Enter);
    Press(Key::Escape);
    Step();
    EXPECT_EQ(TextInput::Strokes().size(), 3u);
    EXPECT_TRUE(Input::IsKeyDown(Key::Escape));

    // Enter was never released, yet once typing ends with the node it must not surface in the game
    // as down or held.
    field->DestroyNow();
    EXPECT_FALSE(TextInput::IsWanted());
    EXPECT_FALSE(Input::IsKeyDown(Key::Enter) || Input::IsKeyHeld(Key::Enter));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverythingWithoutAPointerUp)
{
    Press(Key::A);
    SetButton(true);
    Input::Post(raw::FocusLoss{});
    SetButton(false);
    Step(2);
    EXPECT_TRUE(Input::IsKeyUp(Key::A));
    EXPECT_FALSE(Input::IsPointerHeld() || Input::IsPointerUp());
    // The release posted after the loss finds no press to end, so no late pointer up follows.
    Step();
    EXPECT_FALSE(Input::IsPointerUp());
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer)
{
    Input::Post(raw::TouchChange{7, TouchPhase::Began, {1, 1}});
    Input::Post(raw::TouchChange{8, TouchPhase::Began, {2, 2}});
    Step(2);
    EXPECT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::PointerPosition(), Vector2(1, 1));

    Input::Post(raw::TouchChange{7, TouchPhase::Ended, {3, 3}});
    Input::Post(raw::TouchChange{8, TouchPhase::Moved, {4, 4}});
    Step();
    EXPECT_TRUE(Input::IsPointerUp() && Input::GamePointer().isPresent);
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].fingerId, 8);
    // Finger 8 is still touching, but it does not inherit the pointer from finger 7.
    EXPECT_FALSE(Input::IsPointerHeld() || Input::GamePointer().isPresent);
}

TEST_F(InputTest, APressBelongsToTheLayerOnWhichItBegan)
{
    Input::SetPointerCover([](Vector2 point) { return point.x < 100; });
    for (const auto [from, to] : {std::pair{50.0f, 150.0f}, {150.0f, 50.0f}}) {
        Input::Post(raw::PointerMove{{from, 0}});
        SetButton(true);
        Input::Post(raw::PointerMove{{to, 0}});
        SetButton(false);
        // Down and up were posted together but show in successive frames.
        Step();
        EXPECT_EQ(Input::IsPointerDown(), from > 100);
        Step();
        EXPECT_EQ(Input::IsPointerUp(), from > 100);
        // The device's own pointer reports the release whether or not the press was covered.
        EXPECT_TRUE(Input::DevicePointer()[PointerButton::Primary].wentUp);
    }
}

TEST_F(InputTest, KeysAreFoundByName)
{
    EXPECT_EQ(ParseKey("escape"), Key::Escape);
    EXPECT_EQ(ParseKey("5"), Key::Digit5);
    EXPECT_EQ(ParseKey("F6"), Key::F6);
    EXPECT_EQ(ParseKey("Any"), std::nullopt);
}

TEST_F(InputTest, WithoutAWindowTheClipboardIsPrivateAndNoLinkOpens)
{
    Clipboard::SetText("狼");
    EXPECT_EQ(Clipboard::GetText(), "狼");
    Clipboard::SetBackend({.read = [] { return std::string("a\xff"); }, .write = {}});
    // The byte 0xff is not valid UTF-8 and comes back as the replacement character.
    EXPECT_EQ(Clipboard::GetText(), "a\uFFFD");
    EXPECT_FALSE(Links::Open("https://example.org/"));
}

} // namespace
} // namespace ringpath
