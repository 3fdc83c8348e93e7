/*
 * Types into a text field through posted key, text and composition events, and checks its text,
 * its marks and the events it raises. Make builds the field and records each event as a word and
 * the text, so one list shows the order across all three events. A tap has to give the field focus
 * before typing reaches it. The stored text and the text on the label are read separately, because
 * they differ while an input method is composing.
 */
#include "engine/ui/controls/InputField.h"

#include "PointerFixture.h"
#include "engine/input/Clipboard.h"
#include "engine/input/TextInput.h"

namespace ringpath {
namespace {

using testing::ElementsAre;

class InputFieldTest : public PointerFixture {
protected:
    Ref<InputField> Make(bool multiLine)
    {
        field = Add(fmt::format(R"(
RectTransform: {{size: [300, 200]}}
Image: {{}}
InputField: {{textLabel: Text, placeholder: Hint, caretMark: Caret, selectionMark: Selection, focusMark: Focus,
             multiLine: {}}}
children:
  - name: Text
    RectTransform: {{margin: 10}}
    Label: {{size: 32}}
    children:
      - {{name: Selection, Image: {{}}}}
      - {{name: Caret, Image: {{}}}}
  - {{name: Hint, Label: {{text: 请输入, size: 32}}}}
  - {{name: Focus, Image: {{}}}}
)",
                                multiLine))
                    ->Get<InputField>();
        // One listener serves all three events. It keeps the event's address and compares it with
        // the field's members to choose the word.
        for (auto* event : {&field->onValueChanged, &field->onSubmit, &field->onEndEdit})
            event->Add(field, [this, event](const std::string& text) {
                heard.push_back((event == &field->onValueChanged ? "change "
                                 : event == &field->onSubmit     ? "submit "
                                                                 : "end ") +
                                text);
            });
        return field;
    }

    void Type(std::string_view text)
    {
        Post(raw::TypedText{std::string(text)});
        Step();
    }
    // Control goes down before the key and up after it, so that the field sees the key as a
    // shortcut.
    void Key(Key key, bool control = false)
    {
        if (control)
            Post(raw::KeyChange{Key::Control, true});
        Post(raw::KeyChange{key, true});
        Post(raw::KeyChange{key, false});
        if (control)
            Post(raw::KeyChange{Key::Control, false});
        Step(2);
    }
    // What the label displays, which includes unfinished composition text that GetText leaves out.
    std::string Shown() const { return field->GetNode()->Find("Text")->Get<Label>()->GetText(); }
    bool IsShown(std::string_view path) const { return field->GetNode()->Find(path)->IsActiveSelf(); }

