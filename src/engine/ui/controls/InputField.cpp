/*
 * Edits a line or block of text from key strokes and shows it through a label, a caret mark and a
 * selection mark. `characters` is what gets edited, with `caret` and `anchor` as positions in it,
 * and `text` is its UTF-8 copy for callers and listeners. While focused, `OnUpdate` hands each
 * stroke to `Edit`, and changes end in `Show`, which lays out the label again and scrolls it to
 * the caret. `TextInput` knows who has the keyboard, while `wasFocused` remembers that this field
 * had it, so that losing it can be noticed and reported.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/core/Text.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace ringpath::engine {
namespace {

/// Seconds that the caret is shown, and then hidden.
constexpr float blinkHalf = 0.53f;

// Pasted "a\r\nb" becomes "a\nb" on several lines and "ab" on one.
std::u32string Clean(std::string_view typed, bool multiLine)
{
    std::u32string characters = Text::DecodeLenient(typed);
    std::erase_if(characters, [&](char32_t c) { return c == U'\r' || (c == U'\n' && !multiLine); });
    return characters;
}

/// Over a rectangle of the label that the mark lies in.
void Place(Graphic& mark, const Label& label, const Rect& rect)
{
    // The anchors have to meet before the size is set, or the size delta would be worked out
    // against their old span. The position is then counted from the centre of the label's
    // rectangle.
    RectTransform& placed = *mark.GetRectTransform();
    placed.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    placed.SetSize(rect.Size());
    placed.SetAnchoredPosition(rect.Min() + placed.Pivot() * rect.Size() -
                               label.GetRectTransform()->LocalRect().Center());
}

} // namespace

RINGPATH_REGISTER(InputField)

void InputField::OnCreate()
{
    textLabel->SetRichText(false);
    textLabel->SetWrap(multiLine);
    // Lines that overflow the box must run on below it, where the caret can follow them.
    if (multiLine)
        textLabel->SetVerticalAlign(VerticalAlign::Top);
    // Has to be read before the first `Show`, which may scroll the label away from it.
    labelHome = textLabel->GetRectTransform()->AnchoredPosition();
    characters = Clean(text, multiLine);
    // Encoded back, so that `text` holds just what `characters` does after cleaning.
    text = Text::Encode(characters);
    caret = anchor = static_cast<int>(characters.size());
    Show();
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    Unfocus();
}

bool InputField::IsFocused() const
{
    return TextInput::HasFocus(this);
}

void InputField::Focus()
{
    if (IsFocused() || !IsInteractable())
        return;
    TextInput::Focus(this);
    wasFocused = true;
    // Starts the blink over, so that the caret is lit at once.
    blinkStart = Time::UnscaledNow();
    Show();
}

void InputField::Unfocus()
{
    TextInput::Release(this);
    // Only the first call after gaining focus goes on, so `onEndEdit` is raised once for each time
    // that the field had the keyboard, also when it is disabled.
    if (!std::exchange(wasFocused, false))
        return;
    anchor = caret;
    Show();
    onEndEdit(text);
}

void InputField::SetCaretPosition(int position)
{
    caret = anchor = std::clamp(position, 0, static_cast<int>(characters.size()));
    Show();
}

void InputField::SelectAll()
{
    anchor = 0;
    caret = static_cast<int>(characters.size());
    Show();
}

void InputField::OnPointerClick(const PointerEvent& event)
{
    if (event.button != PointerButton::Primary || !IsInteractable())
        return;
    Focus();
    const Vector2 local = textLabel->GetRectTransform()->ScreenToLocal(event.position);
    SetCaretPosition(textLabel->GetLayout().IndexAt(local));
}

void InputField::OnUpdate()
{
    // The keyboard went elsewhere without a call to `Unfocus`, so the end of the edit is still to
    // be reported.
    if (wasFocused && !IsFocused()) {
        Unfocus();
        return;
    }
    if (!wasFocused)
        return;
    const PointerState& pointer = Input::GamePointer();
    // A press outside the field ends the edit, and this frame's strokes are not applied.
    if (pointer[PointerButton::Primary].wentDown && !GetRectTransform()->ContainsScreenPoint(pointer.position)) {
        Unfocus();
        return;
    }
    // Asked again for each stroke, because Enter or Escape may let the keyboard go halfway through
    // the list.
    for (const KeyStroke& stroke : TextInput::Strokes())
        if (IsFocused())
            Edit(stroke);
    // Needed every frame while editing, for the blink and for text still being composed.
    Show();
}

void InputField::Edit(const KeyStroke& stroke)
{
    // Any stroke relights the caret, so it does not blink out during typing.
    blinkStart = Time::UnscaledNow();
    if (!stroke.text.empty())
        return Insert(stroke.text);
    const int end = static_cast<int>(characters.size());
    // With shift the anchor stays behind and the selection grows; without it both ends meet at the
    // new position.
    const auto moveTo = [&](int position) {
        caret = std::clamp(position, 0, end);
        if (!stroke.shift)
            anchor = caret;
    };
    const auto [from, to] = Selection();
    // A stroke without a key is taken as Insert, which has no case below and so does nothing.
    switch (stroke.key.value_or(Key::Insert)) {
    case Key::Backspace:
    case Key::Delete:
        if (from == to && (stroke.key == Key::Backspace ? from == 0 : to == end))
            return;
        // Selects the one character to erase. With the caret at 2 in "abcd", Backspace moves the
        // anchor to 1 and removes "b", and Delete moves the caret to 3 and removes "c".
        if (from == to)
            (stroke.key == Key::Backspace ? anchor : caret) += stroke.key == Key::Backspace ? -1 : 1;
        EraseSelection();
        return Changed();
    // With a selection from 2 to 5, Left without shift goes to 2 and Right to 5, instead of one
    // step from the caret.
    case Key::Left: return moveTo(from != to && !stroke.shift ? from : caret - 1);
    case Key::Right: return moveTo(from != to && !stroke.shift ? to : caret + 1);
    case Key::Home: return moveTo(0);
    case Key::End: return moveTo(end);
    case Key::Enter: return multiLine ? Insert("\n") : Submit();
    case Key::Escape: return Unfocus();
    case Key::A:
        if (stroke.control)
            SelectAll();
        return;
    case Key::C:
    case Key::X:
        // Copied before the cut below erases it.
        if (stroke.control && from != to)
            Clipboard::SetText(Text::Encode(characters.substr(from, to - from)));
        if (stroke.control && from != to && stroke.key == Key::X) {
            EraseSelection();
            Changed();
        }
        return;
    case Key::V:
        if (stroke.control)
            Insert(Clipboard::GetText());
        return;
    default: return;
    }
}

void InputField::Insert(std::string_view typed)
{
    std::u32string added = Clean(typed, multiLine);
    // Erased first, so that the selection's room counts as free. With a limit of 5 and "bc"
    // selected in "abcde", pasting "xyz" has room for 2 and gives "axyde". The `max` keeps text
    // already over the limit from turning into a huge unsigned size.
    EraseSelection();
    if (characterLimit > 0)
        added.resize(std::min(
            added.size(), static_cast<std::size_t>(std::max(0, characterLimit - static_cast<int>(characters.size())))));
    characters.insert(static_cast<std::size_t>(caret), added);
    caret = anchor = caret + static_cast<int>(added.size());
    Changed();
}

void InputField::EraseSelection()
{
    const auto [from, to] = Selection();
    characters.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    caret = anchor = from;
}

void InputField::Changed()
{
    text = Text::Encode(characters);
    Show();
    // Raised last, when the text, caret and label already agree.
    onValueChanged(text);
}

void InputField::Replace(std::string_view newText, bool notify)
{
    // Decoded into its own string, because `newText` may be a view of `text`, as it is from
    // `SetCharacterLimit`.
    std::u32string cleaned = Clean(newText, multiLine);
    if (characterLimit > 0 && static_cast<int>(cleaned.size()) > characterLimit)
        cleaned.resize(static_cast<std::size_t>(characterLimit));
    // Compared after cleaning and cutting, so text that comes to the same thing keeps the caret
    // and raises nothing.
    if (cleaned == characters)
        return;
    characters = std::move(cleaned);
    caret = anchor = static_cast<int>(characters.size());
    text = Text::Encode(characters);
    Show();
    if (notify)
        onValueChanged(text);
}

void InputField::SetCharacterLimit(int limit)
{
    // A negative limit counts as none. Listeners hear of a change only if text was really cut.
    characterLimit = std::max(limit, 0);
    Replace(text, true);
}

void InputField::Submit()
{
    // Listeners hear this while the field still has the keyboard, and `onEndEdit` after it.
    onSubmit(text);
    Unfocus();
}

void InputField::Show()
{
    Label* label = textLabel.Get();
    if (!label)
        return;
    const bool isFocused = IsFocused();
    // Composed text goes into the label only, not into `characters`. With the caret at 2 in "abcd"
    // and "x" being composed, the label reads "abxcd" and the caret is drawn at 3. Without focus
    // it is dropped.
    const std::string& composition = isFocused ? TextInput::Composition() : shownComposition;
    shownComposition = isFocused ? composition : std::string();
    const int composed = Text::Length(shownComposition);
    const auto at = static_cast<std::size_t>(caret);
    label->SetText(Text::Encode(characters.substr(0, at)) + shownComposition + Text::Encode(characters.substr(at)));

    if (Graphic* shown = placeholder.Get())
        shown->GetNode()->SetActive(characters.empty() && composed == 0);
    if (Graphic* mark = focusMark.Get())
        mark->GetNode()->SetActive(isFocused);

    const TextLayout& layout = label->GetLayout();
    const Rect caretRect = layout.CaretRect(caret + composed);
    if (Graphic* mark = caretMark.Get()) {
        // Lit 0.3 seconds after the last stroke, and hidden at 0.8.
        const bool isLit = std::fmod(Time::UnscaledNow() - blinkStart, 2 * blinkHalf) < blinkHalf;
        mark->GetNode()->SetActive(isFocused && isLit);
        Place(*mark, *label, {caretRect.x - 2, caretRect.y, 4, caretRect.height});
    }
    if (Graphic* mark = selectionMark.Get()) {
        const auto [from, to] = Selection();
        mark->GetNode()->SetActive(isFocused && from != to);
        // An empty selection has no first character to measure. The mark is one graphic, so over
        // several lines it covers the box around all the selected characters.
        if (from != to) {
            Rect covered = layout.CharacterRect(from);
            for (int i = from + 1; i < to; ++i)
                covered = Rect::FromCorners(glm::min(covered.Min(), layout.CharacterRect(i).Min()),
                                            glm::max(covered.Max(), layout.CharacterRect(i).Max()));
            Place(*mark, *label, covered);
        }
    }
    FollowCaret(caretRect);
    // Comes after `FollowCaret`, since scrolling moves the label and the caret's place on the
    // screen with it.
    if (isFocused)
        TextInput::SetCaretRect(label->GetRectTransform()->ToScreen().Bounds(caretRect));
}

void InputField::FollowCaret(const Rect& caretRect)
{
    RectTransform& rect = *textLabel->GetRectTransform();
    const Rect box = rect.LocalRect();
    const Rect text = textLabel->GetLayout().Bounds();
    // Along the line, or down the lines, from the box's start.
    const auto [start, length, room, extent] =
        multiLine ? std::array{box.Max().y - caretRect.Max().y, caretRect.height, box.height, text.height}
                  : std::array{caretRect.x - box.x, caretRect.width, box.width, text.width};
    // Scrolls just far enough to hold the caret. In a box 100 wide with text 300 wide, a caret 4
    // wide at 130 gives 130 + 4 - 100 = 34, and moving it back to 20 gives 20. The clamp then
    // keeps it between 0 and 200, so that erasing text leaves no needless gap at the end.
    const float scrolledBefore = scrolled;
    // Without the keys it shows the start of its text.
    scrolled = IsFocused() ? std::max(std::min(scrolled, start), start + length - room) : 0;
    scrolled = std::clamp(scrolled, 0.0f, std::max(0.0f, extent - room));
    if (scrolled != scrolledBefore)
        rect.SetAnchoredPosition(labelHome + (multiLine ? Vector2(0, scrolled) : Vector2(-scrolled, 0)));
}

} // namespace ringpath::engine
