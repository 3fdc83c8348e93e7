#pragma once

#include "engine/core/Vector.h"
#include "engine/input/Key.h"

#include <string>
#include <variant>

namespace ringpath::engine {

enum class PointerButton { Primary, Secondary };
constexpr int pointerButtonCount = 2;

enum class TouchPhase { Began, Moved, Still, Ended };

/// What a window or a driver reports to `Input::Post`. Positions are in screen pixels, y up.
namespace raw {

/// A press of a key that is already down is a repeat.
struct KeyChange {
    Key key;
    bool isDown;
    bool isRepeat = false;
};

struct PointerMove {
    Vector2 position;
};

/// The mouse has left the window.
struct PointerLeave {};

/// At the position of the last move.
struct ButtonChange {
    PointerButton button;
    bool isDown;
};

/// In notches: positive y scrolls up, positive x to the right.
struct Wheel {
    Vector2 notches;
};

struct TouchChange {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
};

/// Finished text, from the keys or from the input method.
struct TypedText {
    std::string text;
};

/// What the input method is still composing; empty when it has stopped.
struct Composition {
    std::string text;
};

struct FocusLoss {};

} // namespace raw

using InputEvent = std::variant<raw::KeyChange, raw::PointerMove, raw::PointerLeave, raw::ButtonChange, raw::Wheel,
                                raw::TouchChange, raw::TypedText, raw::Composition, raw::FocusLoss>;

} // namespace ringpath::engine