    Ref<InputField> field;
    std::vector<std::string> heard;
};

TEST_F(InputFieldTest, AClickGivesItTheKeysAndOnOneLineEnterSubmits)
{
    Make(false);
    EXPECT_TRUE(IsShown("Hint"));
    Tap({200, 200});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(IsShown("Text/Caret"));
    EXPECT_TRUE(IsShown("Focus"));

    Type("你好");
    Key(Key::Backspace);
    // On a single line the typed line break is dropped: the text becomes 你们 and nothing is
    // submitted.
    Type("们\n");
    Post(raw::KeyChange{Key::A, true});
    // Escape ends the edit without submitting, so "end 你们" has no "submit" before it in the list
    // below.
    Post(raw::KeyChange{Key::Escape, true});
    Step();
    EXPECT_FALSE(Input::IsKeyDown(Key::A)) << "the game sees no key but Escape";
    EXPECT_TRUE(Input::IsKeyDown(Key::Escape));
    EXPECT_FALSE(field->IsFocused()) << "Escape lets the keys go";

    Tap({200, 200});
    // After the second tap the caret is behind the last character, so one step left puts the dot
    // between the two.
    Key(Key::Left);
    Type("·");
    // Enter raises submit first and then end, as the field gives up its focus.
    Key(Key::Enter);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(TextInput::IsWanted());
    EXPECT_EQ(field->GetText(), "你·们");
    EXPECT_THAT(heard, ElementsAre("change 你好", "change 你", "change 你们", "end 你们", "change 你·们",
                                   "submit 你·们", "end 你·们"));
    EXPECT_FALSE(IsShown("Hint"));
    EXPECT_FALSE(IsShown("Text/Caret"));
    EXPECT_FALSE(IsShown("Focus"));
}

TEST_F(InputFieldTest, OnSeveralLinesEnterBreaksTheLineAndLongPastesArriveWhole)
{
    Make(true);
    Tap({200, 200});
    Type("第一行");
    Key(Key::Enter);
    Type("第二行");
    EXPECT_EQ(field->GetText(), "第一行\n第二行");

    std::string code;
    // Each piece is 48 characters and a digit, so the loop stops after 123 pieces, at 6027
    // characters.
    for (int i = 0; code.size() < 6000; ++i)
        code += "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo0MTIzNDU2Nzg5" + std::to_string(i % 10);
    Clipboard::SetText(code + "=");
    // Everything is selected first, so the paste replaces the two lines instead of being added to
    // them.
    Key(Key::A, true);
    EXPECT_TRUE(IsShown("Text/Selection"));
    Key(Key::V, true);
    EXPECT_EQ(field->GetText(), code + "=");
    // Removes the final "=", which shows that the caret was left behind the pasted text.
    Key(Key::Backspace);
    EXPECT_EQ(field->GetText(), code);
    EXPECT_EQ(field->CaretPosition(), static_cast<int>(code.size()));

    Key(Key::A, true);
    // The clipboard held the text with its "=" until now, so finding it without one proves that
    // the cut wrote it.
    Key(Key::X, true);
    EXPECT_EQ(field->GetText(), "");
    EXPECT_EQ(Clipboard::GetText(), code);
}

TEST_F(InputFieldTest, TheInputMethodsUnfinishedTextShowsAtTheCaretUntilItIsTyped)
{
    Make(false);
    field->SetText("北京");
    Tap({200, 200});
    // Positions count characters, not bytes: 1 is behind 北, which takes three bytes in UTF-8.
    field->SetCaretPosition(1);
    Post(raw::Composition{"shang"});
    Step();
    EXPECT_EQ(Shown(), "北shang京");
    EXPECT_EQ(field->GetText(), "北京");
    // The finished text takes the place of the composition on the label, and only now enters the
    // stored text.
    Type("上");
    EXPECT_EQ(Shown(), "北上京");
    EXPECT_EQ(field->GetText(), "北上京");
    EXPECT_GT(TextInput::CaretRect().height, 0);

    // The field covers x 50 to 350 and y 100 to 300, so this point is outside it.
    Tap({390, 390});
    EXPECT_FALSE(field->IsFocused()) << "a press elsewhere lets the keys go";
}

TEST_F(InputFieldTest, TheTextMovesSoThatTheCaretStaysInTheBox)
{
    for (const bool multiLine : {false, true}) {
        SCOPED_TRACE(multiLine ? "several lines" : "one line");
        Make(multiLine);
        const Rect box = PlaceOf(field->GetNode());
        const auto caretIsInBox = [&] {
            const Rect caret = PlaceOf(field->GetNode()->Find("Text/Caret"));
            // The height is checked as well, since a caret rectangle with no height could have its
            // centre in the box and still show nothing.
            return box.Contains(caret.Center()) && caret.height > 0;
        };
        Tap(box.Center());
        // Far more than fits on one line of 280, so the label has to move sideways in one case and
        // upwards in the other.
        Clipboard::SetText(std::string(600, 'W'));
        Key(Key::V, true);
        EXPECT_TRUE(caretIsInBox());
        Key(Key::Home);
        EXPECT_TRUE(caretIsInBox());
        // The field's box is 300 x 200 at (50, 100). With a margin of 10 the label belongs at (60,
        // 110) with size 280 x 180, so any shift left over from the paste would show.
        EXPECT_THAT(PlaceOf(field->GetNode()->Find("Text")), IsRect(60, 110, 280, 180)) << "it is back in its place";
        // Both fields would lie in the same place, so the first has to be gone before the next is
        // made and tapped.
        field->GetNode()->DestroyNow();
    }
}

} // namespace
} // namespace ringpath
