#pragma once

#include "engine/input/TextInput.h"
#include "engine/scene/AuthoredEvent.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Selectable.h"

namespace ringpath::engine {

/// A box that the player types into, on one line or on several. A click gives it the keyboard through `TextInput`,
/// and while it has that the game's key queries see no key but Escape. What the input method is still composing
/// shows at the caret. Positions count characters.
class InputField : public Selectable, public PointerClickHandler {
public:
    AuthoredEvent<const std::string&> onValueChanged;
    /// Enter on a field of one line, which then lets the keyboard go. On several lines Enter begins a new one.
    AuthoredEvent<const std::string&> onSubmit;
    /// Whenever it lets the keyboard go.
    AuthoredEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text; }
    /// Malformed UTF-8 is repaired, and a field of one line takes no line breaks.
    void SetText(std::string_view newText) { Replace(newText, true); }
    /// Text already there is cut to it.
    void SetCharacterLimit(int limit);

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    int CaretPosition() const { return caret; }
    void SetCaretPosition(int position);
    /// From the lower of the two ends to the higher.
    std::pair<int, int> Selection() const { return std::minmax(anchor, caret); }
    void SelectAll();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Replace(std::string_view newText, bool notify);
    void Edit(const KeyStroke& stroke);
    /// Puts text in place of the selection.
    void Insert(std::string_view typed);
    void EraseSelection();
    void Changed();
    void Submit();
    void Show();
    /// Moves the label, inside the rectangle that it was given, so that the caret stays in it while it has the keys.
    void FollowCaret(const Rect& caretRect);

    std::string text;
    bool multiLine = false;
    /// 0 for none.
    int characterLimit = 0;
    Ref<Label> textLabel;
    OptionalRef<Graphic> placeholder;
    OptionalRef<Graphic> caretMark;
    OptionalRef<Graphic> selectionMark;
    /// Shown while it has the keyboard.
    OptionalRef<Graphic> focusMark;

    std::u32string characters;
    int caret = 0;
    int anchor = 0;
    bool wasFocused = false;
    float blinkStart = 0;
    std::string shownComposition;
    Vector2 labelHome;
    /// How far the text is moved left, or up on several lines.
    float scrolled = 0;

    RINGPATH_FIELDS(InputField, Selectable, text, multiLine, characterLimit, textLabel, placeholder, caretMark,
                    selectionMark, focusMark, onValueChanged, onSubmit, onEndEdit)
};

} // namespace ringpath::engine
