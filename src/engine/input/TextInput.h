#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Store.h"
#include "engine/core/Vector.h"
#include "engine/input/Key.h"

#include <span>
#include <string>
#include <vector>

namespace ringpath::engine {

/// Typed text, or else the press or repeat of a key.
struct KeyStroke {
    std::string text{};
    std::optional<Key> key{};
    bool shift = false;
    bool control = false;
};

/// The keyboard while a text field has the focus. The field reads what was typed here, and the window learns when to
/// switch the input method on and where to show it.
class TextInput {
public:
    static bool IsWanted() { return Get().focus.IsAlive(); }
    /// In screen pixels.
    static Rect CaretRect() { return Get().caretRect; }

    /// Takes the focus from whoever had it. It ends with its holder.
    static void Focus(Owner field);
    /// Does nothing unless this field has the focus.
    static void Release(Owner field);
    static bool HasFocus(Owner field) { return IsWanted() && Get().focus == field; }
    static void SetCaretRect(const Rect& screenRect) { Get().caretRect = screenRect; }

    /// This frame's, in order.
    static std::span<const KeyStroke> Strokes() { return Get().strokes; }
    /// What the input method has not yet finished.
    static const std::string& Composition() { return Get().composition; }

private:
    friend class Input;

    static TextInput& Get() { return Store::Get<TextInput>(); }

    Owner focus = nullptr;
    Rect caretRect;
    std::vector<KeyStroke> strokes;
    std::string composition;
};

} // namespace ringpath::engine
